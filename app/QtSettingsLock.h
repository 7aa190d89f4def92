#pragma once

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
// that cannot be read is made readable first. A lock that another user
// owns is left to the toolkit's rules.
class QtSettingsLock
{
public:
    static constexpr int kTimeoutMs = 2000;
    static constexpr int kUnknownOwnerStaleMs = 1000;

    // The lock of the settings file strFile.
    explicit QtSettingsLock(const QString &strFile);

    // Takes the lock; on failure returns false and sets strError to the
    // reason. The lock is released when the object goes.
    bool take(QString &strError);

private:
    // True when the lock file exists, is ours and names no process.
    bool hasUnknownOwner() const;
    QString error() const;

    QString m_strPath;
    QLockFile m_lock;
};
