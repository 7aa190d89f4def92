#pragma once

// What Windows tells about the machine for the About dialog: the processor's
// brand and nominal clock and the installed and usable memory. Plain C++ and
// Win32 only, so the same code also builds into a console check program that
// runs under Wine.

#ifdef _WIN32

#include <cstdint>
#include <optional>
#include <string>

namespace SystemInfoWin32 {

// The brand string from the processor's extended CPUID leaves, trimmed;
// empty when it has none.
std::string cpuBrand();

// The "~MHz" value of the first processor's description key; 0 when it is
// missing or not a number.
int cpuClockMHz();

// GetPhysicallyInstalledSystemMemory, in kilobytes, when the call succeeds.
std::optional<std::uint64_t> installedMemoryKB();

// GlobalMemoryStatusEx's physical memory usable by the system, in bytes,
// when the call succeeds.
std::optional<std::uint64_t> usableMemoryBytes();

} // namespace SystemInfoWin32

#endif
