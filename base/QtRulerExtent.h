#pragma once

#include <Qt>

// How large the ruler's window may and should be: one logical inch thick
// across the ruler, at most as long as its screen along it, and either half
// the screen long (a new window) or as long as it is where that fits.
struct QtRulerExtent
{
    Qt::Orientation eOrientation = Qt::Horizontal;
    int nThickness = 0;
    int nLimit = 0;
    bool bDefaultLength = false;
};
