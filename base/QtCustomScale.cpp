/*
 * Holds one unit name with its pixels per unit and converts, lays out ticks, states and stores the
 * scale from those two values. The constructor takes values unchecked, and isValid() decides
 * whether they make a scale: describe(), save() and load() ask it first, while value() and
 * pixels() compute with whatever is held. Saving and loading pass numbers through text that reads
 * back exactly, so a valid scale compares equal after a round trip.
 */
#include "base/QtCustomScale.h"

#include <QLocale>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kCmPerInch = 2.54;
// Labelled ticks of a step 1 or 2 times a power of ten are divided in ten
// (1 or 2 of the next lower power), those of 5 in five (ones).
constexpr int kFive = 5;
constexpr int kTenSubdivisions = 10;
constexpr int kFiveSubdivisions = 5;
// Steps compared with the least spacing may be off by rounding.
constexpr double kRounding = 1e-9;
// Pixels per unit are stated with three significant digits.
constexpr int kSignificant = 3;
constexpr int kMostDecimals = 6;

// These keys are the names in the saved settings. With a changed key, load() no longer finds the
// values saved before.
const QString kKeyUnit = QStringLiteral("m_strUnit");
const QString kKeyPixelsPerUnit = QStringLiteral("m_rPixelsPerUnit");
const QString kKeyDefinition = QStringLiteral("m_eDefinition");
const QString kKeyRatio = QStringLiteral("m_rRatio");

bool isPositive(double rValue)
{
    return std::isfinite(rValue) && rValue > 0.0;
}

// The shortest text that reads back as the same number.
QString exact(double rValue)
{
    return QString::number(rValue, 'g', QLocale::FloatingPointShortest);
}

// A saved number; NaN when the text is none.
double number(const QSettings &settings, const QString &strKey)
{
    bool bOk = false;
    const double rValue = settings.value(strKey).toString().toDouble(&bOk);
    return bOk ? rValue : std::nan("");
}

} // namespace

const QString QtCustomScale::kGroup = QStringLiteral("CustomScale");

// The ratio is dropped for a length, so that two equal lengths compare equal whatever was passed,
// and load() may hand over NaN for a ratio that was not saved.
QtCustomScale::QtCustomScale(const QString &strUnit, double rPixelsPerUnit, Definition eDefinition,
                             double rRatio)
    : m_strUnit(strUnit), m_rPixelsPerUnit(rPixelsPerUnit), m_eDefinition(eDefinition),
      m_rRatio(eDefinition == Definition::Ratio ? rRatio : 0.0)
{
}

bool QtCustomScale::isPrintable(const QString &strUnit)
{
    for (int i = 0; i < strUnit.size(); ++i) {
        const QChar c = strUnit.at(i);
        uint nCode = c.unicode();
        // A valid pair is judged as one character and its second half skipped. A half on its own
        // keeps its surrogate code and is refused below.
        if (c.isHighSurrogate() && i + 1 < strUnit.size() && strUnit.at(i + 1).isLowSurrogate())
            nCode = QChar::surrogateToUcs4(c, strUnit.at(++i));
        switch (QChar::category(nCode)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_NotAssigned:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return false;
        default:
            break;
        }
    }
    return true;
}

bool QtCustomScale::isValid() const
{
    // The length counts UTF-16 units, so a character outside the Basic Multilingual Plane takes
    // two of the ten. The empty name is tested here because isPrintable() accepts it.
    return !m_strUnit.isEmpty() && m_strUnit.size() <= kMaximumUnitLength &&
           isPrintable(m_strUnit) && isPositive(m_rPixelsPerUnit) &&
           (m_eDefinition == Definition::Length || isPositive(m_rRatio));
}

double QtCustomScale::value(double rPixels) const
{
    return rPixels / m_rPixelsPerUnit;
}

double QtCustomScale::pixels(double rValue) const
{
    return rValue * m_rPixelsPerUnit;
}

QtCustomScale::Ticks QtCustomScale::ticks(double rLogicalDpi) const
{
    return ticks(m_rPixelsPerUnit, rLogicalDpi);
}

