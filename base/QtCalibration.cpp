/*
 * Computes the factor between a screen's real resolution and its logical one, either from a line
 * stretched to the length of a known object or from the dpi that the monitor reports. Other
 * methods turn a factor into pixel scales, line lengths and texts for the user. The checks return
 * an empty text for a good value and a translated reason otherwise, which reaches the caller in
 * the strError of a Result.
 */
#include "base/QtCalibration.h"

#include "base/Metric.h"
#include "base/QtEchoedText.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace {

constexpr double kMmPerCm = 10.0;
constexpr int kDecimals = 1;
// The limits of a factor and one out of them, in a message.
constexpr int kRangeDecimals = 2;
// A state gives the factor to three decimals; one that rounds to 1 there
// is the logical resolution's own scale.
constexpr int kStateDecimals = 3;
// Lengths in messages: enough digits for any object, and a huge or tiny
// number as a short power of ten rather than hundreds of digits.
constexpr int kLengthDigits = 6;

QString number(double rValue, int nDecimals)
{
    return QString::number(rValue, 'f', nDecimals);
}

QString length(double rMm)
{
    // Prints 85.6 as "85.6" and a length of 1e300 as "1e+300".
    return QString::number(rMm, 'g', kLengthDigits);
}

} // namespace

// A length too large for a number at all is as implausible as any other
// beyond the longest object.
QString QtCalibration::objectLengthError(double rMm)
{
    // NaN needs its own test: every comparison with it is false, so it would pass all the checks
    // below and count as a good length. Negative infinity ends here as well.
    if (std::isnan(rMm) || rMm <= 0.0)
        return tr("The object's length must be greater than zero.");
    if (std::isinf(rMm))
        return QCoreApplication::translate("QtCalibration",
                                           "That length is not plausible: use an object between "
                                           "%1 mm and %2 mm long.")
            .arg(number(kMinimumObjectMm, 0), number(kMaximumObjectMm, 0));
    if (rMm < kMinimumObjectMm || rMm > kMaximumObjectMm)
        return tr("A length of %1 mm is not plausible: use an object between %2 mm "
                  "and %3 mm long.")
            .arg(length(rMm), number(kMinimumObjectMm, 0), number(kMaximumObjectMm, 0));
    return QString();
}

QtCalibration::QtCalibration(double rLogicalDpi) : m_rLogicalDpi(rLogicalDpi) {}

QtCalibration::Result QtCalibration::fromLine(double rLinePixels, double rObjectMm) const
{
    Result result;
    result.strError = objectLengthError(rObjectMm);
    // Checked before the division below, so that the object's length cannot be zero there.
    if (!result.isValid())
        return result;
    if (!std::isfinite(rLinePixels) || rLinePixels < kMinimumLinePixels) {
        result.strError =
            tr("Stretch the line to at least %1 px.").arg(number(kMinimumLinePixels, 0));
        return result;
    }
    // The object's length in inches is mm / 25.4; pixels per inch over the logical dpi give the
    // factor. A 100 mm object under a 400 px line at 96 dpi gives 400 * 25.4 / (100 * 96), about
    // 1.058. The factor is filled in even when factorError() rejects it, so callers must look at
    // the error first.
    result.rFactor = rLinePixels * kMmPerInch / (rObjectMm * m_rLogicalDpi);
    result.strError = factorError(result.rFactor);
    return result;
}

QtCalibration::Result QtCalibration::fromPhysicalDpi(double rPhysicalDpi) const
{
    Result result;
    if (!std::isfinite(rPhysicalDpi) || rPhysicalDpi <= 0.0) {
        result.strError = tr("The monitor reports no physical size.");
        return result;
    }
    // A monitor of 108 dpi at a logical 96 dpi gives 1.125.
    result.rFactor = rPhysicalDpi / m_rLogicalDpi;
    result.strError = factorError(result.rFactor);
    return result;
}

bool QtCalibration::isPlausiblePhysicalDpi(double rPhysicalDpi) const
{
    return fromPhysicalDpi(rPhysicalDpi).isValid();
}

