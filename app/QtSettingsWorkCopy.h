#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QSettings;
class QTextCodec;

// The editable copy of the settings file that a save works on: a file of
// its own beside the settings file (so it needs no room anywhere else),
// used only under the settings file's lock and removed when the save ends.
// A save that is killed midway leaves it behind; the next one removes it.
// Each copy has a name of its own, so that the toolkit never takes it for
// one it has read before (its cache goes by name, size and time).
//
// The copy is in the toolkit's INI form. Text that the toolkit would read
// wrongly (a byte-order mark, or UTF-8 without one, which the toolkit takes
// for Latin-1) is decoded and copied key by key, so that it is written in
// the usual form.
class QtSettingsWorkCopy
{
public:
    // A work copy of the settings file strFile; removes what earlier saves
    // left behind. Only under the file's lock.
    explicit QtSettingsWorkCopy(const QString &strFile);
    ~QtSettingsWorkCopy();

    QtSettingsWorkCopy(const QtSettingsWorkCopy &) = delete;
    QtSettingsWorkCopy &operator=(const QtSettingsWorkCopy &) = delete;

    QString path() const { return m_strPath; }

    // The codec that the bytes of a settings file must be decoded with, or
    // null when the toolkit reads them as they are.
    static QTextCodec *codecFor(const QByteArray &bytes);

    // Settings on a copy of the bytes, or null with strError set.
    std::unique_ptr<QSettings> open(const QByteArray &bytes, QString &strError);
    // The copy's bytes as the settings wrote them.
    bool readBack(QByteArray &bytes, QString &strError) const;

private:
    bool writeCopy(const QByteArray &bytes, QString &strError) const;

    QString m_strPath;
};
