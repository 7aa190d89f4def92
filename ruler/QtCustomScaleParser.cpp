/*
 * Turns typed text into a custom scale, held as pixels per unit. A colon sends the text to
 * parseRatio, anything else to parseLength; both split it with a regular expression and convert
 * the numbers with toNumber, which reports failure as NaN. fromLength and fromRatio then check the
 * values and build the scale. Problems come back as text in the result's strError. The span
 * matters only for lengths, the DPI and factor only for ratios.
 */
#include "ruler/QtCustomScaleParser.h"

#include <QRegularExpression>

#include <cmath>

namespace {

constexpr double kCmPerInch = 2.54;
constexpr double kCmPerMetre = 100.0;
constexpr double kCmPerKilometre = 100000.0;

const QString kMetre = QStringLiteral("m");
const QString kKilometre = QStringLiteral("km");

// A number at the start of the text, then the rest: digits with decimal and
// group separators, blanks between digit groups.
const QRegularExpression
    kLength(QStringLiteral("^([+\\-\\x{2212}]?(?=[.,]?\\d)[\\d.,\\s\\x{00A0}\\x{202F}]*)(.*)$"),
            QRegularExpression::UseUnicodePropertiesOption);
// Exactly one colon: "1:2:3" does not match and is reported as no ratio.
const QRegularExpression kRatio(QStringLiteral("^([^:]*):([^:]*)$"));
// A blank between a digit and a group of three digits.
const QRegularExpression
    kGroupBlank(QStringLiteral("(?<=\\d)[\\s\\x{00A0}\\x{202F}](?=\\d{3}(?:\\D|$))"));

// Infinity and NaN are rejected too, so the callers can divide by the value.
bool isPositive(double rValue)
{
    return std::isfinite(rValue) && rValue > 0.0;
}

QtCustomScaleParser::Result failure(const QString &strError)
{
    QtCustomScaleParser::Result result;
    result.strError = strError;
    return result;
}

QString notUnderstood(const QString &strText)
{
    return QStringLiteral("\"%1\" is neither a length with a unit, such as \"4.2 m\", nor a "
                          "ratio, such as \"1:500\".")
        .arg(strText);
}

QString outOfRange()
{
    return QStringLiteral("That scale is too small or too large to measure with.");
}

} // namespace

QtCustomScaleParser::QtCustomScaleParser(double rLogicalDpi, double rFactor, const QLocale &locale)
    : m_rLogicalDpi(rLogicalDpi), m_rFactor(rFactor), m_locale(locale)
{
}

QtCustomScaleParser::Result QtCustomScaleParser::parse(const QString &strText,
                                                       double rSpanPixels) const
{
    const QString strTrimmed = strText.trimmed();
    if (strTrimmed.isEmpty())
        return failure(QStringLiteral("Type what the span represents: a length with a unit, "
                                      "such as \"4.2 m\", or a ratio, such as \"1:500\"."));
    // The colon alone decides, so text such as "4.2 m:" gets the message about ratios, not the one
    // about lengths.
    if (strTrimmed.contains(QLatin1Char(':')))
        return parseRatio(strTrimmed);
    return parseLength(strTrimmed, rSpanPixels);
}

QtCustomScaleParser::Result QtCustomScaleParser::parseLength(const QString &strText,
                                                             double rSpanPixels) const
{
    const QRegularExpressionMatch match = kLength.match(strText);
    // NaN stands both for text without a leading number and for one that cannot be read, so a
    // single check covers the two. "4.2 m" splits into "4.2 " and "m".
    const double rLength = match.hasMatch() ? toNumber(match.captured(1)) : std::nan("");
    if (std::isnan(rLength))
        return failure(notUnderstood(strText));
    const QString strUnit = match.captured(2).trimmed();
    if (strUnit.isEmpty())
        return failure(QStringLiteral("Add the unit's name after the number, such as \"%1 m\".")
                           .arg(match.captured(1).trimmed()));
    return fromLength(rSpanPixels, rLength, strUnit);
}

