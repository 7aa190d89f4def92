/*
 * Reads typed text into a scale in three stages. parse() chooses the form by looking for a colon,
 * parseLength() or parseRatio() splits the text and reads its numbers with toNumber(), and
 * fromLength() or fromRatio() turns the numbers into pixels per unit. Both forms end in checked(),
 * which alone decides whether the scale is within the ruler's range. NaN stands for text that is
 * no number on the way, and a failure at any stage returns a message with a default scale.
 */
#include "base/QtCustomScaleParser.h"

#include "base/QtEchoedText.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

constexpr double kCmPerInch = 2.54;
constexpr double kCmPerMetre = 100.0;
constexpr double kCmPerKilometre = 100000.0;

const QString kMetre = QStringLiteral("m");
const QString kKilometre = QStringLiteral("km");

// A number at the start of the text, then the rest: digits with decimal and
// group separators, blanks between digit groups, and an exponent straight
// after the digits.
const QRegularExpression
    kLength(QStringLiteral("^([+\\-\\x{2212}]?(?=[.,]?\\d)[\\d.,\\s\\x{00A0}\\x{202F}]*"
                           "(?:(?<=[\\d.,])[eE][+\\-\\x{2212}]?\\d+)?)(.*)$"),
            QRegularExpression::UseUnicodePropertiesOption);
// A number with an exponent, as the locale's reading leaves it when the
// exponent takes it below the smallest number there is.
const QRegularExpression
    kExponentNumber(QStringLiteral("^[+\\-]?[\\d.,]*\\d[\\d.,]*[eE][+\\-]?\\d+$"));
// Exactly one colon: "1:2:3" does not match and is reported as no ratio.
const QRegularExpression kRatio(QStringLiteral("^([^:]*):([^:]*)$"));
// A blank between a digit and a group of three digits.
const QRegularExpression
    kGroupBlank(QStringLiteral("(?<=\\d)[\\s\\x{00A0}\\x{202F}](?=\\d{3}(?:\\D|$))"));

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
    return QtCustomScaleParser::tr(
               "\"%1\" is neither a length with a unit, such as \"4.2 m\", nor a "
               "ratio, such as \"1:500\".")
        .arg(QtEchoedText::quoted(strText));
}

QString outOfRange()
{
    return QCoreApplication::translate(
               "QtCustomScaleParser",
               "That scale is too small or too large to measure with: a centimetre of the screen "
               "must read between %1 and %2 of its unit. Try a larger or a smaller unit.")
        .arg(QtCustomScaleParser::kLeastPerCentimetre)
        .arg(QtCustomScaleParser::kMostPerCentimetre);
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
        return failure(
            QtCustomScaleParser::tr("Type what the span represents: a length with a unit, "
                                    "such as \"4.2 m\", or a ratio, such as \"1:500\"."));
    // A colon anywhere makes the text a ratio, so a unit name typed here cannot hold one.
    if (strTrimmed.contains(QLatin1Char(':')))
        return parseRatio(strTrimmed);
    return parseLength(strTrimmed, rSpanPixels);
}

// The number first: a zero or negative one is refused before its unit is
// asked for.
QtCustomScaleParser::Result QtCustomScaleParser::parseLength(const QString &strText,
                                                             double rSpanPixels) const
{
    // "4.2 m" splits into "4.2 " and "m". An "e" belongs to the number only when digits follow it,
    // so "3em" is 3 with the unit "em".
    const QRegularExpressionMatch match = kLength.match(strText);
    const double rLength = match.hasMatch() ? toNumber(match.captured(1)) : std::nan("");
    if (std::isnan(rLength))
        return failure(notUnderstood(strText));
    // The empty unit is never looked at, because fromLength() refuses the number first.
    if (rLength <= 0.0)
        return fromLength(rSpanPixels, rLength, QString());
    const QString strUnit = match.captured(2).trimmed();
    if (strUnit.isEmpty())
        return failure(
            QtCustomScaleParser::tr("Add the unit's name after the number, such as \"%1 m\".")
                .arg(QtEchoedText::quoted(match.captured(1).trimmed())));
    return fromLength(rSpanPixels, rLength, strUnit);
}

QtCustomScaleParser::Result QtCustomScaleParser::parseRatio(const QString &strText) const
{
    const QRegularExpressionMatch match = kRatio.match(strText);
    // Each side may have blanks around it, as toNumber() trims them; an empty side gives NaN.
    const double rScreen = match.hasMatch() ? toNumber(match.captured(1)) : std::nan("");
    const double rDrawing = match.hasMatch() ? toNumber(match.captured(2)) : std::nan("");
    if (std::isnan(rScreen) || std::isnan(rDrawing))
        return failure(QtCustomScaleParser::tr("\"%1\" is not a ratio such as \"1:500\".")
                           .arg(QtEchoedText::quoted(strText)));
    return fromRatio(rScreen, rDrawing);
}