QtCalibration::Result QtCalibration::parseLength(const QString &strText, LengthUnit eUnit,
                                                 double *pMm)
{
    Result result;
    const QString strTrimmed = strText.trimmed();
    bool bOk = false;
    // The user's own decimal separator first, then a point.
    double rValue = QLocale().toDouble(strTrimmed, &bOk);
    // Where the comma is the decimal separator, "85,6" is read above and "85.6" only here.
    if (!bOk)
        rValue = QLocale::c().toDouble(strTrimmed, &bOk);
    // A number too large to hold is a length all the same, an implausible
    // one.
    if (!bOk && std::isinf(rValue))
        bOk = true;
    // "1e999" overflows to infinity and gets past this to the plausibility check, while a text
    // that parses as NaN is turned away as not a length.
    if (!bOk || std::isnan(rValue)) {
        result.strError = strTrimmed.isEmpty()
                              ? tr("Type the object's length.")
                              : tr("\"%1\" is not a length.").arg(QtEchoedText::quoted(strTrimmed));
        return result;
    }
    // Converted before the check, as the limits are in millimetres: 2 inches are tested as 50.8.
    const double rMm = eUnit == LengthUnit::Inch ? rValue * kMmPerInch : rValue;
    result.strError = objectLengthError(rMm);
    // pMm may be null, and keeps its old value when the length is rejected.
    if (result.isValid() && pMm)
        *pMm = rMm;
    return result;
}

double QtCalibration::pixelsPerCentimetre(double rFactor) const
{
    // At 96 dpi and a factor of 1 this is 96 * 10 / 25.4, about 37.8 px.
    return m_rLogicalDpi * rFactor * kMmPerCm / kMmPerInch;
}

double QtCalibration::pixelsPerInch(double rFactor) const
{
    return m_rLogicalDpi * rFactor;
}

int QtCalibration::lineFor(double rObjectMm, double rFactor) const
{
    // The inverse of fromLine(), rounded to whole pixels: 100 mm at 96 dpi and a factor of 1 give
    // 377.95, so 378. Feeding that back yields about 1.0001 rather than exactly 1.
    return qRound(rObjectMm * m_rLogicalDpi * rFactor / kMmPerInch);
}

QString QtCalibration::describe(double rFactor) const
{
    return tr("1 cm = %1 px on this screen").arg(number(pixelsPerCentimetre(rFactor), kDecimals));
}

QString QtCalibration::state(double rFactor, bool bCalibrated) const
{
    const QString strScale = describe(rFactor);
    const int nDpi = qRound(m_rLogicalDpi);
    if (!bCalibrated)
        return tr("%1 (the logical %2 dpi, not calibrated)").arg(strScale).arg(nDpi);
    if (matchesLogical(rFactor))
        return tr("%1 (calibrated: matches the logical resolution, %2 dpi)")
            .arg(strScale)
            .arg(nDpi);
    return tr("%1 (calibrated, %2 times the logical %3 dpi)")
        .arg(strScale, number(rFactor, kStateDecimals))
        .arg(nDpi);
}

bool QtCalibration::matchesLogical(double rFactor)
{
    // Compares the rounded texts, so that state() does not print "1.000 times": 1.0004 matches,
    // 1.0006 does not.
    return number(rFactor, kStateDecimals) == number(1.0, kStateDecimals);
}

bool QtCalibration::isValidFactor(double rFactor)
{
    // Both limits are themselves valid factors.
    return std::isfinite(rFactor) && rFactor >= kMinimumFactor && rFactor <= kMaximumFactor;
}

QString QtCalibration::factorError(double rFactor)
{
    if (isValidFactor(rFactor))
        return QString();
    return tr("That would make the scale %1 times its logical size; a calibration "
              "must lie between %2 and %3 times. Check the object's length and "
              "the line.")
        .arg(number(rFactor, kRangeDecimals), number(kMinimumFactor, kRangeDecimals),
             number(kMaximumFactor, 0));
}
