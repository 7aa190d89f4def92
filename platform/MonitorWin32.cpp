/*
 * Walks the monitors Windows lists for one output and returns the first active one's ID, keeping
 * the first ID that isn't empty as the fallback.
 */
#include "platform/MonitorWin32.h"

#ifdef _WIN32

#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0601
#endif
#include <windows.h>

std::wstring MonitorWin32::deviceId(const std::wstring &strOutput)
{
    std::wstring strFirst;
    DISPLAY_DEVICEW device{};
    device.cb = sizeof(device);
    for (DWORD dwIndex = 0; EnumDisplayDevicesW(strOutput.c_str(), dwIndex, &device, 0);
         ++dwIndex) {
        if (device.StateFlags & DISPLAY_DEVICE_ACTIVE)
            return device.DeviceID;
        if (strFirst.empty())
            strFirst = device.DeviceID;
        // Windows requires cb to be set before the call.
        device = DISPLAY_DEVICEW{};
        device.cb = sizeof(device);
    }
    return strFirst;
}

#endif
