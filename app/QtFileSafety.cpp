#include "app/QtFileSafety.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN
// Makes QFileInfo's permissions come from the file's access control list.
extern Q_CORE_EXPORT int qt_ntfs_permission_lookup;
#endif

bool QtFileSafety::othersCanWrite(const QString &strDir)
{
#ifdef Q_OS_UNIX
    struct stat info = {};
    if (::stat(QFile::encodeName(strDir).constData(), &info) != 0)
        return false;
    return (info.st_mode & S_IWOTH) != 0 || (info.st_mode & S_ISVTX) != 0;
#else
#ifdef Q_OS_WIN
    ++qt_ntfs_permission_lookup;
#endif
    const bool bOthers = QFileInfo(strDir).permission(QFileDevice::WriteOther);
#ifdef Q_OS_WIN
    --qt_ntfs_permission_lookup;
#endif
    return bOthers;
#endif
}

bool QtFileSafety::isForeignLink(const QString &strPath)
{
#ifdef Q_OS_UNIX
    struct stat info = {};
    if (::lstat(QFile::encodeName(strPath).constData(), &info) != 0)
        return false;
    return S_ISLNK(info.st_mode) && info.st_uid != ::geteuid();
#else
    // Creating a symbolic link on Windows takes a privilege that other
    // users do not have by default; a link there is the user's own doing.
    Q_UNUSED(strPath)
    return false;
#endif
}
