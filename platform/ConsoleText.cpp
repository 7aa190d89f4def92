/*
 * Writes a text to the first output that takes it. On Windows show() tries the standard handle,
 * then the parent process's console, and a message box last; each attempt reports success as a
 * bool, which decides whether the next one runs. Elsewhere the text goes straight to a standard
 * stream.
 */
#include "platform/ConsoleText.h"

#include <QtGlobal>

#include <cstdio>

#if defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace {

#if defined(Q_OS_WIN)
bool writeHandle(HANDLE hOutput, const QString &strText)
{
    if (hOutput == nullptr || hOutput == INVALID_HANDLE_VALUE)
        return false;
    DWORD dwMode = 0;
    // Succeeds only for a console handle, which is how a console is told from a file or pipe.
    if (GetConsoleMode(hOutput, &dwMode)) {
        // A console takes the text as it is, whatever its code page.
        const std::wstring strWide = strText.toStdWString();
        DWORD dwWritten = 0;
        return WriteConsoleW(hOutput, strWide.c_str(), static_cast<DWORD>(strWide.size()),
                             &dwWritten, nullptr);
    }
    // A file or pipe gets UTF-8.
    const QByteArray bytes = strText.toUtf8();
    DWORD dwWritten = 0;
    return WriteFile(hOutput, bytes.constData(), static_cast<DWORD>(bytes.size()), &dwWritten,
                     nullptr);
}

bool writeParentConsole(const QString &strText)
{
    // Fails when the parent has no console or this process already has one.
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return false;
    // Read access is asked for as well because GetConsoleMode() in writeHandle() needs it. If
    // opening fails, writeHandle() turns the invalid handle down.
    HANDLE hConsole = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, 0, nullptr);
    // The shell has already printed its prompt: the text starts on a line of
    // its own.
    const bool bWritten = writeHandle(hConsole, QStringLiteral("\n") + strText);
    if (hConsole != INVALID_HANDLE_VALUE)
        CloseHandle(hConsole);
    FreeConsole();
    return bWritten;
}
#endif

} // namespace

void ConsoleText::show(const QString &strText, bool bError)
{
#if defined(Q_OS_WIN)
    if (writeHandle(GetStdHandle(bError ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE), strText) ||
        writeParentConsole(strText))
        return;
    const std::wstring strWide = strText.trimmed().toStdWString();
    MessageBoxW(nullptr, strWide.c_str(), L"Tavimet",
                MB_OK | (bError ? MB_ICONERROR : MB_ICONINFORMATION));
#else
    std::FILE *pStream = bError ? stderr : stdout;
    std::fputs(strText.toLocal8Bit().constData(), pStream);
    std::fflush(pStream);
#endif
}
