/*
 * Asks the processor, the registry and two system calls for the machine's figures, each on its own
 * and with no shared state. A failed query becomes an empty string, 0 or no value, never an error
 * for the caller to handle. The clock takes the longest way, since its registry value is accepted
 * as a number of either size or as text.
 */
#include "platform/SystemInfoWin32.h"

#include "platform/CpuId.h"

#ifdef _WIN32

#ifndef _WIN32_WINNT
// Must come before windows.h, which decides by it what to declare.
#define _WIN32_WINNT 0x0601
#endif
#include <windows.h>

#include <cstring>
#include <cwchar>

namespace {

constexpr wchar_t kProcessorKey[] = L"HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0";
constexpr wchar_t kClockValue[] = L"~MHz";
constexpr DWORD kMaxTextBytes = 64;

// A text value counts when it is a whole decimal number.
int numberFromText(const wchar_t *pText)
{
    wchar_t *pEnd = nullptr;
    const long nValue = std::wcstol(pText, &pEnd, 10);
    // "2592" counts; empty text and "2592 MHz" give 0.
    return pEnd != pText && *pEnd == L'\0' ? static_cast<int>(nValue) : 0;
}

int numberFromValue(DWORD dwType, const BYTE *pData, DWORD dwSize)
{
    if (dwType == REG_DWORD && dwSize >= sizeof(DWORD)) {
        DWORD dwValue = 0;
        // Copying the bytes avoids reading the buffer through a pointer of another type.
        std::memcpy(&dwValue, pData, sizeof dwValue);
        return static_cast<int>(dwValue);
    }
    if (dwType == REG_QWORD && dwSize >= sizeof(ULONGLONG)) {
        ULONGLONG ullValue = 0;
        std::memcpy(&ullValue, pData, sizeof ullValue);
        return static_cast<int>(ullValue);
    }
    if (dwType == REG_SZ)
        return numberFromText(reinterpret_cast<const wchar_t *>(pData));
    return 0;
}

} // namespace

namespace SystemInfoWin32 {

std::string cpuBrand()
{
    return CpuId::brandString();
}

int cpuClockMHz()
{
    HKEY hKey = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kProcessorKey, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return 0;
    // Room for the longest value that can count, plus a terminating zero
    // for text values.
    alignas(ULONGLONG) BYTE data[kMaxTextBytes + sizeof(wchar_t)] = {};
    DWORD dwType = 0;
    // On input this is the room offered, on output the bytes stored. The extra character at the
    // end of the buffer is not offered, so it stays zero and ends any text. A longer value makes
    // the query fail, which gives 0.
    DWORD dwSize = kMaxTextBytes;
    const LSTATUS nStatus = RegQueryValueExW(hKey, kClockValue, nullptr, &dwType, data, &dwSize);
    RegCloseKey(hKey);
    return nStatus == ERROR_SUCCESS ? numberFromValue(dwType, data, dwSize) : 0;
}

std::optional<std::uint64_t> installedMemoryKB()
{
    ULONGLONG ullKilobytes = 0;
    if (!GetPhysicallyInstalledSystemMemory(&ullKilobytes))
        return std::nullopt;
    return ullKilobytes;
}

std::optional<std::uint64_t> usableMemoryBytes()
{
    MEMORYSTATUSEX status{};
    // The call fails unless the structure's size is set beforehand.
    status.dwLength = sizeof status;
    if (!GlobalMemoryStatusEx(&status))
        return std::nullopt;
    return status.ullTotalPhys;
}

} // namespace SystemInfoWin32

#endif
