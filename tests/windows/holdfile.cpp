// Holds a file open as another Windows program would (an editor, a backup
// tool), until its standard input ends. Built by the Wine tests with
// mingw-w64; prints "held" once the file is open.
//   holdfile.exe PATH none|read     (what the holder shares with others)
#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t **argv)
{
    if (argc < 3)
        return 2;
    const DWORD dwShare = std::wcscmp(argv[2], L"read") == 0 ? FILE_SHARE_READ : 0;
    HANDLE hFile = CreateFileW(argv[1], GENERIC_READ, dwShare, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return 1;
    std::puts("held");
    std::fflush(stdout);
    char cByte = 0;
    DWORD dwRead = 0;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), &cByte, 1, &dwRead, nullptr) && dwRead > 0) {
    }
    CloseHandle(hFile);
    return 0;
}
