#pragma once

#include <QString>

#include <functional>
#include <memory>

class QSettings;
class QTemporaryDir;

// Where the settings file lies and how it is read and replaced.
//
// The file lies beside the executable, named after it, while that directory
// can be written (portable use); otherwise it lies in the per-user settings
// location and starts, the first time, from the file beside the executable.
// A file that begins with a byte-order mark (UTF-8 or UTF-16, as text
// editors save "Unicode") is read as text in that encoding.
//
// Saving takes the file's lock for at most kLockTimeoutMs, reads the file as
// it is at that moment, lets the caller change it and replaces the file in
// one step, so that another running copy never sees half a file and never
// waits for ever.
class QtSettingsFile
{
public:
    static constexpr int kLockTimeoutMs = 2000;

    // The settings of the program strName whose executable lies in strDir.
    QtSettingsFile(const QString &strDir, const QString &strName);

    // The file that is saved to.
    QString path() const { return m_strPath; }
    // The file that is read: path(), or the file beside the executable while
    // the per-user file does not exist yet.
    QString sourcePath() const;

    // Calls fnRead with the file's settings (empty when there is no file or
    // it cannot be read).
    void read(const std::function<void(QSettings &)> &fnRead) const;
    // Under the lock, calls fnEdit with the file's settings as they are now
    // and replaces the file with the result (if it changed). On failure
    // returns false and sets strError to the reason.
    bool write(const std::function<void(QSettings &)> &fnEdit, QString &strError) const;

private:
    // A private editable copy of the source file in dirWork, in the toolkit's
    // INI form.
    std::unique_ptr<QSettings> openCopy(const QTemporaryDir &dirWork) const;
    static bool isWritableDirectory(const QString &strDir, const QString &strName);

    QString m_strPath;
    QString m_strBeside;
};
