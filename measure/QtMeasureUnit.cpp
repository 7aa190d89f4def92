/*
 * Converts distances in device pixels into the chosen unit and writes them as text. Two
 * QtRulerUnit objects, one across and one down, do the converting; value() joins their results,
 * and length() and size() format them through QtMeasureText.
 */
#include "measure/QtMeasureUnit.h"

#include "base/QtRulerScale.h"
#include "measure/QtMeasureText.h"

#include <cmath>

namespace {

constexpr int kPixelsPerLabel = 100;

QtRulerScale scaleOf(double rDpiX, double rDpiY, std::optional<double> optFactor)
{
    return optFactor ? QtRulerScale(rDpiX, rDpiY, *optFactor) : QtRulerScale(rDpiX, rDpiY);
}

} // namespace

QtMeasureUnit::QtMeasureUnit(const QtRulerUnit::Choice &choice, double rDpiX, double rDpiY,
                             std::optional<double> optFactor)
    : m_unitX(scaleOf(rDpiX, rDpiY, optFactor), Qt::Horizontal, rDpiX, choice),
      m_unitY(scaleOf(rDpiX, rDpiY, optFactor), Qt::Vertical, rDpiY, choice)
{
}

bool QtMeasureUnit::countsPixels() const
{
    // Asking the horizontal unit is enough, as both are built from the same choice.
    return m_unitX.reading().bCopyPixels;
}

// A distance along x or y in the unit: the pixel count in the pixel unit.
double QtMeasureUnit::along(const QtRulerUnit &unit, double rDistance) const
{
    const QtRulerReading::Unit reading = unit.reading();
    if (!countsPixels())
        return reading.fnValue(rDistance);
    // Where fnPixels is empty, the distance in device pixels is itself the count.
    return reading.fnPixels ? reading.fnPixels(rDistance) : rDistance;
}

double QtMeasureUnit::value(double rDx, double rDy) const
{
    // Each axis is converted before joining, since its resolution may differ. In plain pixels, 300
    // across and -400 down give 500.
    return std::hypot(along(m_unitX, std::abs(rDx)), along(m_unitY, std::abs(rDy)));
}

int QtMeasureUnit::decimals() const
{
    return countsPixels() ? 0 : m_unitX.reading().nDecimals;
}

QString QtMeasureUnit::symbol() const
{
    return m_unitX.reading().strSymbol;
}

QString QtMeasureUnit::length(double rDx, double rDy) const
{
    return QtMeasureText::length(QtMeasureText::number(value(rDx, rDy), decimals()), symbol());
}

QString QtMeasureUnit::size(double rWidth, double rHeight) const
{
    // The zero for the other axis leaves just the one side's length.
    return QtMeasureText::size(QtMeasureText::number(value(rWidth, 0.0), decimals()),
                               QtMeasureText::number(value(0.0, rHeight), decimals()), symbol());
}

QString QtMeasureUnit::tickNumber(int nNumber) const
{
    // In pixels, label 3 reads "300".
    if (countsPixels())
        return QString::number(nNumber * kPixelsPerLabel);
    return m_unitX.numberText(nNumber);
}
