/*
 * Carries the settings between a QSettings object and the application model, driven by one table
 * of rows that is built at its first use. On the way in, load() and reset() pass a text through
 * fromText() and hand the result to the row's setter. On the way out, texts() takes a snapshot of
 * the model through the getters and toText(). merge() then compares two such maps, keyed by name,
 * and changes only the entries that this copy has to write or remove. Nothing here opens, locks or
 * syncs a file: the caller supplies the QSettings object.
 */
#include "app/QtSettingsTable.h"

#include "app/QtApplication.h"
#include "app/QtTranslators.h"

#include <QFont>
#include <QSettings>

#include <cmath>

namespace {

constexpr int kBackground2Lighter = 150;

// A hand-edited opacity that is not a finite number would make the only
// window invisible; such a text reads as the default instead.
QVariant toOpacity(const QVariant &text)
{
    bool bOk = false;
    const double rOpacity = text.toDouble(&bOk);
    return bOk && std::isfinite(rOpacity) ? QVariant(rOpacity) : QVariant();
}

// Signals a description that fromString() rejects by an invalid QVariant, which fromText()
// replaces with the row's default.
QVariant toFont(const QVariant &text)
{
    QFont font;
    return font.fromString(text.toString()) ? QVariant(font) : QVariant();
}

// A row lists the members of Key in order: name, kind, default, getter, setter and, for some, the
// in-use predicate. Where the last is left out, fnInUse stays null. The lambdas capture nothing,
// which is what lets them convert to the plain function pointers of Key. The kind must fit the
// type that the default and the getter wrap: a Colour row has to hold a QColor, as toText()
// extracts exactly that and would get an invalid colour from another type.
QVector<QtSettingsTable::Key> makeKeys()
{
    using Kind = QtSettingsTable::Kind;
    using App = QtApplication;
    return {
        {QStringLiteral("m_bIndicator"), Kind::Bool,
         [] { return QVariant(QtSettingsTable::kDefaultIndicator); },
         [](const App &app) { return QVariant(app.indicator()); },
         [](App &app, const QVariant &v) { app.setIndicator(v.toBool()); }},
        {QStringLiteral("m_bStayOnTop"), Kind::Bool,
         [] { return QVariant(QtSettingsTable::kDefaultStayOnTop); },
         [](const App &app) { return QVariant(app.stayOnTop()); },
         [](App &app, const QVariant &v) { app.setStayOnTop(v.toBool()); }},
        {QStringLiteral("m_bVerticalUp"), Kind::Bool,
         [] { return QVariant(QtSettingsTable::kDefaultVerticalUp); },
         [](const App &app) { return QVariant(app.verticalUp()); },
         [](App &app, const QVariant &v) { app.setVerticalUp(v.toBool()); }},
        {QStringLiteral("m_cBackground1"), Kind::Colour,
         [] { return QVariant(QtSettingsTable::defaultBackground1()); },
         [](const App &app) { return QVariant(app.background1()); },
         [](App &app, const QVariant &v) { app.setBackground1(v.value<QColor>()); }},
        {QStringLiteral("m_cBackground2"), Kind::Colour,
         [] { return QVariant(QtSettingsTable::defaultBackground2()); },
         [](const App &app) { return QVariant(app.background2()); },
         [](App &app, const QVariant &v) { app.setBackground2(v.value<QColor>()); }},
        {QStringLiteral("m_cText"), Kind::Colour,
         [] { return QVariant(QtSettingsTable::defaultText()); },
         [](const App &app) { return QVariant(app.textColor()); },
         [](App &app, const QVariant &v) { app.setTextColor(v.value<QColor>()); }},
        {QStringLiteral("m_eMetric"), Kind::Int,
         [] { return QVariant(int(QtSettingsTable::kDefaultMetric)); },
         [](const App &app) { return QVariant(int(app.metric())); },
         [](App &app, const QVariant &v) { app.setMetric(Metric(v.toInt())); }},
        {QStringLiteral("m_fontText"), Kind::Font, [] { return QVariant(QFont()); },
         [](const App &app) { return QVariant(app.textFont()); },
         [](App &app, const QVariant &v) { app.setTextFont(v.value<QFont>()); }},
        {QStringLiteral("m_rOpacity"), Kind::Opacity,
         [] { return QVariant(QtSettingsTable::kDefaultOpacity); },
         [](const App &app) { return QVariant(app.opacity()); },
         [](App &app, const QVariant &v) { app.setOpacity(v.toDouble()); }},
        {QStringLiteral("m_bShowPixels"), Kind::Bool,
         [] { return QVariant(QtSettingsTable::kDefaultShowPixels); },
         [](const App &app) { return QVariant(app.showPixels()); },
         [](App &app, const QVariant &v) { app.setShowPixels(v.toBool()); },
         [](const App &app) { return app.showPixelsInUse(); }},
        {QStringLiteral("m_bSnapToEdges"), Kind::Bool,
         [] { return QVariant(QtSettingsTable::kDefaultSnapToEdges); },
         [](const App &app) { return QVariant(app.snapToEdges()); },
         [](App &app, const QVariant &v) { app.setSnapToEdges(v.toBool()); },
         [](const App &app) { return app.snapToEdgesInUse(); }},
        {QStringLiteral("m_nEdgeTolerance"), Kind::Int,
         [] { return QVariant(QtSettingsTable::kDefaultEdgeTolerance); },
         [](const App &app) { return QVariant(app.edgeTolerance()); },
         [](App &app, const QVariant &v) { app.setEdgeTolerance(v.toInt()); },
         [](const App &app) { return app.edgeToleranceInUse(); }},
        {QStringLiteral("m_bPixelsAt100"), Kind::Bool,
         [] { return QVariant(QtSettingsTable::kDefaultPixelsAt100); },
         [](const App &app) { return QVariant(app.pixelsAt100()); },
         [](App &app, const QVariant &v) { app.setPixelsAt100(v.toBool()); },
         [](const App &app) { return app.pixelsAt100InUse(); }},
        {QStringLiteral("m_bLoupe"), Kind::Bool,
         [] { return QVariant(QtSettingsTable::kDefaultLoupe); },
         [](const App &app) { return QVariant(app.loupe()); },
         [](App &app, const QVariant &v) { app.setLoupe(v.toBool()); },
         [](const App &app) { return app.loupeInUse(); }},
        // In a section of its own: the measuring layer's.
        {QStringLiteral("Measure/m_eTool"), Kind::Int,
         [] { return QVariant(MeasureTools::number(QtSettingsTable::kDefaultMeasureTool)); },
         [](const App &app) { return QVariant(MeasureTools::number(app.measureTool())); },
         [](App &app, const QVariant &v) {
             // Unlike the metric above, which is cast as it is, the number is mapped to a known
             // tool first: a 9 in the file reaches the model as Spacing.
             app.setMeasureTool(MeasureTools::fromNumber(v.toInt()));
         },
         [](const App &app) { return app.measureToolInUse(); }},
        {QStringLiteral("m_strLanguage"), Kind::Text,
         [] { return QVariant(QtSettingsTable::defaultLanguage()); },
         [](const App &app) { return QVariant(app.language()); },
         [](App &app, const QVariant &v) { app.setLanguage(v.toString()); },
         [](const App &app) { return app.languageInUse(); }},
    };
}

} // namespace

