#pragma once

#include "ruler/QtRulerUnit.h"

#include <QString>
#include <QVector>

#include <optional>

// What the measuring layer measures in on one screen: the ruler's unit,
// with that screen's logical resolution and calibration and the custom
// scale where one is chosen, as QtRulerUnit describes it across (x) and down
// (y). In the pixel unit a distance is the whole number of device pixels,
// or of pixels at 100 % when that is chosen.
//
// Distances are in device pixels; a slanted one is measured in the unit
// across and down, then joined.
class QtMeasureUnit
{
public:
    // rDpiX, rDpiY: the screen's logical resolution; optFactor: its
    // calibration factor, where it has one.
    QtMeasureUnit(const QtRulerUnit::Choice &choice, double rDpiX, double rDpiY,
                  std::optional<double> optFactor = std::nullopt);

    // The length of a distance rDx across and rDy down, in the unit.
    double value(double rDx, double rDy) const;
    // Decimals a value is written with (none for pixels) and the unit's
    // symbol ("px", "cm", "m").
    int decimals() const;
    QString symbol() const;
    // "500 px", "13.2 cm".
    QString length(double rDx, double rDy) const;
    // "300 × 400 px".
    QString size(double rWidth, double rHeight) const;

    // The ticks along a line laid at any angle, as the ruler's scale has
    // them: the distance between ticks, the cyclic pattern of their lengths
    // (the first one labelled), all in pixels, and the label of the n-th
    // labelled tick.
    double tickSpacing() const { return m_unitX.spacing(); }
    QVector<double> ticks() const { return m_unitX.ticks(); }
    QString tickNumber(int nNumber) const;

private:
    bool countsPixels() const;
    double along(const QtRulerUnit &unit, double rDistance) const;

    QtRulerUnit m_unitX;
    QtRulerUnit m_unitY;
};
