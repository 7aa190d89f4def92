#include "app/QtSettingsLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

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

} // namespace

QtSettingsLock::QtSettingsLock(const QString &strFile)
    : m_strPath(strFile + QStringLiteral(".lock")), m_lock(m_strPath)
{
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
    if (QFileInfo(m_strPath).isDir())
        return QStringLiteral("its lock %1 is a directory").arg(strLock);
    switch (m_lock.error()) {
    case QLockFile::PermissionError:
        return QStringLiteral("its lock %1 cannot be created").arg(strLock);
    case QLockFile::LockFailedError:
        return QStringLiteral("its lock %1 is held by another process or cannot be removed")
            .arg(strLock);
    case QLockFile::NoError:
    case QLockFile::UnknownError:
        break;
    }
    return QStringLiteral("its lock %1 cannot be taken").arg(strLock);
}
