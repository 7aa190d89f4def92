#pragma once

// What Windows' display device enumeration tells about the monitor on a
// display output. Plain C++ and Win32 only, so the same code also builds into
// a console check program that runs under Wine.

#ifdef _WIN32

#include <string>

namespace MonitorWin32 {

// The device ID of the monitor on a display output ("\\.\DISPLAY1"), which
// carries the monitor's maker and product code
// ("MONITOR\GSM5B08\{4d36e96e-e325-11ce-bfc1-08002be10318}\0004"): the first
// active monitor the enumeration lists for the output, else the first one;
// empty when it lists none.
std::wstring deviceId(const std::wstring &strOutput);

} // namespace MonitorWin32

#endif
