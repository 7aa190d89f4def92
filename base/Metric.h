#pragma once

#include <QString>
#include <QStringList>

// Units of the scale; stored in the settings file as a plain integer. The
// file may hold any integer, which the model keeps as it is and the scale
// treats as centimetres.
enum Metric : int
{
    HundredPixels = 0,
    Centimeter = 1,
    Inch = 2
};

// Scale labels, one per unit, in enumeration order: the English source
// texts, which MetricNames::label() translates where the label is drawn.
extern const QStringList g_listMetric;

// Physical lengths on the screen are computed in tenths of a millimetre.
constexpr int kTenthMmPerInch = 254;
constexpr double kMmPerInch = kTenthMmPerInch / 10.0;

// What the units are called, all in one place: on the scale, after a copied
// reading and in the settings dialog.
namespace MetricNames {

// The unit drawn and measured for a stored value: anything outside the
// known units counts as centimetres.
Metric effective(Metric eMetric);
// "100 px", "Cm", "Inch", in the language installed.
QString label(Metric eMetric);
// "px", "cm", "in".
QString symbol(Metric eMetric);
// "100 pixels", "Centimeter", "Inch", in enumeration order, in the language
// installed.
QStringList names();

} // namespace MetricNames