QtCustomScaleParser::Result QtCustomScaleParser::fromLength(double rSpanPixels, double rLength,
                                                            const QString &strUnit) const
{
    // NaN is tested by itself because it compares false with zero.
    if (std::isnan(rLength) || rLength <= 0.0)
        return failure(QtCustomScaleParser::tr("The length must be greater than zero."));
    if (strUnit.size() > QtCustomScale::kMaximumUnitLength)
        return failure(QtCustomScaleParser::tr("The unit's name \"%1\" is too long: use at most %n "
                                               "characters.",
                                               nullptr, QtCustomScale::kMaximumUnitLength)
                           .arg(QtEchoedText::quoted(strUnit)));
    if (!QtCustomScale::isPrintable(strUnit))
        return failure(QCoreApplication::translate(
            "QtCustomScaleParser",
            "The unit's name may hold only letters, digits, signs and blanks, no control "
            "characters or direction marks."));
    // Tested after the typed values, so a mistake in the text is reported before a missing span.
    if (!isPositive(rSpanPixels))
        return failure(
            QtCustomScaleParser::tr("The span is 0 px long: set the marker at one end and "
                                    "point at the other first."));
    // A span of 378 px typed as 4.2 m gives 90 px per metre.
    return checked(
        QtCustomScale(strUnit, rSpanPixels / rLength, QtCustomScale::Definition::Length));
}

QtCustomScaleParser::Result QtCustomScaleParser::fromRatio(double rScreen, double rDrawing) const
{
    // Written as negations so that NaN fails too.
    if (!(rScreen > 0.0) || !(rDrawing > 0.0))
        return failure(
            QtCustomScaleParser::tr("Both sides of a ratio must be greater than zero, such as "
                                    "\"1:500\"."));
    // Centimetres in the drawing per centimetre on the screen.
    const double rRatio = rDrawing / rScreen;
    const bool bKilometres = rRatio >= kKilometreRatio;
    const double rCmPerUnit = bKilometres ? kCmPerKilometre : kCmPerMetre;
    // A screen centimetre covers rRatio / rCmPerUnit units, and its pixels are divided by that.
    // For 1:500 at 96 dpi without calibration it covers 5 m, which gives 37.8 / 5 = 7.56 px per
    // metre.
    return checked(QtCustomScale(bKilometres ? kKilometre : kMetre,
                                 pixelsPerCentimetre() * rCmPerUnit / rRatio,
                                 QtCustomScale::Definition::Ratio, rRatio));
}

// On the logical centimetre, which the ticks are spaced by.
QtCustomScaleParser::Result QtCustomScaleParser::checked(const QtCustomScale &scale) const
{
    Result result;
    result.scale = scale;
    // The calibration factor is left out here although fromRatio() applies it. With a factor of 2,
    // 1:500 gives 15.1 px per metre and so reads 2.5 m on a logical centimetre, not 5.
    const double rPerCentimetre = m_rLogicalDpi / kCmPerInch / scale.pixelsPerUnit();
    // Both bounds are allowed themselves, and the negated comparisons also refuse NaN. An infinite
    // length arrives here as 0 px per unit and fails isValid().
    if (!scale.isValid() || !(rPerCentimetre >= kLeastPerCentimetre) ||
        !(rPerCentimetre <= kMostPerCentimetre)) {
        // The unusable scale is cleared, so a result with a message never carries one.
        result.scale = QtCustomScale();
        result.strError = outOfRange();
    }
    return result;
}

double QtCustomScaleParser::pixelsPerCentimetre() const
{
    return m_rLogicalDpi * m_rFactor / kCmPerInch;
}

double QtCustomScaleParser::toNumber(const QString &strText) const
{
    QString strNumber = strText.trimmed();
    // "25 000" becomes "25000", while a blank before two digits stays.
    strNumber.replace(kGroupBlank, QString());
    // The typographic minus must be replaced before the readings and before kExponentNumber, which
    // knows only the plain signs.
    strNumber.replace(QChar(0x2212), QLatin1Char('-'));
    bool bOk = false;
    // The locale's reading wins where both would work: "1.500" is 1500 in German. "4.2" is no
    // valid grouping there and is left to the second reading.
    double rValue = m_locale.toDouble(strNumber, &bOk);
    if (!bOk)
        rValue = QLocale::c().toDouble(strNumber, &bOk);
    if (bOk || std::isinf(rValue))
        return rValue;
    // The smallest number above zero stands in for one such as 1e-400. It passes the test for
    // greater than zero and is then refused by checked() as out of range, instead of being called
    // not understood; the sign is kept so that a negative one is still refused as such.
    if (kExponentNumber.match(strNumber).hasMatch())
        return std::copysign(std::numeric_limits<double>::denorm_min(),
                             strNumber.startsWith(QLatin1Char('-')) ? -1.0 : 1.0);
    return std::nan("");
}
