/*
 * Turns a screen's resolution into the ruler's margin, tick spacing, tick lengths and readings.
 * The constructor reduces dots per inch to pixels per tenth of a millimetre, which most of the
 * arithmetic builds on. spacing() and valueFunction() must apply the same calibration factor, or
 * the numbered ticks would no longer read whole values.
 */
#include "base/QtRulerScale.h"

#include "base/Metric.h"

namespace {

constexpr double kMarginTenthMm = 40.0;
constexpr double kMillimetreTenthMm = 10.0;
constexpr double kSixteenth = 0.0625;
constexpr double kHundredPixelsSpacing = 10.0;
constexpr double kPerHundred = 0.01;
const QString kCalibratedMark = QStringLiteral("*");

// Tick lengths in tenths of a millimetre, one cycle per numbered tick.
const QVector<double> kTenTicks = {50, 20, 20, 20, 20, 30, 20, 20, 20, 20};
// Sixteen spacings make an inch: the half is 40 long, the other even sixteenths 30 and the odd
// ones 20.
const QVector<double> kSixteenTicks = {50, 20, 30, 20, 30, 20, 30, 20,
                                       40, 20, 30, 20, 30, 20, 30, 20};

} // namespace

QtRulerScale::QtRulerScale(double rDpiX, double rDpiY)
    : m_rDpiX(rDpiX), m_rDpiY(rDpiY), m_rTenthMmX(rDpiX / kTenthMmPerInch),
      m_rTenthMmY(rDpiY / kTenthMmPerInch)
{
}

QtRulerScale::QtRulerScale(double rDpiX, double rDpiY, double rFactor) : QtRulerScale(rDpiX, rDpiY)
{
    m_rFactor = rFactor;
    // Set for a factor of 1 too, so labelFor() marks the unit even when nothing is stretched.
    m_bCalibrated = true;
}

double QtRulerScale::along(Qt::Orientation eOrientation) const
{
    return eOrientation == Qt::Horizontal ? m_rTenthMmX : m_rTenthMmY;
}

double QtRulerScale::across(Qt::Orientation eOrientation) const
{
    return eOrientation == Qt::Horizontal ? m_rTenthMmY : m_rTenthMmX;
}

double QtRulerScale::margin(Qt::Orientation eOrientation) const
{
    return kMarginTenthMm * along(eOrientation);
}

double QtRulerScale::spacing(Metric eMetric, Qt::Orientation eOrientation) const
{
    switch (MetricNames::effective(eMetric)) {
    case HundredPixels:
        // Ten ticks of 10 pixels make one cycle of a hundred, whatever the resolution or factor.
        return kHundredPixelsSpacing;
    case Inch:
        // At 96 dpi a sixteenth of an inch is 6 pixels; a factor of 1.05 makes it 6.3.
        return along(eOrientation) * kTenthMmPerInch * kSixteenth * m_rFactor;
    default:
        return along(eOrientation) * kMillimetreTenthMm * m_rFactor;
    }
}

QVector<double> QtRulerScale::ticks(Metric eMetric, Qt::Orientation eOrientation) const
{
    QVector<double> vTicks = MetricNames::effective(eMetric) == Inch ? kSixteenTicks : kTenTicks;
    // Ticks run across the ruler, so they take the other axis's resolution and no calibration
    // factor.
    const double rAcross = across(eOrientation);
    for (double &rTick : vTicks)
        rTick *= rAcross;
    return vTicks;
}

std::function<double(double)> QtRulerScale::valueFunction(Metric eMetric,
                                                          Qt::Orientation eOrientation) const
{
    switch (MetricNames::effective(eMetric)) {
    case HundredPixels:
        return [](double rDistance) { return kPerHundred * rDistance; };
    case Inch: {
        const double rDpi = (eOrientation == Qt::Horizontal ? m_rDpiX : m_rDpiY) * m_rFactor;
        // The resolution is captured by value, so the function stays usable after the scale is
        // gone.
        return [rDpi](double rDistance) { return rDistance / rDpi; };
    }
    default: {
        const double rTenthMm = along(eOrientation) * m_rFactor;
        // Pixels divided by pixels per tenth of a millimetre give tenths, and a hundred of those
        // are one centimetre: at 96 dpi about 37.8 pixels read 1.
        return [rTenthMm](double rDistance) { return (kPerHundred * rDistance) / rTenthMm; };
    }
    }
}

QString QtRulerScale::labelFor(Metric eMetric) const
{
    const QString strLabel = MetricNames::label(eMetric);
    // Hundreds of pixels ignore the factor, so their label carries no mark.
    if (!m_bCalibrated || MetricNames::effective(eMetric) == HundredPixels)
        return strLabel;
    return strLabel + kCalibratedMark;
}
