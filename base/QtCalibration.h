#pragma once

#include <QCoreApplication>
#include <QString>

// The arithmetic of calibrating the scale to real lengths on one screen,
// without any widget. A calibration is a factor on the logical resolution
// for centimetres and inches: with a factor f, one centimetre of the scale
// is f times the logical resolution's centimetre. Lengths on the screen are
// in pixels along the screen's horizontal, lengths of objects in
// millimetres.
class QtCalibration
{
    Q_DECLARE_TR_FUNCTIONS(QtCalibration)

public:
    // What a calibration step gives: a factor, or a message saying why the
    // input cannot be used (and then the factor is meaningless).
    struct Result
    {
        double rFactor = 1.0;
        QString strError;
        bool isValid() const { return strError.isEmpty(); }
    };

    // Units a typed length can be given in.
    enum class LengthUnit
    {
        Millimetre,
        Inch
    };

    static constexpr double kMinimumFactor = 0.25;
    static constexpr double kMaximumFactor = 4.0;
    // Objects held against a screen lie between these lengths.
    static constexpr double kMinimumObjectMm = 5.0;
    static constexpr double kMaximumObjectMm = 2000.0;
    // A shorter line cannot be stretched precisely enough to mean anything.
    static constexpr double kMinimumLinePixels = 10.0;

    // Lengths of the objects the user can choose.
    static constexpr double kBankCardMm = 85.60;
    static constexpr double kRulerStretchMm = 100.0;

    explicit QtCalibration(double rLogicalDpi);

    double logicalDpi() const { return m_rLogicalDpi; }

    // The factor that makes a line of the given length measure the object's
    // length.
    Result fromLine(double rLinePixels, double rObjectMm) const;
    // The factor that the monitor's own reported physical resolution implies.
    Result fromPhysicalDpi(double rPhysicalDpi) const;
    // True when the monitor's reported size gives a usable factor.
    bool isPlausiblePhysicalDpi(double rPhysicalDpi) const;
    // A length typed by the user, converted to millimetres and checked.
    static Result parseLength(const QString &strText, LengthUnit eUnit, double *pMm);

    // Pixels that a centimetre and an inch span with a factor.
    double pixelsPerCentimetre(double rFactor) const;
    double pixelsPerInch(double rFactor) const;
    // The line that the object covers with a factor, in whole pixels.
    int lineFor(double rObjectMm, double rFactor) const;
    // "1 cm = 36.2 px on this screen".
    QString describe(double rFactor) const;
    // The scale with a factor and whether the screen is calibrated, as the
    // dialogs state it: "1 cm = 39.0 px on this screen (calibrated, 1.032
    // times the logical 96 dpi)"; a factor that rounds to 1 "matches the
    // logical resolution".
    QString state(double rFactor, bool bCalibrated) const;

    // True for a factor that rounds to 1 where a state shows it.
    static bool matchesLogical(double rFactor);
    static bool isValidFactor(double rFactor);
    static QString factorError(double rFactor);
    static QString objectLengthError(double rMm);

private:
    double m_rLogicalDpi = 0.0;
};
