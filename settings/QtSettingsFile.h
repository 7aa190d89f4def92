#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <memory>

class QByteArray;
class QSettings;
class QtSettingsSnapshot;
class QtSettingsWorkCopy;

// Where the settings file lies and how it is read and replaced.
//
// The toolkit's QSettings can save a file by itself (lock, read again,
// merge, replace), and this class does the same steps by hand for reasons
// the toolkit's way does not meet: its lock waits for ever, where a save
// here waits at most two seconds and says why it failed; it cannot read a
// file that a text editor saved as UTF-16 or as UTF-8 (with a byte-order
// mark or without one, which it takes for Latin-1); its buffered write
// misses a full disk and commits an empty or cut file; it opens a named
// pipe as readily as a file and waits on it for ever; and it takes a file
// that cannot be read, or one absurdly large, for an empty one and
// replaces it. The editing itself is still the toolkit's INI form, on a
// work copy; the toolkit never opens the settings file itself.
//
// The file lies beside the executable, named after it, while that directory
// can be written and is not shared with other users (portable use);
// otherwise it lies in the per-user settings location and starts, the first
// time, from the file beside the executable. A link there that another user
// owns is never read as that start nor written through.
//
// Saving takes the file's lock (QtSettingsLock), reads the file as it is at
// that moment, lets the caller change it on a work copy beside the file
// (QtSettingsWorkCopy), writes the result to a new file beside it, checks
// that the new file holds every key and value the edit meant, and replaces
// the file with it in one step, so that another running copy never sees
// half a file and never waits long. The file stays as it was when it exists
// but cannot be read, is no regular file, is larger than kMaxBytes, has a
// line that swallows a section header or key (QtSwallowedLine), or when the
// result would be larger than kMaxBytes, which the program could not read
// back.
class QtSettingsFile
{
    Q_DECLARE_TR_FUNCTIONS(QtSettingsFile)

public:
    // The largest file the program reads and writes. The toolkit writes
    // every character outside ASCII as an escape of up to six bytes, so a
    // file grows up to four times its size when it is saved: one of up to a
    // quarter of this (64 KB, the limit of earlier versions) always saves.
    // A save of the largest holds the lock for a fraction of the time that
    // another copy waits for it (bench_settingsfile).
    static constexpr qint64 kMaxBytes = 256 * 1024;

    // What a read found wrong besides the settings it read.
    enum class Problem
    {
        None,
        Unreadable, // nothing could be read: the settings are the defaults
        Damaged     // read, but a line swallows others: it will not be saved
    };

    // The settings of the program strName whose executable lies in strDir.
    QtSettingsFile(const QString &strDir, const QString &strName);

    // The file that is saved to.
    QString path() const { return m_strPath; }
    // The file that is read: path(), or the file beside the executable while
    // the per-user file does not exist yet.
    QString sourcePath() const;

    // Calls fnRead with the file's settings (empty when there is no file or
    // it cannot be read). Returns what is wrong with the file and, if
    // pReason is given, sets it to the reason.
    Problem read(const std::function<void(QSettings &)> &fnRead, QString *pReason = nullptr) const;
    // Under the lock, calls fnEdit with the file's settings as they are now
    // and replaces the file with the result (if it changed). On failure
    // returns false and sets strError to the reason.
    bool write(const std::function<void(QSettings &)> &fnEdit, QString &strError) const;

private:
    static bool isPortableDirectory(const QString &strDir, const QString &strName);
    // The source file's bytes; an absent file has none. False with strError
    // set when it exists but cannot be read or is too large.
    bool readSource(QByteArray &bytes, QString &strError) const;
    // Lets fnEdit change a work copy of the bytes; pMeant is what the
    // settings then hold, bytes what the toolkit wrote for them.
    bool edit(QtSettingsWorkCopy &work, const QByteArray &bytesBefore,
              const std::function<void(QSettings &)> &fnEdit,
              std::unique_ptr<QtSettingsSnapshot> &pMeant, QByteArray &bytes,
              QString &strError) const;

    QString m_strPath;
    QString m_strBeside;
};
