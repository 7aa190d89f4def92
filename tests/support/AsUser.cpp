/*
 * Switches the process to another user and group and back, and sets owners and modes of test
 * files.
 */
#include "support/AsUser.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

AsUser::AsUser(uid_t nUser)
{
    // The group changes first: once the effective user is no longer root, the process may not take
    // on a foreign group.
    m_bValid =
        ::geteuid() == 0 && ::setresgid(nUser, nUser, 0) == 0 && ::setresuid(nUser, nUser, 0) == 0;
}

AsUser::~AsUser()
{
    if (m_bValid && ::setresuid(0, 0, 0) == 0)
        m_bValid = ::setresgid(0, 0, 0) != 0;
}

bool AsUser::giveTo(const QString &strPath, uid_t nUser, gid_t nGroup)
{
    return ::lchown(QFile::encodeName(strPath).constData(), nUser,
                    nGroup == gid_t(-1) ? gid_t(nUser) : nGroup) == 0;
}

bool AsUser::setMode(const QString &strPath, mode_t nMode)
{
    return ::chmod(QFile::encodeName(strPath).constData(), nMode) == 0;
}
