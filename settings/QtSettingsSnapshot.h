#pragma once

#include <QString>
#include <QVariantMap>

class QSettings;

// Every key and value that settings hold after an edit, before they are
// written: what the written file must hold. The toolkit's write can fall
// short without a word (its buffered write misses a full disk), so a file
// is put in place only once it is read back and found to hold all of it.
class QtSettingsSnapshot
{
public:
    // The settings as they are now, changes not yet written included.
    explicit QtSettingsSnapshot(const QSettings &settings);

    // True when the INI file holds every key with its value, and no other.
    bool isHeldBy(const QString &strFile) const;
    // More bytes than the file can need, escapes included.
    qint64 largestSize() const;

private:
    QVariantMap m_mapValues;
};
