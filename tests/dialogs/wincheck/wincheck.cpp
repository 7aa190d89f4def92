// Prints what the Windows side of the system information reports, one
// "key=value" line each, so that a run under Wine can be compared with what
// the Linux side reports on the same machine. Built without Qt.

#include "platform/SystemInfoWin32.h"

#include <cstdio>
#include <optional>

namespace {

void printFigure(const char *pKey, const std::optional<std::uint64_t> &figure)
{
    if (figure)
        std::printf("%s=%llu\n", pKey, static_cast<unsigned long long>(*figure));
    else
        std::printf("%s=failed\n", pKey);
}

} // namespace

int main()
{
    std::printf("brand=%s\n", SystemInfoWin32::cpuBrand().c_str());
    std::printf("clock_mhz=%d\n", SystemInfoWin32::cpuClockMHz());
    printFigure("installed_kb", SystemInfoWin32::installedMemoryKB());
    printFigure("usable_bytes", SystemInfoWin32::usableMemoryBytes());
    return 0;
}
