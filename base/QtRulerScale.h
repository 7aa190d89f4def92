#pragma once

#include "base/Metric.h"

#include <QString>
#include <QVector>
#include <Qt>

#include <functional>

// The arithmetic of the scale for one logical resolution: where the zero
// lies, how far apart the ticks are, how long they are and what a distance
// from the zero reads in a unit. Lengths are in pixels; physical lengths are
// given in tenths of a millimetre, 254 to the inch.
//
// A calibration factor stretches the centimetres and inches along the scale
// (tick spacing and reading); hundreds of pixels, the margin and the tick
// lengths across the ruler keep the logical resolution.
class QtRulerScale
{
public:
    QtRulerScale(double rDpiX, double rDpiY);
    QtRulerScale(double rDpiX, double rDpiY, double rFactor);

    // Pixels per tenth of a millimetre along the scale and across it; every
    // orientation but the horizontal counts as vertical.
    double along(Qt::Orientation eOrientation) const;
    double across(Qt::Orientation eOrientation) const;

    // Distance of the zero from the starting edge (4 mm); the far end keeps
    // the same margin free of ticks.
    double margin(Qt::Orientation eOrientation) const;
    double spacing(Metric eMetric, Qt::Orientation eOrientation) const;
    // The cyclic pattern of tick lengths; its first entry is the numbered tick.
    QVector<double> ticks(Metric eMetric, Qt::Orientation eOrientation) const;
    // Converts a distance in pixels from the zero into a value in the unit.
    std::function<double(double)> valueFunction(Metric eMetric, Qt::Orientation eOrientation) const;

    // The label of the unit, marked when a calibration stretches it.
    QString labelFor(Metric eMetric) const;

private:
    double m_rDpiX = 0.0;
    double m_rDpiY = 0.0;
    double m_rTenthMmX = 0.0;
    double m_rTenthMmY = 0.0;
    double m_rFactor = 1.0;
    bool m_bCalibrated = false;
};
