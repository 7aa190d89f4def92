#include "settings/QtSettingsLock.h"

#include "settings/QtFileIo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The toolkit's lock beside the lock, taken while a stale lock is removed.
const QString kRemovalLockSuffix = QStringLiteral(".rmlock");

// The lines of a lock file as the toolkit writes it.
enum LockLine
{
    kPidLine,
    kProgramLine,
    kHostLine,
    kMachineLine,
    kBootLine
};

// True when the file belongs to the user that runs the program.
bool isOwnFile(const QFileInfo &info)
{
#ifdef Q_OS_UNIX
    return info.ownerId() == ::geteuid();
#else
    // Another user's lock in the directory of a program of one's own is
    // not a case there: the directory's access list decides who writes.
    Q_UNUSED(info)
    return true;
#endif
}

// True when the lock names a process of this machine that no longer runs.
bool namesEndedProcess(const QByteArray &content)
{
#ifdef Q_OS_UNIX
    const QList<QByteArray> listLines = content.split('\n');
    bool bOk = false;
    const qint64 nPid = listLines.value(kPidLine).toLongLong(&bOk);
    if (!bOk || nPid <= 0)
        return false;
    const QString strHost = QString::fromUtf8(listLines.value(kHostLine));
    if (!strHost.isEmpty() && strHost != QSysInfo::machineHostName())
        return false;
    // Written before this machine last started: its process is gone.
    const QByteArray boot = listLines.value(kBootLine);
    if (!boot.isEmpty() && listLines.value(kMachineLine) == QSysInfo::machineUniqueId() &&
        boot != QSysInfo::bootUniqueId())
        return true;
    return ::kill(pid_t(nPid), 0) != 0 && errno == ESRCH;
#else
    Q_UNUSED(content)
    return false;
#endif
}

// In a folder with the sticky bit only a file's owner may remove it.
bool isStickyFolder(const QString &strDir)
{
#ifdef Q_OS_UNIX
    struct stat info = {};
    return ::stat(QFile::encodeName(strDir).constData(), &info) == 0 &&
           (info.st_mode & S_ISVTX) != 0;
#else
    Q_UNUSED(strDir)
    return false;
#endif
}

} // namespace

QtSettingsLock::QtSettingsLock(const QString &strFile)
    : m_strPath(strFile + QStringLiteral(".lock")), m_lock(m_strPath)
{
}

bool QtSettingsLock::clearWay(QString &strError)
{
    const QString strLock = QDir::toNativeSeparators(m_strPath);
    for (const QString &strPath : {m_strPath, m_strPath + kRemovalLockSuffix}) {
        const QString strKind = QtFileIo::nonFileKind(strPath, false);
        if (!strKind.isEmpty()) {
            strError = QtSettingsLock::tr("its lock %1 is %2, not a file")
                           .arg(QDir::toNativeSeparators(strPath), strKind);
            return false;
        }
    }
    QByteArray content;
    QString strReadError;
    if (QtFileIo::readRegular(m_strPath, kMaxLockBytes, content, strReadError) !=
        QtFileIo::Read::Done)
        return true; // none, or one for the toolkit's rules
    const QFileInfo info(m_strPath);
    const bool bOwn = isOwnFile(info);
    if (content.size() > kMaxLockBytes) {
        // No lock that the toolkit writes is that large.
        if (bOwn && QFile::remove(m_strPath))
            return true;
        strError = QtSettingsLock::tr("its lock %1 is no lock file; delete it").arg(strLock);
        return false;
    }
    if (bOwn || !namesEndedProcess(content))
        return true;
    if (!isStickyFolder(info.absolutePath()) && QFile::remove(m_strPath))
        return true;
    strError = QtSettingsLock::tr("its lock %1 belongs to another user and was left by a process "
                                  "that has ended; delete it")
                   .arg(strLock);
    return false;
}

bool QtSettingsLock::hasUnknownOwner() const
{
    const QFileInfo info(m_strPath);
    if (!info.isFile() || !isOwnFile(info))
        return false;
    // Ours, yet unreadable: made readable, so that it tells its owner if it
    // names one, and so that the toolkit can remove it once it is stale.
    if (!info.isReadable() || !info.isWritable())
        QFile::setPermissions(m_strPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    qint64 nPid = 0;
    QString strHost;
    QString strApp;
    return !m_lock.getLockInfo(&nPid, &strHost, &strApp);
}

bool QtSettingsLock::take(QString &strError)
{
    if (!clearWay(strError))
        return false;
    if (hasUnknownOwner())
        m_lock.setStaleLockTime(kUnknownOwnerStaleMs);
    if (m_lock.tryLock(kTimeoutMs))
        return true;
    strError = error();
    return false;
}

QString QtSettingsLock::error() const
{
    const QString strLock = QDir::toNativeSeparators(m_strPath);
    const QString strKind = QtFileIo::nonFileKind(m_strPath, false);
    if (!strKind.isEmpty())
        return QtSettingsLock::tr("its lock %1 is %2, not a file").arg(strLock, strKind);
    switch (m_lock.error()) {
    case QLockFile::PermissionError:
        return QtSettingsLock::tr("its lock %1 cannot be created").arg(strLock);
    case QLockFile::LockFailedError:
        return QtSettingsLock::tr("its lock %1 is held by another process or cannot be removed")
            .arg(strLock);
    case QLockFile::NoError:
    case QLockFile::UnknownError:
        break;
    }
    return QtSettingsLock::tr("its lock %1 cannot be taken").arg(strLock);
}
