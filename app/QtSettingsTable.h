#pragma once

#include "measure/MeasureTool.h"
#include "ruler/Metric.h"
#include "ruler/QtEdgeFinder.h"

#include <QColor>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

class QSettings;
class QtApplication;

// Every key of the settings file in one table: its name, its default, how
// the text in the file converts to the model's value and back, and how the
// model's value is read and set. Loading, saving and the merge with what
// another running copy saved all go through this table.
//
// A new key is one more row in keys() (and a getter and setter in the
// model); it is then loaded, saved and merged like the others. A key of a
// feature that only some users use names a predicate (fnInUse), so that the
// file gains the key only once the feature has been used.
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

    struct Key
    {
        // Name in the file; "Group/name" for a key outside the General section.
        QString strName;
        Kind eKind = Kind::Bool;
        QVariant (*fnDefault)() = nullptr;
        QVariant (*fnGet)(const QtApplication &) = nullptr;
        void (*fnSet)(QtApplication &, const QVariant &) = nullptr;
        // Null for a key written at every save. Otherwise the key is left
        // alone (kept in the file as it is, or not written) while this says
        // the feature is not in use.
        bool (*fnInUse)(const QtApplication &) = nullptr;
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

    // The model's value for a text read from the file.
    static QVariant fromText(const Key &key, const QVariant &text);
    // What the file stores for a model value.
    static QVariant toText(const Key &key, const QVariant &value);

    // Sets every key of the model from the settings; a missing key gets its
    // default.
    static void load(QtApplication &app, const QSettings &settings);
    // Sets every key of the model to its default.
    static void reset(QtApplication &app);
    // Each key's text as it would be saved from the model as it is now;
    // keys of features not in use are left out.
    static QVariantMap texts(const QtApplication &app);
    // Brings the settings (the file as it is at save time) up to date with
    // this copy of the program: a key whose text differs from the one it
    // loaded (mapLoaded) is written, every other key keeps what the file
    // holds, and is written only if the file lacks it. Keys of mapLoaded
    // missing from mapCurrent are removed.
    static void merge(QSettings &settings, const QVariantMap &mapLoaded,
                      const QVariantMap &mapCurrent);
};
