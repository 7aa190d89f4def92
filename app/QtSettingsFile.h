#pragma once

#include <QString>

#include <functional>

class QByteArray;
class QSettings;

// Where the settings file lies and how it is read and replaced.
//
// The toolkit's QSettings can save a file by itself (lock, read again,
// merge, replace), and this class does the same steps by hand for reasons
// the toolkit's way does not meet: its lock waits for ever, where a save
// here waits at most two seconds and says why it failed; it cannot read a
// file that a text editor saved as UTF-16 or as UTF-8 (with a byte-order
// mark or without one, which it takes for Latin-1); its buffered write
// misses a full disk and commits an empty file; and it takes a file that
// cannot be read, or one absurdly large, for an empty one and replaces it.
// The editing itself is still the toolkit's INI form, on a work copy.
//
// The file lies beside the executable, named after it, while that directory
// can be written and is not shared with other users (portable use);
// otherwise it lies in the per-user settings location and starts, the first
// time, from the file beside the executable. A link there that another user
// owns is never read as that start nor written through.
//
// Saving takes the file's lock (QtSettingsLock), reads the file as it is at
// that moment, lets the caller change it on a work copy beside the file
// (QtSettingsWorkCopy) and replaces the file in one step, so that another
// running copy never sees half a file and never waits long. A file that
// exists but cannot be read, or is larger than kMaxBytes, is left alone and
// the save fails.
class QtSettingsFile
{
public:
    static constexpr qint64 kMaxBytes = 64 * 1024;

    // The settings of the program strName whose executable lies in strDir.
    QtSettingsFile(const QString &strDir, const QString &strName);

    // The file that is saved to.
    QString path() const { return m_strPath; }
    // The file that is read: path(), or the file beside the executable while
    // the per-user file does not exist yet.
    QString sourcePath() const;

    // Calls fnRead with the file's settings (empty when there is no file or
    // it cannot be read, and then, if pError is given, sets it to the reason
    // when there is one).
    void read(const std::function<void(QSettings &)> &fnRead, QString *pError = nullptr) const;
    // Under the lock, calls fnEdit with the file's settings as they are now
    // and replaces the file with the result (if it changed). On failure
    // returns false and sets strError to the reason.
    bool write(const std::function<void(QSettings &)> &fnEdit, QString &strError) const;

private:
    static bool isPortableDirectory(const QString &strDir, const QString &strName);
    // The source file's bytes; an absent file has none. False with strError
    // set when it exists but cannot be read or is too large.
    bool readSource(QByteArray &bytes, QString &strError) const;

    QString m_strPath;
    QString m_strBeside;
};
