#pragma once

#include <QCoreApplication>
#include <QLockFile>
#include <QString>

// The lock that a save of the settings file holds while it reads, merges
// and replaces the file, so that two running copies never interleave.
//
// It waits at most kTimeoutMs. A lock left by a process that has ended is
// taken over at once (the toolkit checks the process named in it). A lock
// of ours with no valid content, which a power loss between creating and
// writing it leaves behind, names no process: it counts as stale once it
// is kUnknownOwnerStaleMs old instead of the toolkit's 30 s; one of ours
// that cannot be read is made readable first. Another user's lock that
// names a process of this machine that has ended (what a run as another
// user, killed midway, leaves) is stale too: it is removed where the folder
// allows that, and otherwise the error says which file to delete.
//
// The lock file is looked at before the toolkit reads it: anything but a
// regular file (a named pipe, a device, a link) is never opened, and one
// larger than any lock the toolkit writes is never read whole.
class QtSettingsLock
{
    Q_DECLARE_TR_FUNCTIONS(QtSettingsLock)

public:
    static constexpr int kTimeoutMs = 2000;
    static constexpr int kUnknownOwnerStaleMs = 1000;
    // More than the toolkit writes (process id, program, host name and two
    // machine ids, one per line).
    static constexpr int kMaxLockBytes = 512;

    // The lock of the settings file strFile.
    explicit QtSettingsLock(const QString &strFile);

    // Takes the lock; on failure returns false and sets strError to the
    // reason. The lock is released when the object goes.
    bool take(QString &strError);

private:
    // Refuses a lock file that the toolkit must not open, removes one that
    // is ours and too large to be a lock, and another user's stale one.
    bool clearWay(QString &strError);
    // True when the lock file exists, is ours and names no process.
    bool hasUnknownOwner() const;
    QString error() const;

    QString m_strPath;
    QLockFile m_lock;
};
