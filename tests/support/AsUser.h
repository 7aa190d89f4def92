#pragma once

#include <QString>

#include <sys/types.h>

// Runs a test as another user (its real and effective ids; the saved ones
// stay root's, to come back) for as long as it lives, so that file
// permissions apply as they do to a user; isValid() is false where the test
// does not run as root. The users need no accounts.
class AsUser
{
public:
    static constexpr uid_t kUser = 2001;
    static constexpr uid_t kOtherUser = 2002;

    explicit AsUser(uid_t nUser);
    ~AsUser();
    AsUser(const AsUser &) = delete;
    AsUser &operator=(const AsUser &) = delete;

    bool isValid() const { return m_bValid; }

    // Hands a file, folder or link to a user (the link itself, not its
    // target), with the user's own group unless another is given.
    static bool giveTo(const QString &strPath, uid_t nUser, gid_t nGroup = gid_t(-1));
    static bool setMode(const QString &strPath, mode_t nMode);

private:
    bool m_bValid = false;
};
