#pragma once

#include "base/MeasureTool.h"
#include "base/Metric.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QVariant>

// Every setting the file keeps, one per row of the key table.
enum class Setting : int
{
    Indicator,
    StayOnTop,
    VerticalUp,
    Background1,
    Background2,
    TextColor,
    Metric,
    TextFont,
    Opacity,
    ShowPixels,
    SnapToEdges,
    EdgeTolerance,
    PixelsAt100,
    Loupe,
    MeasureTool,
    Language
};

Q_DECLARE_METATYPE(Setting)

// A setting together with the type of its value, so that reading and
// writing it through QtSettings is checked by the compiler:
// settings.value(Settings::kMetric) is a Metric.
template <typename T> struct QtSettingKey
{
    using Type = T;
    Setting eSetting;
};

// How a typed value is held in the settings object: as the table's kind
// holds it (an enumeration as the number the file stores).
template <typename T> struct QtSettingValue
{
    static QVariant toVariant(const T &value) { return QVariant::fromValue(value); }
    static T fromVariant(const QVariant &variant) { return variant.value<T>(); }
};

template <> struct QtSettingValue<Metric>
{
    static QVariant toVariant(Metric eMetric) { return int(eMetric); }
    static Metric fromVariant(const QVariant &variant) { return Metric(variant.toInt()); }
};

template <> struct QtSettingValue<MeasureTool>
{
    static QVariant toVariant(MeasureTool eTool) { return MeasureTools::number(eTool); }
    static MeasureTool fromVariant(const QVariant &variant)
    {
        return MeasureTools::fromNumber(variant.toInt());
    }
};

namespace Settings {

constexpr QtSettingKey<bool> kIndicator{Setting::Indicator};
constexpr QtSettingKey<bool> kStayOnTop{Setting::StayOnTop};
constexpr QtSettingKey<bool> kVerticalUp{Setting::VerticalUp};
constexpr QtSettingKey<QColor> kBackground1{Setting::Background1};
constexpr QtSettingKey<QColor> kBackground2{Setting::Background2};
constexpr QtSettingKey<QColor> kTextColor{Setting::TextColor};
constexpr QtSettingKey<Metric> kMetric{Setting::Metric};
constexpr QtSettingKey<QFont> kTextFont{Setting::TextFont};
constexpr QtSettingKey<double> kOpacity{Setting::Opacity};
// Also the pixel count beside the reading.
constexpr QtSettingKey<bool> kShowPixels{Setting::ShowPixels};
// Snapping the indicator to the edges beside the ruler, and the colour
// difference that makes an edge.
constexpr QtSettingKey<bool> kSnapToEdges{Setting::SnapToEdges};
constexpr QtSettingKey<int> kEdgeTolerance{Setting::EdgeTolerance};
// The pixel unit and the pixel count count pixels as an application does
// at 100 % scaling.
constexpr QtSettingKey<bool> kPixelsAt100{Setting::PixelsAt100};
// The loupe beside the ruler.
constexpr QtSettingKey<bool> kLoupe{Setting::Loupe};
// The measuring layer's last tool.
constexpr QtSettingKey<MeasureTool> kMeasureTool{Setting::MeasureTool};
// The language the user chose ("System" for the desktop's, "en", or a
// translation's name); it takes effect at the next start.
constexpr QtSettingKey<QString> kLanguage{Setting::Language};

} // namespace Settings
