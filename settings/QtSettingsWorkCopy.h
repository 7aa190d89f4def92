#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <memory>

class QSettings;
class QTextCodec;

// The editable copy of the settings file that a read or a save works on: a
// file of its own beside the settings file (so it needs no room anywhere
// else), used only under the settings file's lock and removed when the work
// ends. The toolkit only ever opens this copy, never the settings file
// itself. Each copy has a name of its own, so that the toolkit never takes
// it for one it has read before (its cache goes by name, size and time).
//
// The files of a save are named after the settings file, the process and
// the copy ("Tavimet.ini.4242-1.work", and ".new" for the file that is to
// replace the settings file); the toolkit adds its own lock and temporary
// file to the work copy's name. A save that is killed midway leaves them
// behind; removeLeftovers() removes every file of those names, and nothing
// else (a "Tavimet.ini.backup" of the user's stays).
//
// The copy is in the toolkit's INI form. Text that the toolkit would read
// wrongly (a byte-order mark, or UTF-8 without one, which the toolkit takes
// for Latin-1) is decoded and copied key by key, so that it is written in
// the usual form.
class QtSettingsWorkCopy
{
    Q_DECLARE_TR_FUNCTIONS(QtSettingsWorkCopy)

public:
    enum class Place
    {
        BesideFile,     // beside the settings file, only under its lock
        TemporaryFolder // in the temporary folder, for a read without the lock
    };

    // A work copy for the settings file strFile. The new content is to
    // replace strReplaced, when that is not strFile itself (the file that a
    // link in strFile's place points to).
    explicit QtSettingsWorkCopy(const QString &strFile, Place ePlace = Place::BesideFile,
                                const QString &strReplaced = QString());
    ~QtSettingsWorkCopy();

    QtSettingsWorkCopy(const QtSettingsWorkCopy &) = delete;
    QtSettingsWorkCopy &operator=(const QtSettingsWorkCopy &) = delete;

    QString path() const { return m_strPath; }
    // The complete new content is written here, beside the file it is to
    // replace, before it replaces it.
    QString newPath() const { return m_strNewPath; }
    // A file that tells why the toolkit's write of the copy fell short.
    QString probePath() const { return m_strStem + QStringLiteral(".probe"); }

    // Removes what saves of strFile left behind; only under the file's lock.
    static void removeLeftovers(const QString &strFile);

    // The codec that the bytes of a settings file must be decoded with, or
    // null when the toolkit reads them as they are.
    static QTextCodec *codecFor(const QByteArray &bytes);
    // The bytes as the toolkit reads them from the copy: decoded to UTF-8
    // without a byte-order mark where they need decoding.
    static QByteArray toolkitText(const QByteArray &bytes);

    // Settings on a copy of the bytes, or null with strError set.
    std::unique_ptr<QSettings> open(const QByteArray &bytes, QString &strError);
    // The copy's bytes as the settings wrote them, at most nMaxBytes + 1.
    bool readBack(qint64 nMaxBytes, QByteArray &bytes, QString &strError) const;

private:
    bool writeCopy(const QByteArray &bytes, QString &strError) const;

    QString m_strStem;
    QString m_strPath;
    QString m_strNewPath;
};
