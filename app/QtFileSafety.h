#pragma once

class QString;

// Checks that keep the settings file out of other users' reach: a directory
// that other users can write into is no place for it, and a link that
// another user owns is never written through.
class QtFileSafety
{
public:
    // True when users other than the owner may create or replace files in
    // the directory: it is writable for everybody, or it has the sticky bit
    // that marks a shared directory such as /tmp.
    static bool othersCanWrite(const QString &strDir);
    // True when the path itself is a symbolic link owned by another user
    // (the link, not its target).
    static bool isForeignLink(const QString &strPath);
};