QColor QtSettingsTable::defaultBackground1()
{
    return QColor(Qt::yellow);
}

QColor QtSettingsTable::defaultBackground2()
{
    // The factor is a percentage applied to the brightness. Yellow is already at full brightness,
    // so the excess is taken off its saturation instead: 150 leaves about half of it, a pale
    // yellow.
    return QColor(Qt::yellow).lighter(kBackground2Lighter);
}

QColor QtSettingsTable::defaultText()
{
    return QColor(Qt::black);
}

QString QtSettingsTable::defaultLanguage()
{
    return QtTranslators::kSystem;
}

// The table is built once, at the first call, and is const from then on. The pointers that find()
// returns into it therefore stay valid until the program ends.
const QVector<QtSettingsTable::Key> &QtSettingsTable::keys()
{
    static const QVector<Key> vKeys = makeKeys();
    return vKeys;
}

const QtSettingsTable::Key *QtSettingsTable::find(const QString &strName)
{
    // The comparison is case-sensitive and covers the whole name with its group: "Measure/m_eTool"
    // finds its row, "m_eTool" alone gives null.
    for (const Key &key : keys()) {
        if (key.strName == strName)
            return &key;
    }
    return nullptr;
}

QVariant QtSettingsTable::fromText(const Key &key, const QVariant &text)
{
    QVariant value;
    // There is no default branch, so that a compiler can warn when a new Kind is not handled here.
    switch (key.eKind) {
    case Kind::Bool:
        value = text.toBool();
        break;
    case Kind::Int:
        value = text.toInt();
        break;
    case Kind::Opacity:
        value = toOpacity(text);
        break;
    case Kind::Colour:
        value = QColor(text.toString());
        break;
    case Kind::Font:
        value = toFont(text);
        break;
    case Kind::Text:
        value = text.toString();
        break;
    }
    // isValid() asks whether the variant holds a value at all, not whether the text made sense.
    // Only toOpacity() and toFont() hand back an empty variant, so only they lead to the default;
    // an Int text "abc" is a held 0, and an unknown colour name is a held, invalid QColor.
    return value.isValid() ? value : key.fnDefault();
}

