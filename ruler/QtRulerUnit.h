#pragma once

#include "base/Metric.h"
#include "base/QtCustomScale.h"
#include "ruler/QtRulerReading.h"
#include <QCoreApplication>

#include <QString>
#include <QVector>
#include <Qt>

#include <functional>

class QtRulerScale;

// What the ruler measures in, and how it shows it: one of the three units,
// or the user's custom scale, with the pixel unit and the pixel count
// counted at 100 % scaling when that is chosen. Gives the scale's tick
// pattern and spacing, the numbers of its labelled ticks, its label, and
// the reading's unit and pixel count.
class QtRulerUnit
{
    Q_DECLARE_TR_FUNCTIONS(QtRulerUnit)

public:
    // The marks on the label of a unit that is not a length on the screen.
    static QString customMark();
    static QString pixelsAt100Mark();

    struct Choice
    {
        Metric eMetric = Centimeter;
        // Read in instead of eMetric when it is valid.
        QtCustomScale custom;
        bool bPixelsAt100 = false;
    };

    // No unit yet: nothing can be read in it.
    QtRulerUnit() = default;
    // rLogicalDpi: the screen's logical resolution along the scale.
    QtRulerUnit(const QtRulerScale &scale, Qt::Orientation eOrientation, double rLogicalDpi,
                const Choice &choice);

    bool isValid() const { return bool(m_reading.fnValue); }
    bool isCustom() const { return m_bCustom; }
    // The cyclic tick pattern (its first entry the labelled tick) and the
    // distance between ticks, in pixels.
    QVector<double> ticks() const { return m_vTicks; }
    double spacing() const { return m_rSpacing; }
    // The text of the n-th labelled tick: 0, 1, 2 ... whole units, or the
    // custom scale's steps in the user's notation ("0", "0,5", "1,0" in
    // German).
    QString numberText(int nNumber) const;
    QString label() const { return m_strLabel; }
    // A distance from the zero in the unit.
    std::function<double(double)> valueFunction() const { return m_reading.fnValue; }
    QtRulerReading::Unit reading() const { return m_reading; }

    // The custom unit's name as the scale's label and the unit list show it.
    static QString customLabel(const QtCustomScale &custom);

private:
    void setCustom(const QtRulerScale &scale, Qt::Orientation eOrientation);

    Choice m_choice;
    bool m_bCustom = false;
    double m_rLogicalDpi = 0.0;
    QVector<double> m_vTicks;
    double m_rSpacing = 0.0;
    QtCustomScale::Ticks m_customTicks;
    QString m_strLabel;
    QtRulerReading::Unit m_reading;
};
