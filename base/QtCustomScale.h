#pragma once

#include <QString>

class QLocale;
class QSettings;

// A scale of the user's own: the ruler reads in a unit of a drawing, a map
// or a photo ("m", "ft", ...) at a number of screen pixels per unit, taken
// from a span of known length or from a ratio on the screen's centimetres.
// A value type; a default-constructed scale is no scale.
//
// The pixels per unit are fixed when the scale is set: a ratio is turned
// into pixels with the centimetre of the screen it was set on, so the scale
// keeps measuring the same drawing on the same screen.
class QtCustomScale
{
public:
    // How the scale was set.
    enum class Definition
    {
        // A span of the screen is a typed length.
        Length = 0,
        // One length on the screen is a multiple of it in the drawing.
        Ratio = 1
    };

    // Where the ruler's ticks go for a scale: a labelled tick every rStep
    // units, 1, 2 or 5 times a power of ten, each interval divided in
    // nSubdivisions by minor ticks at 1, 2 or 5 times a power of ten too.
    struct Ticks
    {
        double rStep = 0.0;
        int nSubdivisions = 0;
        // Decimals that the labels of rStep need (0 for whole steps).
        int nDecimals = 0;
        // Pixels between labelled ticks and between minor ticks.
        double rStepPixels = 0.0;
        double rMinorPixels = 0.0;
        bool isValid() const { return rStep > 0.0; }
    };

    // The longest unit name the ruler shows.
    static constexpr int kMaximumUnitLength = 10;
    // The settings section the scale is saved in.
    static const QString kGroup;

    QtCustomScale() = default;
    // rRatio: for a ratio, drawing lengths per screen length (500 for
    // 1:500); 0 for a length.
    QtCustomScale(const QString &strUnit, double rPixelsPerUnit, Definition eDefinition,
                  double rRatio = 0.0);

    // True for a usable scale: a unit name of 1 to kMaximumUnitLength
    // printable characters and a finite, positive number of pixels per
    // unit.
    bool isValid() const;
    // A unit name shows as it reads: no control characters, no characters
    // that change the writing direction or are invisible, no line breaks,
    // nothing unassigned or half of a pair.
    static bool isPrintable(const QString &strUnit);
    QString unit() const { return m_strUnit; }
    double pixelsPerUnit() const { return m_rPixelsPerUnit; }
    Definition definition() const { return m_eDefinition; }
    double ratio() const { return m_rRatio; }

    // A distance in pixels read in the unit, and back.
    double value(double rPixels) const;
    double pixels(double rValue) const;

    // The ticks for this scale at a logical resolution: labelled ticks at
    // least one logical centimetre apart.
    Ticks ticks(double rLogicalDpi) const;
    static Ticks ticks(double rPixelsPerUnit, double rLogicalDpi);

    // The line that states the scale: "1 m = 37.8 px", after "1:500, " for
    // a ratio; numbers in the locale's form.
    QString describe(const QLocale &locale) const;

    // Writes the scale into its own section, replacing what was there; no
    // scale removes the section.
    void save(QSettings &settings) const;
    // The scale saved in the section; no scale when the section is missing
    // or any of its values is unusable.
    static QtCustomScale load(QSettings &settings);

    bool operator==(const QtCustomScale &other) const;
    bool operator!=(const QtCustomScale &other) const { return !(*this == other); }

private:
    QString m_strUnit;
    double m_rPixelsPerUnit = 0.0;
    Definition m_eDefinition = Definition::Length;
    double m_rRatio = 0.0;
};