QtCustomScale::Ticks QtCustomScale::ticks(double rPixelsPerUnit, double rLogicalDpi)
{
    Ticks ticks;
    if (!isPositive(rPixelsPerUnit) || !isPositive(rLogicalDpi))
        return ticks;
    const double rLeastPixels = rLogicalDpi / kCmPerInch;
    // The largest power of ten not above the units in a logical centimetre. At 96 dpi and 10 px
    // per unit these are 3.78 units, so the exponent is 0 and the steps tried are 1, 2, 5 and 10.
    // They span 10, 20 and 50 px, and 5 is the first to reach 37.8 px, with minor ticks 10 px
    // apart.
    const int nExponent = int(std::floor(std::log10(rLeastPixels / rPixelsPerUnit)));
    // The steps from the least units a centimetre needs up to ten times as
    // many, in increasing order: mantissa and power of ten.
    const std::pair<int, int> aSteps[] = {
        {1, nExponent}, {2, nExponent}, {kFive, nExponent}, {1, nExponent + 1}};
    for (const auto &[nMantissa, nPower] : aSteps) {
        const double rStep = nMantissa * std::pow(10.0, nPower);
        if (rStep * rPixelsPerUnit < rLeastPixels * (1.0 - kRounding))
            continue;
        ticks.rStep = rStep;
        // Minor ticks at least a logical millimetre apart.
        ticks.nSubdivisions = nMantissa == kFive ? kFiveSubdivisions : kTenSubdivisions;
        // Steps below one need as many decimals as their power is negative: 0.5 is 5 times ten to
        // the power -1 and needs one.
        ticks.nDecimals = std::max(0, -nPower);
        ticks.rStepPixels = rStep * rPixelsPerUnit;
        ticks.rMinorPixels = ticks.rStepPixels / ticks.nSubdivisions;
        break;
    }
    return ticks;
}

QString QtCustomScale::describe(const QLocale &locale) const
{
    if (!isValid())
        return QString();
    const int nMagnitude = int(std::floor(std::log10(m_rPixelsPerUnit)));
    // 37.795 has magnitude 1 and gets one decimal, "37.8"; from 100 on there are none, and tiny
    // values stop at six.
    const int nDecimals = std::clamp(kSignificant - 1 - nMagnitude, 0, kMostDecimals);
    // Both texts go into one arg() call, so a unit name holding "%2" is not taken for a
    // placeholder.
    const QString strScale = QStringLiteral("1 %1 = %2 px")
                                 .arg(m_strUnit, locale.toString(m_rPixelsPerUnit, 'f', nDecimals));
    if (m_eDefinition == Definition::Length)
        return strScale;
    return QStringLiteral("1:%1, %2")
        .arg(locale.toString(m_rRatio, 'g', QLocale::FloatingPointShortest), strScale);
}

void QtCustomScale::save(QSettings &settings) const
{
    // Removed first, so that an earlier ratio does not stay behind when a length is saved.
    settings.remove(kGroup);
    if (!isValid())
        return;
    settings.beginGroup(kGroup);
    settings.setValue(kKeyUnit, m_strUnit);
    settings.setValue(kKeyPixelsPerUnit, exact(m_rPixelsPerUnit));
    settings.setValue(kKeyDefinition, int(m_eDefinition));
    if (m_eDefinition == Definition::Ratio)
        settings.setValue(kKeyRatio, exact(m_rRatio));
    settings.endGroup();
}

QtCustomScale QtCustomScale::load(QSettings &settings)
{
    settings.beginGroup(kGroup);
    const QVariant varUnit = settings.value(kKeyUnit);
    const double rPixelsPerUnit = number(settings, kKeyPixelsPerUnit);
    bool bOk = false;
    const int nDefinition = settings.value(kKeyDefinition).toString().toInt(&bOk);
    const double rRatio = number(settings, kKeyRatio);
    // The group is closed before the first return, so the caller's settings are left in the group
    // they came with.
    settings.endGroup();

    const bool bKnown =
        bOk && (nDefinition == int(Definition::Length) || nDefinition == int(Definition::Ratio));
    // A missing unit is not a string either, and the number is cast to Definition only once it is
    // known to be one of its values.
    if (varUnit.type() != QVariant::String || !bKnown)
        return QtCustomScale();
    const QtCustomScale scale(varUnit.toString(), rPixelsPerUnit, Definition(nDefinition), rRatio);
    return scale.isValid() ? scale : QtCustomScale();
}

bool QtCustomScale::operator==(const QtCustomScale &other) const
{
    return m_strUnit == other.m_strUnit && m_rPixelsPerUnit == other.m_rPixelsPerUnit &&
           m_eDefinition == other.m_eDefinition && m_rRatio == other.m_rRatio;
}