QtCustomScaleParser::Result QtCustomScaleParser::parseRatio(const QString &strText) const
{
    const QRegularExpressionMatch match = kRatio.match(strText);
    const double rScreen = match.hasMatch() ? toNumber(match.captured(1)) : std::nan("");
    const double rDrawing = match.hasMatch() ? toNumber(match.captured(2)) : std::nan("");
    if (std::isnan(rScreen) || std::isnan(rDrawing))
        return failure(QStringLiteral("\"%1\" is not a ratio such as \"1:500\".").arg(strText));
    return fromRatio(rScreen, rDrawing);
}

// The typed values are checked before the span, so mistakes in the text are reported first. A span
// of 210 pixels typed as "4.2 m" gives 210 / 4.2 = 50 pixels per metre.
QtCustomScaleParser::Result QtCustomScaleParser::fromLength(double rSpanPixels, double rLength,
                                                            const QString &strUnit)
{
    if (!isPositive(rLength))
        return failure(QStringLiteral("The length must be greater than zero."));
    if (strUnit.size() > QtCustomScale::kMaximumUnitLength)
        return failure(QStringLiteral("The unit's name \"%1\" is too long: use at most %2 "
                                      "characters.")
                           .arg(strUnit)
                           .arg(QtCustomScale::kMaximumUnitLength));
    if (!isPositive(rSpanPixels))
        return failure(QStringLiteral("The span is 0 px long: set the marker at one end and "
                                      "point at the other first."));
    Result result;
    result.scale = QtCustomScale(strUnit, rSpanPixels / rLength, QtCustomScale::Definition::Length);
    // A quotient of two valid numbers can still overflow or vanish, so the finished scale is
    // checked as well.
    if (!result.scale.isValid())
        result.strError = outOfRange();
    return result;
}

// Does not need the span: a ratio follows from the screen's resolution alone. The check at the
// start also keeps the division away from zero.
QtCustomScaleParser::Result QtCustomScaleParser::fromRatio(double rScreen, double rDrawing) const
{
    if (!isPositive(rScreen) || !isPositive(rDrawing))
        return failure(QStringLiteral("Both sides of a ratio must be greater than zero, such as "
                                      "\"1:500\"."));
    // Centimetres in the drawing per centimetre on the screen.
    const double rRatio = rDrawing / rScreen;
    const bool bKilometres = rRatio >= kKilometreRatio;
    // Worked in metres for 1:500 at 96 DPI and a factor of 1: a centimetre is about 37.8 pixels, a
    // metre in the drawing is 100 / 500 = 0.2 cm on the screen, so a unit takes about 7.56 pixels.
    const double rCmPerUnit = bKilometres ? kCmPerKilometre : kCmPerMetre;
    Result result;
    result.scale = QtCustomScale(bKilometres ? kKilometre : kMetre,
                                 pixelsPerCentimetre() * rCmPerUnit / rRatio,
                                 QtCustomScale::Definition::Ratio, rRatio);
    if (!result.scale.isValid())
        result.strError = outOfRange();
    return result;
}

// 96 DPI with a factor of 1.25 gives 120 / 2.54, about 47.2.
double QtCustomScaleParser::pixelsPerCentimetre() const
{
    return m_rLogicalDpi * m_rFactor / kCmPerInch;
}

// Returns NaN for anything unreadable or infinite; callers must test with isnan, since NaN
// compares unequal even to itself.
double QtCustomScaleParser::toNumber(const QString &strText) const
{
    QString strNumber = strText.trimmed();
    // "12 500" becomes "12500", while the blank in "1 50" stays because no group of three digits
    // follows it.
    strNumber.replace(kGroupBlank, QString());
    // The typographic minus becomes the ASCII one, which the C locale's conversion reads.
    strNumber.replace(QChar(0x2212), QLatin1Char('-'));
    bool bOk = false;
    // The user's locale goes first, so a German one reads "1.500" as 1500. The C locale is only
    // tried when that fails, which lets a decimal point work elsewhere.
    double rValue = m_locale.toDouble(strNumber, &bOk);
    if (!bOk)
        rValue = QLocale::c().toDouble(strNumber, &bOk);
    return bOk && std::isfinite(rValue) ? rValue : std::nan("");
}
