#pragma once

#include <QStringList>

// Units of the scale; stored in the settings file as a plain integer.
enum Metric
{
    HundredPixels = 0,
    Centimeter = 1,
    Inch = 2
};

// Scale labels, one per unit, in enumeration order.
extern const QStringList g_listMetric;
