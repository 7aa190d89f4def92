/*
 * Judges paths by owner and mode bits alone, without opening them; a path that cannot be examined
 * yields false, as does every path on systems other than Unix.
 */
#include "settings/QtFileSafety.h"

#include <QFile>
#include <QString>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

bool QtFileSafety::othersCanPlantLinks(const QString &strDir)
{
#ifdef Q_OS_UNIX
    struct stat info = {};
    if (::stat(QFile::encodeName(strDir).constData(), &info) != 0)
        return false;
    // A directory of another user's is that user's to fill, links included.
    return info.st_uid != ::geteuid() || (info.st_mode & S_IWOTH) != 0 ||
           (info.st_mode & S_ISVTX) != 0;
#else
    Q_UNUSED(strDir)
    return false;
#endif
}

bool QtFileSafety::isForeignLink(const QString &strPath)
{
#ifdef Q_OS_UNIX
    struct stat info = {};
    if (::lstat(QFile::encodeName(strPath).constData(), &info) != 0)
        return false;
    // lstat() does not follow the link, so the owner compared is the link's own.
    return S_ISLNK(info.st_mode) && info.st_uid != ::geteuid();
#else
    Q_UNUSED(strPath)
    return false;
#endif
}
