#pragma once

#include "base/QtCustomScale.h"

#include <cmath>

namespace CustomScaleTest {

// Scales are compared to a relative precision.
constexpr double kRelative = 1e-4;
// Pixels of a logical centimetre at 96 dots per inch.
constexpr double kCm96 = 96 / 2.54;

using Definition = QtCustomScale::Definition;

inline bool near(double rActual, double rExpected)
{
    return std::abs(rActual - rExpected) <= kRelative * std::abs(rExpected);
}

} // namespace CustomScaleTest
