#pragma once

class QString;

// Checks that keep the settings file out of other users' reach: a directory
// where other users can plant a link in the file's place is no place for
// it, and a link that another user owns is never written through.
class QtFileSafety
{
public:
    // True when users other than the one running the program may put a
    // symbolic link into the directory. On POSIX systems that is a directory
    // that another user owns (even where a shared group lets this user write
    // into it), one writable for everybody, or one with the sticky bit that
    // marks a shared directory such as /tmp. On Windows creating a symbolic link takes a privilege
    // that ordinary users lack (and administrators can write anywhere), so
    // a shared folder there is no such place; a portable copy on a USB stick
    // or in a shared folder keeps its file beside it.
    static bool othersCanPlantLinks(const QString &strDir);
    // True when the path itself is a symbolic link owned by another user
    // (the link, not its target); on Windows, as above, never.
    static bool isForeignLink(const QString &strPath);
};
