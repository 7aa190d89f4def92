/*
 * Reads the processor's name and clock and the amount of memory from Windows. The name comes
 * straight from the cpuid instruction, the clock from the registry and the memory figures from
 * system calls. The functions share no state and can be called in any order; failure shows as an
 * empty string, 0 or an empty optional.
 */
#include "dialogs/SystemInfoWin32.h"

#ifdef _WIN32

#ifndef _WIN32_WINNT
// Has to come before windows.h, which decides by this value what it declares.
#define _WIN32_WINNT 0x0601
#endif
#include <windows.h>

#if defined(_MSC_VER) && (defined(_M_X64) || defined(_M_IX86))
#include <intrin.h>
#define TAVIMET_HAS_CPUID 1
#elif defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <cpuid.h>
#define TAVIMET_HAS_CPUID 1
#endif

#include <algorithm>
#include <array>
#include <cstring>
#include <cwchar>

namespace {

constexpr unsigned kExtendedLeaves = 0x80000000u;
constexpr unsigned kFirstBrandLeaf = 0x80000002u;
constexpr unsigned kLastBrandLeaf = 0x80000004u;
constexpr std::size_t kBrandBytes = 64;
constexpr std::size_t kLeafBytes = 16;
constexpr wchar_t kProcessorKey[] = L"HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0";
constexpr wchar_t kClockValue[] = L"~MHz";
constexpr DWORD kMaxTextBytes = 64;

using Registers = std::array<unsigned, 4>;

// Returns eax, ebx, ecx and edx in that order, or four zeros where cpuid can't be used.
Registers cpuid(unsigned nLeaf)
{
    Registers registers{};
#if defined(_MSC_VER) && defined(TAVIMET_HAS_CPUID)
    int values[4] = {};
    __cpuid(values, static_cast<int>(nLeaf));
    std::copy(std::begin(values), std::end(values), registers.begin());
#elif defined(TAVIMET_HAS_CPUID)
    __cpuid(nLeaf, registers[0], registers[1], registers[2], registers[3]);
#else
    (void)nLeaf;
#endif
    return registers;
}

std::string trimmed(const std::string &text)
{
    const char *const blanks = " \t\r\n\v\f";
    const std::size_t nFirst = text.find_first_not_of(blanks);
    if (nFirst == std::string::npos)
        return std::string();
    return text.substr(nFirst, text.find_last_not_of(blanks) - nFirst + 1);
}

// A text value counts when it is a whole decimal number.
int numberFromText(const wchar_t *pText)
{
    wchar_t *pEnd = nullptr;
    const long nValue = std::wcstol(pText, &pEnd, 10);
    // Digits must be present and run to the end: "3400" gives 3400, while "3400 MHz" and an empty
    // text give 0.
    return pEnd != pText && *pEnd == L'\0' ? static_cast<int>(nValue) : 0;
}

int numberFromValue(DWORD dwType, const BYTE *pData, DWORD dwSize)
{
    if (dwType == REG_DWORD && dwSize >= sizeof(DWORD)) {
        // Copied bytewise, so the data needs no particular alignment.
        DWORD dwValue = 0;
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
    // Leaf 0x80000000 reports the highest extended leaf. A smaller answer means there are none, so
    // the loop never runs and the name is empty.
    const unsigned nHighest = cpuid(kExtendedLeaves)[0];
    char brand[kBrandBytes] = {};
    // Leaves past the brand leaves carry nothing for the brand; stopping
    // there also keeps a nonsensical highest leaf from running for ever.
    const unsigned nLast = std::min(nHighest, kLastBrandLeaf);
    // Each brand leaf holds 16 characters: 0x80000003 lands at offset 16. The three fill 48 of the
    // 64 bytes, and the zeros left over end the string.
    for (unsigned nLeaf = kExtendedLeaves; nHighest >= kExtendedLeaves && nLeaf <= nLast; ++nLeaf) {
        const Registers registers = cpuid(nLeaf);
        if (nLeaf >= kFirstBrandLeaf)
            std::memcpy(brand + (nLeaf - kFirstBrandLeaf) * kLeafBytes, registers.data(),
                        kLeafBytes);
    }
    return trimmed(std::string(brand));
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
    // Leaves out the extra wchar_t at the end of the buffer, so a text stored without its
    // terminator still ends in zero. A longer value makes the query fail and gives 0.
    DWORD dwSize = kMaxTextBytes;
    const LSTATUS nStatus = RegQueryValueExW(hKey, kClockValue, nullptr, &dwType, data, &dwSize);
    RegCloseKey(hKey);
    return nStatus == ERROR_SUCCESS ? numberFromValue(dwType, data, dwSize) : 0;
}

// In kilobytes, unlike usableMemoryBytes(), and counting the memory fitted rather than what the
// system can use.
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
