/*
 * Converts lengths between device pixels and pixels at 96 dpi, passing them through unchanged when
 * the resolution is zero, negative, infinite or NaN.
 */
#include "base/QtPixelsAt100.h"

#include <cmath>

namespace {

bool isUsable(double rLogicalDpi)
{
    return std::isfinite(rLogicalDpi) && rLogicalDpi > 0.0;
}

} // namespace

double QtPixelsAt100::fromDevice(double rDevicePixels, double rLogicalDpi)
{
    return isUsable(rLogicalDpi) ? rDevicePixels * kReferenceDpi / rLogicalDpi : rDevicePixels;
}

double QtPixelsAt100::toDevice(double rPixelsAt100, double rLogicalDpi)
{
    return isUsable(rLogicalDpi) ? rPixelsAt100 * rLogicalDpi / kReferenceDpi : rPixelsAt100;
}
