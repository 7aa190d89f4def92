/*
 * Wraps direct Win32 or POSIX calls, chosen at compile time, for reading, creating and replacing
 * files. Operations that fail put a phrase into strError, mostly from reason(); readRegular()
 * reports a missing file as Absent and leaves strError alone. A save can write the bytes under a
 * new name with writeNew() and then move them over the old file with replace(), so that the old
 * content stays until the new is complete. No state is kept between calls.
 */
#include "settings/QtFileIo.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr qint64 kChunkBytes = 64 * 1024;

// The system's text as part of a sentence: no closing full stop, no line end.
QString asClause(QString strText)
{
    // Trimming comes first because a system message can have a line break after its full stop:
    // "Access is denied." plus line break loses the break, then the stop.
    strText = strText.trimmed();
    while (strText.endsWith(QLatin1Char('.')))
        strText.chop(1);
    return strText;
}

#ifdef Q_OS_WIN

std::wstring native(const QString &strPath)
{
    return QDir::toNativeSeparators(strPath).toStdWString();
}

bool isDiskFull(DWORD dwError)
{
    return dwError == ERROR_DISK_FULL || dwError == ERROR_HANDLE_DISK_FULL;
}

// Windows refuses to replace or delete a file that another program holds
// open without sharing it, and says only "Access is denied" then.
bool isOpenElsewhere(const QString &strPath)
{
    // Asks for DELETE access, deleting nothing, and shares everything itself, so a sharing
    // violation comes from how another handle holds the file. Any other failure, a missing file
    // included, answers false.
    HANDLE hFile = CreateFileW(native(strPath).c_str(), DELETE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION;
    CloseHandle(hFile);
    return false;
}

#else

// Empty means a regular file. S_ISLNK matches only a mode from lstat(), since stat() reports the
// target; devices fall through to the last line.
QString kindOfMode(mode_t nMode)
{
    if (S_ISREG(nMode))
        return QString();
    if (S_ISDIR(nMode))
        return QtFileIo::tr("a directory");
    if (S_ISFIFO(nMode))
        return QtFileIo::tr("a named pipe");
    if (S_ISLNK(nMode))
        return QtFileIo::tr("a link");
    if (S_ISSOCK(nMode))
        return QtFileIo::tr("a socket");
    return QtFileIo::tr("a device");
}

QString notAFile(const QString &strKind)
{
    return QtFileIo::tr("it is %1, not a file").arg(strKind);
}

// Writes all bytes; false with errno set when the system takes fewer.
bool writeAll(int nFd, const QByteArray &bytes)
{
    const char *pData = bytes.constData();
    qint64 nLeft = bytes.size();
    // write() may take fewer bytes than asked, so pointer and count advance by what it took:
    // 100000 bytes go out as 65536 and 34464 if each call takes all. A call interrupted by a
    // signal is repeated; a zero result would loop for ever, so it counts as a full disk.
    while (nLeft > 0) {
        const ssize_t nWritten = ::write(nFd, pData, size_t(qMin(nLeft, kChunkBytes)));
        if (nWritten < 0 && errno == EINTR)
            continue;
        if (nWritten <= 0) {
            if (nWritten == 0)
                errno = ENOSPC; // a write that makes no progress
            return false;
        }
        pData += nWritten;
        nLeft -= nWritten;
    }
    return true;
}

#endif

} // namespace

QString QtFileIo::diskFull()
{
    return QtFileIo::tr("the disk is full");
}

QString QtFileIo::reason(int nError)
{
#ifdef Q_OS_WIN
    const DWORD dwError = DWORD(nError);
    if (isDiskFull(dwError))
        return diskFull();
    if (dwError == ERROR_SHARING_VIOLATION || dwError == ERROR_LOCK_VIOLATION)
        return QtFileIo::tr("another program has it open");
    wchar_t *pszText = nullptr;
    // The system allocates the buffer, so LocalFree() has to release it once the text is copied.
    // IGNORE_INSERTS leaves placeholders in a message alone, as no arguments are given for them.
    const DWORD dwLength = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, dwError, 0, reinterpret_cast<wchar_t *>(&pszText), 0, nullptr);
    QString strText = dwLength > 0 ? QString::fromWCharArray(pszText, int(dwLength))
                                   : QtFileIo::tr("error %1").arg(dwError);
    LocalFree(pszText);
    return asClause(strText);
