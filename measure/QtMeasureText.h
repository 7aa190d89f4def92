#pragma once

#include <QLocale>
#include <QString>

// The texts of the measuring layer, as it shows and copies them: numbers in
// the locale's notation (its decimal separator, no group separators, a
// typographic minus where the locale writes a hyphen), sizes "300 × 400 px",
// lengths at an angle "500 px ∠ −53.1°" and angles "∠ 53.1°", in degrees
// with one decimal.
class QtMeasureText
{
public:
    static constexpr int kAngleDecimals = 1;

    // A value with a number of decimals; one that rounds to zero shows no
    // sign.
    static QString number(double rValue, int nDecimals, const QLocale &locale = QLocale());
    // "300 px", "7.9 cm".
    static QString length(const QString &strNumber, const QString &strSymbol);
    // "300 × 400 px".
    static QString size(const QString &strWidth, const QString &strHeight,
                        const QString &strSymbol);
    // "∠ 53.1°".
    static QString angle(double rDegrees, const QLocale &locale = QLocale());
    // "500 px ∠ −53.1°": a length and its direction.
    static QString directed(const QString &strLength, double rDegrees,
                            const QLocale &locale = QLocale());
};
