#pragma once

// Pixels as an application counts them at 100 % scaling: on a screen scaled
// to 150 % (144 dots per inch), 150 device pixels are 100 such pixels. The
// ruler can count its pixel unit this way, for web pages and design tools
// that lay out in these pixels.
class QtPixelsAt100
{
public:
    // The logical resolution of a screen at 100 % scaling.
    static constexpr double kReferenceDpi = 96.0;

    // Device pixels counted at 100 %: rDevicePixels x 96 / rLogicalDpi. A
    // resolution that is not positive leaves the count as it is.
    static double fromDevice(double rDevicePixels, double rLogicalDpi);
    static double toDevice(double rPixelsAt100, double rLogicalDpi);
};
