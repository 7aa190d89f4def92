/*
 * Builds the measuring layer's texts in steps: number() writes a value in a locale's notation, and
 * the other functions join such finished strings with symbols and marks. No state is kept.
 */
#include "measure/QtMeasureText.h"

#include <cmath>

namespace {

const QString kTimes = QStringLiteral(" \u00d7 ");
const QString kAngleMark = QStringLiteral("\u2220 ");
const QString kDegree = QStringLiteral("\u00b0");
const QString kHyphenMinus = QStringLiteral("-");
const QString kMinus = QStringLiteral("\u2212");
constexpr double kTen = 10.0;

} // namespace

QString QtMeasureText::number(double rValue, int nDecimals, const QLocale &locale)
{
    // The same rounding as the written text decides about zero: -0.04 with one decimal scales to
    // -0.4, rounds to zero and is written "0.0" instead of "-0.0".
    const double rScale = std::pow(kTen, nDecimals);
    if (std::round(rValue * rScale) == 0.0)
        rValue = 0.0;
    QLocale written = locale;
    written.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    QString strNumber = written.toString(rValue, 'f', nDecimals);
    // Only a leading hyphen is exchanged; a locale with a minus sign of its own keeps it.
    if (locale.negativeSign() == kHyphenMinus && strNumber.startsWith(kHyphenMinus))
        strNumber.replace(0, kHyphenMinus.size(), kMinus);
    return strNumber;
}

QString QtMeasureText::length(const QString &strNumber, const QString &strSymbol)
{
    return strNumber + QLatin1Char(' ') + strSymbol;
}

QString QtMeasureText::size(const QString &strWidth, const QString &strHeight,
                            const QString &strSymbol)
{
    return strWidth + kTimes + length(strHeight, strSymbol);
}

QString QtMeasureText::angle(double rDegrees, const QLocale &locale)
{
    return kAngleMark + number(rDegrees, kAngleDecimals, locale) + kDegree;
}

QString QtMeasureText::directed(const QString &strLength, double rDegrees, const QLocale &locale)
{
    return strLength + QLatin1Char(' ') + angle(rDegrees, locale);
}
