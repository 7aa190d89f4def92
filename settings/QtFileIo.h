#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// Reading and writing the settings file and its companions by hand, where
// the toolkit's file classes fall short: they open a named pipe or a device
// as readily as a file (and then wait for ever, or read without end), their
// buffered writes can miss a full disk, and their error texts neither say
// that another program has the file open nor fit into a sentence.
//
// Every failure is described in words that complete "it cannot be read: ..."
// or "... cannot be written: ...": "the disk is full", "another program has
// it open", or the system's own text without a closing full stop.
class QtFileIo
{
    Q_DECLARE_TR_FUNCTIONS(QtFileIo)

public:
    enum class Read
    {
        Done,   // the bytes are read
        Absent, // there is no such file
        Failed  // it exists but cannot be read, or is no file
    };

    // Reads at most nMaxBytes + 1 bytes of a regular file (one more than
    // allowed shows that it is too large). Never blocks: a named pipe, a
    // device, a socket or a directory is refused without being read.
    static Read readRegular(const QString &strPath, qint64 nMaxBytes, QByteArray &bytes,
                            QString &strError);

    // What stands at the path when it is not a regular file ("a directory",
    // "a named pipe", "a device", "a socket", and with bFollowLinks false "a
    // link"); empty when it is a regular file or there is nothing. Looks
    // without opening anything.
    static QString nonFileKind(const QString &strPath, bool bFollowLinks);

    enum class Flush
    {
        No,    // a scratch file
        ToDisk // one that is to replace a file: on the disk before it does
    };

    // Creates strPath, which must not exist yet, with the bytes: every write
    // checked and the file's size compared with the bytes. The new file
    // takes the permissions of strLike where that exists. What was created
    // is removed again on failure.
    static bool writeNew(const QString &strPath, const QByteArray &bytes, const QString &strLike,
                         Flush eFlush, QString &strError);

    // Puts strSource in the place of strTarget in one step.
    static bool replace(const QString &strSource, const QString &strTarget, QString &strError);

    // The words for a system error code (errno; on Windows GetLastError()).
    static QString reason(int nError);
    // The words for a full disk (or a file that may grow no further).
    static QString diskFull();
};