#else
    if (nError == ENOSPC || nError == EDQUOT || nError == EFBIG)
        return diskFull();
    return asClause(QString::fromLocal8Bit(std::strerror(nError)));
#endif
}

QString QtFileIo::nonFileKind(const QString &strPath, bool bFollowLinks)
{
#ifdef Q_OS_WIN
    const DWORD dwAttributes = GetFileAttributesW(native(strPath).c_str());
    if (dwAttributes == INVALID_FILE_ATTRIBUTES)
        return QString();
    // Tested before the directory bit because a link to a directory carries both.
    if (!bFollowLinks && (dwAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return QtFileIo::tr("a link");
    if (dwAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return QtFileIo::tr("a directory");
    return QString();
#else
    struct stat info = {};
    const QByteArray path = QFile::encodeName(strPath);
    const int nResult =
        bFollowLinks ? ::stat(path.constData(), &info) : ::lstat(path.constData(), &info);
    return nResult == 0 ? kindOfMode(info.st_mode) : QString();
#endif
}

QtFileIo::Read QtFileIo::readRegular(const QString &strPath, qint64 nMaxBytes, QByteArray &bytes,
                                     QString &strError)
{
    bytes.clear();
#ifdef Q_OS_WIN
    const QString strKind = nonFileKind(strPath, true);
    if (!strKind.isEmpty()) {
        strError = QtFileIo::tr("it is %1, not a file").arg(strKind);
        return Read::Failed;
    }
    HANDLE hFile = CreateFileW(native(strPath).c_str(), GENERIC_READ,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE) {
        const DWORD dwError = GetLastError();
        if (dwError == ERROR_FILE_NOT_FOUND || dwError == ERROR_PATH_NOT_FOUND)
            return Read::Absent;
        strError = reason(int(dwError));
        return Read::Failed;
    }
    // A device name can be opened like a file, so the kind is asked of the open handle before any
    // byte is read.
    if (GetFileType(hFile) != FILE_TYPE_DISK) {
        CloseHandle(hFile);
        strError = QtFileIo::tr("it is a device, not a file");
        return Read::Failed;
    }
    bool bOk = true;
    // With nMaxBytes 100000 a large file is read as 65536 and then 100001 - 65536 = 34465 bytes.
    // At 100001 the loop stops and the result is still Done; the caller has to compare the size
    // with its limit.
    while (bytes.size() <= nMaxBytes) {
        char aBuffer[kChunkBytes];
        const DWORD dwWant = DWORD(qMin<qint64>(kChunkBytes, nMaxBytes + 1 - bytes.size()));
        DWORD dwRead = 0;
        if (!ReadFile(hFile, aBuffer, dwWant, &dwRead, nullptr)) {
            strError = reason(int(GetLastError()));
            bOk = false;
            break;
        }
        if (dwRead == 0)
            break;
        bytes.append(aBuffer, int(dwRead));
    }
    CloseHandle(hFile);
#else
    // Looked at first, so that nothing but a file is even opened; the open
    // itself does not wait either, should a pipe have taken its place since.
    const QByteArray path = QFile::encodeName(strPath);
    struct stat info = {};
    if (::stat(path.constData(), &info) != 0) {
        if (errno == ENOENT)
            return Read::Absent;
        strError = reason(errno);
        return Read::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        strError = notAFile(kindOfMode(info.st_mode));
        return Read::Failed;
    }
    const int nFd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (nFd < 0) {
        if (errno == ENOENT)
            return Read::Absent;
        strError = reason(errno);
        return Read::Failed;
    }
    if (::fstat(nFd, &info) != 0 || !S_ISREG(info.st_mode)) {
        strError = notAFile(kindOfMode(info.st_mode));
        ::close(nFd);
        return Read::Failed;
    }
    bool bOk = true;
    while (bytes.size() <= nMaxBytes) {
        char aBuffer[kChunkBytes];
        const qint64 nWant = qMin<qint64>(kChunkBytes, nMaxBytes + 1 - bytes.size());
        const ssize_t nRead = ::read(nFd, aBuffer, size_t(nWant));
        if (nRead < 0 && errno == EINTR)
            continue;
        if (nRead < 0) {
            strError = reason(errno);
            bOk = false;
            break;
        }
        if (nRead == 0)
            break;
        bytes.append(aBuffer, int(nRead));
    }
    ::close(nFd);
#endif
    // A read that fails halfway hands out no partial content; an empty file is Done with no bytes.
    if (!bOk)
        bytes.clear();
    return bOk ? Read::Done : Read::Failed;
}

bool QtFileIo::writeNew(const QString &strPath, const QByteArray &bytes, const QString &strLike,
                        Flush eFlush, QString &strError)
{
#ifdef Q_OS_WIN
    Q_UNUSED(strLike) // a new file takes its folder's permissions there
    const std::wstring strNative = native(strPath);
    // CREATE_NEW fails when the path exists, and that return comes before DeleteFileW(), so a file
    // already there is left alone.
    HANDLE hFile = CreateFileW(strNative.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE) {
        strError = reason(int(GetLastError()));
        return false;
    }
    const char *pData = bytes.constData();
    qint64 nLeft = bytes.size();
    DWORD dwError = ERROR_SUCCESS;
    while (nLeft > 0 && dwError == ERROR_SUCCESS) {
        DWORD dwWritten = 0;
        if (!WriteFile(hFile, pData, DWORD(qMin(nLeft, kChunkBytes)), &dwWritten, nullptr))
            dwError = GetLastError();
        else if (dwWritten == 0)
            dwError = ERROR_DISK_FULL;
        pData += dwWritten;
        nLeft -= dwWritten;
    }
    LARGE_INTEGER size = {};
    if (dwError == ERROR_SUCCESS && eFlush == Flush::ToDisk && !FlushFileBuffers(hFile))
        dwError = GetLastError();
    if (dwError == ERROR_SUCCESS && !GetFileSizeEx(hFile, &size))
        dwError = GetLastError();
    // An error from closing counts only if nothing failed earlier, so the first cause is reported.
    // Closing must also precede DeleteFileW(), which this unshared handle would block.
    if (!CloseHandle(hFile) && dwError == ERROR_SUCCESS)
        dwError = GetLastError();
    if (dwError == ERROR_SUCCESS && size.QuadPart == bytes.size())
        return true;
    DeleteFileW(strNative.c_str());
    strError = dwError != ERROR_SUCCESS
                   ? reason(int(dwError))
                   : QtFileIo::tr("only %1 of %n bytes were written", nullptr, int(bytes.size()))
                         .arg(size.QuadPart);
    return false;
#else
    const QByteArray path = QFile::encodeName(strPath);
    const int nFd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (nFd < 0) {
        strError = reason(errno);
        return false;
    }
    struct stat like = {};
    bool bOk = true;
    // The umask narrows the 0666 of open() but not fchmod(), so the new file gets exactly
    // strLike's permission bits, before any byte is in it; 0777 drops the set-ID and sticky bits.
    // If strLike cannot be looked at, the mode from open() stays.
    if (!strLike.isEmpty() && ::stat(QFile::encodeName(strLike).constData(), &like) == 0)
        bOk = ::fchmod(nFd, like.st_mode & 0777) == 0;
    struct stat info = {};
    // The chain stops at the first failure, so errno belongs to that step and is saved before
    // close() can overwrite it.
    bOk = bOk && writeAll(nFd, bytes) && (eFlush == Flush::No || ::fsync(nFd) == 0) &&
          ::fstat(nFd, &info) == 0;
    const int nError = errno;
    const bool bClosed = ::close(nFd) == 0;
    if (bOk && bClosed && info.st_size == bytes.size())
        return true;
    strError = !bOk ? reason(nError)
               : !bClosed
                   ? reason(errno)
                   : QtFileIo::tr("only %1 of %n bytes were written", nullptr, int(bytes.size()))
                         .arg(qint64(info.st_size));
    ::unlink(path.constData());
    return false;
#endif
}

bool QtFileIo::replace(const QString &strSource, const QString &strTarget, QString &strError)
{
#ifdef Q_OS_WIN
    if (MoveFileExW(native(strSource).c_str(), native(strTarget).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    // Fetched before isOpenElsewhere(), whose own calls replace the last error.
    const DWORD dwError = GetLastError();
    strError = (dwError == ERROR_ACCESS_DENIED && isOpenElsewhere(strTarget))
                   ? reason(int(ERROR_SHARING_VIOLATION))
                   : reason(int(dwError));
    return false;
#else
    // rename() works only within one file system, so both paths must lie on the same one. On
    // failure the source remains for the caller to deal with.
    if (::rename(QFile::encodeName(strSource).constData(),
                 QFile::encodeName(strTarget).constData()) == 0)
        return true;
    strError = reason(errno);
    return false;
#endif
}
