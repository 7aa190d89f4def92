#pragma once

#include "base/QtCustomScale.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

// Turns what the user typed for a span of the screen into a custom scale:
// either a length with a unit name ("4.2 m", "12 ft", "350 mm") that the
// span represents, or a ratio on the screen's centimetres ("1:500",
// "1:25 000"), which needs no span. Numbers are read in the user's locale
// first (decimal comma in German), then with a decimal point; group
// separators of the locale, spaces between groups of three digits and an
// exponent ("1e3", "2.5E-4") are allowed. A unit name is printable text.
// Input that gives no usable scale gets a message saying why, and so does a
// scale outside what the ruler can show: one centimetre of the screen must
// read at least kLeastPerCentimetre and at most kMostPerCentimetre units, so
// that the labelled ticks lie that many units apart and their numbers fit
// between them.
class QtCustomScaleParser
{
    Q_DECLARE_TR_FUNCTIONS(QtCustomScaleParser)

public:
    struct Result
    {
        QtCustomScale scale;
        QString strError;
        bool isValid() const { return strError.isEmpty(); }
    };

    // A ratio reads in kilometres when one centimetre on the screen is at
    // least this many centimetres in the drawing (1 km), else in metres: a
    // screen centimetre reads under 1000 m, or 1 km and more.
    static constexpr double kKilometreRatio = 100000.0;
    // Units that one logical centimetre of the screen may read.
    static constexpr double kLeastPerCentimetre = 0.001;
    static constexpr double kMostPerCentimetre = 1000.0;

    // rLogicalDpi: the screen's logical resolution along the ruler;
    // rFactor: its calibration factor, 1 when it has none.
    explicit QtCustomScaleParser(double rLogicalDpi, double rFactor = 1.0,
                                 const QLocale &locale = QLocale());

    // The scale that the typed text makes of a span of rSpanPixels.
    Result parse(const QString &strText, double rSpanPixels) const;

    // The arithmetic of the two forms, with the checks of their values.
    Result fromLength(double rSpanPixels, double rLength, const QString &strUnit) const;
    // rScreen on the screen is rDrawing in the drawing: 1 and 500 for 1:500.
    Result fromRatio(double rScreen, double rDrawing) const;

    // Pixels of one centimetre of this screen, calibrated where it has a
    // factor.
    double pixelsPerCentimetre() const;

private:
    Result parseLength(const QString &strText, double rSpanPixels) const;
    Result parseRatio(const QString &strText) const;
    // A number typed in the locale or with a decimal point: NaN if none,
    // infinite (with its sign) or 0 where its exponent takes it beyond what
    // a number holds.
    double toNumber(const QString &strText) const;
    // A scale's own checks, and whether it reads a sensible number of units
    // on a centimetre of the screen.
    Result checked(const QtCustomScale &scale) const;

    double m_rLogicalDpi = 0.0;
    double m_rFactor = 1.0;
    QLocale m_locale;
};
