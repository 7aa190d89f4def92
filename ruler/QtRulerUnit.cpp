#include "ruler/QtRulerUnit.h"

#include "base/QtPixelsAt100.h"
#include "base/QtRulerScale.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPerHundred = 0.01;
constexpr double kHundredPixelsSpacing = 10.0;
// The reading shows at least one decimal, and as many as a minor tick of a
// custom scale needs.
constexpr int kLeastDecimals = 1;
constexpr double kRounding = 1e-9;

// Decimals that a step of 1, 2 or 5 times a power of ten needs.
int decimalsOf(double rStep)
{
    return std::max(0, -int(std::floor(std::log10(rStep) + kRounding)));
}

} // namespace

QString QtRulerUnit::customMark()
{
    return tr(" (scale)");
}

QString QtRulerUnit::pixelsAt100Mark()
{
    return tr(" (at 100 %)");
}

QtRulerUnit::QtRulerUnit(const QtRulerScale &scale, Qt::Orientation eOrientation,
                         double rLogicalDpi, const Choice &choice)
    : m_choice(choice),
      m_bCustom(choice.custom.isValid() && choice.custom.ticks(rLogicalDpi).isValid()),
      m_rLogicalDpi(rLogicalDpi)
{
    const bool bAt100 = choice.bPixelsAt100;
    const auto fnPixels = [rLogicalDpi, bAt100](double rDistance) {
        return bAt100 ? QtPixelsAt100::fromDevice(rDistance, rLogicalDpi) : rDistance;
    };
    if (m_bCustom) {
        setCustom(scale, eOrientation);
        m_reading.fnPixels = fnPixels;
        return;
    }
    const Metric eEffective = MetricNames::effective(choice.eMetric);
    m_vTicks = scale.ticks(eEffective, eOrientation);
    m_rSpacing = scale.spacing(eEffective, eOrientation);
    m_strLabel = scale.labelFor(eEffective);
    m_reading.fnValue = scale.valueFunction(eEffective, eOrientation);
    m_reading.strSymbol = MetricNames::symbol(eEffective);
    m_reading.bCopyPixels = eEffective == HundredPixels;
    if (eEffective == HundredPixels && bAt100) {
        m_rSpacing = QtPixelsAt100::toDevice(kHundredPixelsSpacing, rLogicalDpi);
        m_strLabel += pixelsAt100Mark();
        m_reading.fnValue = [rLogicalDpi](double rDistance) {
            return kPerHundred * QtPixelsAt100::fromDevice(rDistance, rLogicalDpi);
        };
    }
    m_reading.fnPixels = fnPixels;
}

// A step divided in ten has the centimetre's pattern, its middle tick
// longer; one divided in five has the pattern's first five ticks.
void QtRulerUnit::setCustom(const QtRulerScale &scale, Qt::Orientation eOrientation)
{
    const QtCustomScale &custom = m_choice.custom;
    m_customTicks = custom.ticks(m_rLogicalDpi);
    m_vTicks = scale.ticks(Centimeter, eOrientation).mid(0, m_customTicks.nSubdivisions);
    m_rSpacing = m_customTicks.rMinorPixels;
    m_strLabel = customLabel(custom);
    const double rMinor = m_customTicks.rStep / m_customTicks.nSubdivisions;
    m_reading.fnValue = [custom](double rDistance) { return custom.value(rDistance); };
    m_reading.strSymbol = custom.unit();
    m_reading.nDecimals = std::max(kLeastDecimals, decimalsOf(rMinor));
    m_reading.bSymbolInBox = true;
}

QString QtRulerUnit::numberText(int nNumber) const
{
    if (!isCustom() || nNumber == 0)
        return QString::number(nNumber);
    // Without group separators, as the reading is written.
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(nNumber * m_customTicks.rStep, 'f', m_customTicks.nDecimals);
}

QString QtRulerUnit::customLabel(const QtCustomScale &custom)
{
    return custom.unit() + customMark();
}
