#pragma once

#include "base/MeasureTool.h"
#include "base/Metric.h"
#include "base/QtEdgeFinder.h"
#include "settings/QtSettingKey.h"

#include <QColor>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

class QSettings;
class QtSettings;

// Every key of the settings file in one table: its name, its default, how
// the text in the file converts to the settings object's value and back,
// and when the key is written. Loading, saving and the merge with what
// another running copy saved all go through this table.
//
// A new key is one more row in keys() and one more Setting with its typed
// key; it is then held, loaded, saved and merged like the others. A key of a
// feature that only some users use says when it comes into use, so that the
// file gains the key only then.
class QtSettingsTable
{
public:
    // How the text of a key converts.
    enum class Kind
    {
        Bool,    // true/false; a text is false only when empty, "0" or "false"
        Int,     // decimal integer; a text that is no number reads as 0
        Opacity, // double; a text that is no finite number reads as the default
        Colour,  // #rrggbb; a text that names no colour reads as the invalid colour
        Font,    // the font's description; one that cannot be parsed reads as the default
        Text     // the text as it is
    };

    // When a key is written. Until then it is left alone: kept in the file
    // as it is, or not written.
    enum class InUse
    {
        Always,     // at every save
        OnceOn,     // once it has been switched on (or the file has it on)
        OffDefault, // once it has held another value than its default
        OnceChanged // once it has been changed (by the file or the user)
    };

    struct Key
    {
        // Name in the file; "Group/name" for a key outside the General section.
        QString strName;
        Setting eSetting = Setting::Indicator;
        Kind eKind = Kind::Bool;
        QVariant (*fnDefault)() = nullptr;
        InUse eInUse = InUse::Always;
        // Null, or what a value becomes before it is stored (a hand-edited
        // number out of range as the nearest allowed one).
        QVariant (*fnNormalise)(const QVariant &) = nullptr;
    };

    static constexpr bool kDefaultIndicator = true;
    static constexpr bool kDefaultStayOnTop = false;
    static constexpr bool kDefaultVerticalUp = false;
    static constexpr Metric kDefaultMetric = Centimeter;
    static constexpr double kDefaultOpacity = 0.8;
    static constexpr bool kDefaultShowPixels = false;
    static constexpr bool kDefaultSnapToEdges = false;
    static constexpr int kDefaultEdgeTolerance = QtEdgeFinder::kDefaultTolerance;
    static constexpr bool kDefaultPixelsAt100 = false;
    static constexpr bool kDefaultLoupe = false;
    static constexpr MeasureTool kDefaultMeasureTool = MeasureTool::Spacing;
    static QColor defaultBackground1();
    static QColor defaultBackground2();
    static QColor defaultText();
    // The language that follows the desktop's.
    static QString defaultLanguage();

    static const QVector<Key> &keys();
    // The row of a key, or null.
    static const Key *find(const QString &strName);
    // The row of a setting.
    static const Key &key(Setting eSetting);

    // The settings object's value for a text read from the file.
    static QVariant fromText(const Key &key, const QVariant &text);
    // What the file stores for a value of the settings object.
    static QVariant toText(const Key &key, const QVariant &value);
    // A value in the type the key's kind holds, normalised as its row says.
    static QVariant toKind(const Key &key, const QVariant &value);

    // Sets every key of the settings object from the file's settings; a
    // missing key gets its default.
    static void load(QtSettings &settings, const QSettings &file);
    // Sets every key to its default.
    static void reset(QtSettings &settings);
    // Each key's text as it would be saved from the settings object as it is
    // now; keys of features not in use are left out.
    static QVariantMap texts(const QtSettings &settings);
    // Brings the settings (the file as it is at save time) up to date with
    // this copy of the program: a key whose text differs from the one it
    // loaded (mapLoaded) is written, every other key keeps what the file
    // holds, and is written only if the file lacks it. Keys of mapLoaded
    // missing from mapCurrent are removed.
    static void merge(QSettings &settings, const QVariantMap &mapLoaded,
                      const QVariantMap &mapCurrent);
};