QVariant QtSettingsTable::toText(const Key &key, const QVariant &value)
{
    switch (key.eKind) {
    case Kind::Colour:
        // name() gives #rrggbb without the alpha channel, so a colour's transparency is not
        // stored.
        return value.value<QColor>().name();
    case Kind::Font:
        return value.value<QFont>().toString();
    case Kind::Bool:
    case Kind::Int:
    case Kind::Opacity:
    case Kind::Text:
        break;
    }
    // These kinds keep their type (bool, int, double, string), and QSettings turns them into text
    // when it writes. merge() thus compares them as values.
    return value;
}

void QtSettingsTable::load(QtApplication &app, const QSettings &settings)
{
    // A missing key reads as its default's text, so that it converts the
    // same way as one that the file holds.
    for (const Key &key : keys()) {
        // A missing yellow background, for example, becomes "#ffff00" here and a QColor again in
        // fromText().
        const QVariant text = settings.value(key.strName, toText(key, key.fnDefault()));
        key.fnSet(app, fromText(key, text));
    }
}

// Through the default's text, as load() reads a missing key: the model then
// holds what a first start holds (a colour as its #rrggbb name, say).
void QtSettingsTable::reset(QtApplication &app)
{
    // Covers the rows with an in-use predicate too, and touches the model only: stored settings
    // change when a later save merges them.
    for (const Key &key : keys())
        key.fnSet(app, fromText(key, toText(key, key.fnDefault())));
}

QVariantMap QtSettingsTable::texts(const QtApplication &app)
{
    QVariantMap mapTexts;
    for (const Key &key : keys()) {
        // The null test has to come first, as a row without a predicate would otherwise be called
        // through a null pointer.
        if (!key.fnInUse || key.fnInUse(app))
            mapTexts.insert(key.strName, toText(key, key.fnGet(app)));
    }
    return mapTexts;
}

void QtSettingsTable::merge(QSettings &settings, const QVariantMap &mapLoaded,
                            const QVariantMap &mapCurrent)
{
    // A three-way merge of what was loaded, what the model holds now and what the file holds. With
    // an opacity loaded as 0.8 and still 0.8 here, a 0.5 that another copy saved meanwhile stays;
    // had this copy changed it to 0.6, then 0.6 would replace the 0.5.
    for (auto it = mapCurrent.cbegin(); it != mapCurrent.cend(); ++it) {
        const QVariant loaded = mapLoaded.value(it.key());
        // An invalid loaded value means that mapLoaded lacks the key, as with a feature first used
        // during this run; it counts as changed and is written over whatever the file holds.
        const bool bChanged = !loaded.isValid() || loaded != it.value();
        if (bChanged) {
            settings.setValue(it.key(), it.value());
            continue;
        }
        // Unchanged: what another copy saved, or what this one found, stays.
        if (!settings.contains(it.key()))
            settings.setValue(it.key(), it.value());
    }
    // Only keys known from the load are candidates for removal. A key in neither map, such as one
    // of a feature not in use or one that the table does not know, stays in the file.
    for (auto it = mapLoaded.cbegin(); it != mapLoaded.cend(); ++it) {
        if (!mapCurrent.contains(it.key()))
            settings.remove(it.key());
    }
}
