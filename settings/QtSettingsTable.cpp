/*
 * Maps the program's settings to and from the keys of an INI file, driven by one table with a row
 * per setting: its key, its kind, its default and when it counts as in use. Loading turns each
 * key's text into a typed value through fromText(), and saving turns the values in use back
 * through toText(). The table is built once and shared by the static methods, and its row order
 * matters because key() uses a setting's number as an index. To save, texts() gives a map of what
 * is in use, and merge() compares such a map from load time with the current one to change only
 * what differs.
 */
#include "settings/QtSettingsTable.h"

#include "settings/QtSettings.h"

#include <QFont>
#include <QSettings>

#include <cmath>

namespace {

constexpr int kBackground2Lighter = 150;

// A hand-edited opacity that is not a finite number would make the only
// window invisible; such a text reads as the default instead.
QVariant toOpacity(const QVariant &text)
{
    // The toolkit's parser accepts "nan" and "inf" as numbers and sets bOk for them, so bOk alone
    // is not enough. The invalid QVariant tells fromText() to take the default.
    bool bOk = false;
    const double rOpacity = text.toDouble(&bOk);
    return bOk && std::isfinite(rOpacity) ? QVariant(rOpacity) : QVariant();
}

// As with toOpacity(), an invalid QVariant means that the text was rejected and makes fromText()
// use the default font.
QVariant toFont(const QVariant &text)
{
    QFont font;
    return font.fromString(text.toString()) ? QVariant(font) : QVariant();
}

QVariant toTolerance(const QVariant &value)
{
    return qBound(QtEdgeFinder::kMinimumTolerance, value.toInt(), QtEdgeFinder::kMaximumTolerance);
}

// The trip to a tool and back leaves only numbers that MeasureTools::number() gives, whatever
// number came in.
QVariant toMeasureTool(const QVariant &value)
{
    return MeasureTools::number(MeasureTools::fromNumber(value.toInt()));
}

QVector<QtSettingsTable::Key> makeKeys()
{
    using Kind = QtSettingsTable::Kind;
    using InUse = QtSettingsTable::InUse;
    using Table = QtSettingsTable;
    // A row must stand at the position that its Setting has as a number, or key() returns another
    // setting's row. The name is what the file holds: once it is renamed, load() no longer finds
    // the stored value and takes the default. Defaults are functions, so each is made when asked
    // for; QFont(), for one, then follows the application font of that moment.
    return {
        {QStringLiteral("m_bIndicator"), Setting::Indicator, Kind::Bool,
         [] { return QVariant(Table::kDefaultIndicator); }},
        {QStringLiteral("m_bStayOnTop"), Setting::StayOnTop, Kind::Bool,
         [] { return QVariant(Table::kDefaultStayOnTop); }},
        {QStringLiteral("m_bVerticalUp"), Setting::VerticalUp, Kind::Bool,
         [] { return QVariant(Table::kDefaultVerticalUp); }},
        {QStringLiteral("m_cBackground1"), Setting::Background1, Kind::Colour,
         [] { return QVariant(Table::defaultBackground1()); }},
        {QStringLiteral("m_cBackground2"), Setting::Background2, Kind::Colour,
         [] { return QVariant(Table::defaultBackground2()); }},
        {QStringLiteral("m_cText"), Setting::TextColor, Kind::Colour,
         [] { return QVariant(Table::defaultText()); }},
        {QStringLiteral("m_eMetric"), Setting::Metric, Kind::Int,
         [] { return QVariant(int(Table::kDefaultMetric)); }},
        {QStringLiteral("m_fontText"), Setting::TextFont, Kind::Font,
         [] { return QVariant(QFont()); }},
        {QStringLiteral("m_rOpacity"), Setting::Opacity, Kind::Opacity,
         [] { return QVariant(Table::kDefaultOpacity); }},
        {QStringLiteral("m_bShowPixels"), Setting::ShowPixels, Kind::Bool,
         [] { return QVariant(Table::kDefaultShowPixels); }, InUse::OnceOn},
        {QStringLiteral("m_bSnapToEdges"), Setting::SnapToEdges, Kind::Bool,
         [] { return QVariant(Table::kDefaultSnapToEdges); }, InUse::OnceOn},
        // A hand-edited tolerance out of range reads as the nearest allowed one.
        {QStringLiteral("m_nEdgeTolerance"), Setting::EdgeTolerance, Kind::Int,
         [] { return QVariant(Table::kDefaultEdgeTolerance); }, InUse::OffDefault, toTolerance},
        {QStringLiteral("m_bPixelsAt100"), Setting::PixelsAt100, Kind::Bool,
         [] { return QVariant(Table::kDefaultPixelsAt100); }, InUse::OnceOn},
        {QStringLiteral("m_bLoupe"), Setting::Loupe, Kind::Bool,
         [] { return QVariant(Table::kDefaultLoupe); }, InUse::OnceOn},
        // In a section of its own: the measuring layer's. A tool stored
        // before stays stored, even when the user comes back to the default.
        {QStringLiteral("Measure/m_eTool"), Setting::MeasureTool, Kind::Int,
         [] { return QVariant(MeasureTools::number(Table::kDefaultMeasureTool)); },
         InUse::OnceChanged, toMeasureTool},
        // Written once the user has chosen another language than the
        // desktop's.
        {QStringLiteral("m_strLanguage"), Setting::Language, Kind::Text,
         [] { return QVariant(Table::defaultLanguage()); }, InUse::OffDefault},
    };
}

} // namespace

QColor QtSettingsTable::defaultBackground1()
{
    return QColor(Qt::yellow);
}

QColor QtSettingsTable::defaultBackground2()
{
    // Yellow already has full brightness, so the toolkit takes the excess of 150 percent off the
    // saturation: about half of it remains, which gives a pale yellow.
    return QColor(Qt::yellow).lighter(kBackground2Lighter);
}

QColor QtSettingsTable::defaultText()
{
    return QColor(Qt::black);
}

// The translators' choice that follows the desktop (QtTranslators::kSystem).
QString QtSettingsTable::defaultLanguage()
{
    return QStringLiteral("System");
}

// Built at the first call and not changed afterwards, so the pointers from find() and the
// references from key() stay valid.
const QVector<QtSettingsTable::Key> &QtSettingsTable::keys()
{
    static const QVector<Key> vKeys = makeKeys();
    return vKeys;
}

// The name must match exactly, section included, as in "Measure/m_eTool"; an unknown one gives
// nullptr.
const QtSettingsTable::Key *QtSettingsTable::find(const QString &strName)
{
    for (const Key &key : keys()) {
        if (key.strName == strName)
            return &key;
    }
    return nullptr;
}

const QtSettingsTable::Key &QtSettingsTable::key(Setting eSetting)
{
    return keys().at(int(eSetting));
}

// Brings a typed value to the setting's kind and then within its limits. Unlike fromText() it has
// no fallback to the default.
QVariant QtSettingsTable::toKind(const Key &key, const QVariant &value)
{
    QVariant kind;
    switch (key.eKind) {
    case Kind::Bool:
        kind = value.toBool();
        break;
    case Kind::Int:
        kind = value.toInt();
        break;
    case Kind::Opacity:
        kind = value.toDouble();
        break;
    case Kind::Colour:
        kind = value.value<QColor>();
        break;
    case Kind::Font:
        kind = value.value<QFont>();
        break;
    case Kind::Text:
        kind = value.toString();
        break;
    }
    return key.fnNormalise ? key.fnNormalise(kind) : kind;
}

// The default steps in where a conversion returns an invalid QVariant. A number that does not
// parse is no such case: toInt() gives a valid 0. fnNormalise is not applied here but in toKind().
QVariant QtSettingsTable::fromText(const Key &key, const QVariant &text)
{
    QVariant value;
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
    return value.isValid() ? value : key.fnDefault();
}

QVariant QtSettingsTable::toText(const Key &key, const QVariant &value)
{
    switch (key.eKind) {
    case Kind::Colour:
        // name() leaves out the alpha channel, so a translucent colour is stored as an opaque one.
        return value.value<QColor>().name();
    case Kind::Font:
        return value.value<QFont>().toString();
    case Kind::Bool:
    case Kind::Int:
    case Kind::Opacity:
    case Kind::Text:
        break;
    }
    return value;
}

void QtSettingsTable::load(QtSettings &settings, const QSettings &file)
{
    // A missing key reads as its default's text, so that it converts the
    // same way as one that the file holds.
    for (const Key &key : keys()) {
        const QVariant text = file.value(key.strName, toText(key, key.fnDefault()));
        settings.setVariant(key.eSetting, fromText(key, text));
    }
}

// Through the default's text, as load() reads a missing key: the settings
// then hold what a first start holds (a colour as its #rrggbb name, say).
void QtSettingsTable::reset(QtSettings &settings)
{
    for (const Key &key : keys())
        settings.setVariant(key.eSetting, fromText(key, toText(key, key.fnDefault())));
}

// A setting not in use is left out of the map, and merge() takes a key that has gone missing since
// loading as one to remove.
QVariantMap QtSettingsTable::texts(const QtSettings &settings)
{
    QVariantMap mapTexts;
    for (const Key &key : keys()) {
        if (settings.inUse(key.eSetting))
            mapTexts.insert(key.strName, toText(key, settings.variant(key.eSetting)));
    }
    return mapTexts;
}

// Both maps must hold values in the form that texts() gives, or equal settings would compare as
// changed. With A=1 and B=2 loaded and A=1 and C=3 current, C is written, B is removed, and A
// keeps whatever the file holds now, even a 5 that another copy saved.
void QtSettingsTable::merge(QSettings &settings, const QVariantMap &mapLoaded,
                            const QVariantMap &mapCurrent)
{
    for (auto it = mapCurrent.cbegin(); it != mapCurrent.cend(); ++it) {
        const QVariant loaded = mapLoaded.value(it.key());
        // value() gives an invalid QVariant for a key that was not there at loading, so a setting
        // that has come into use since counts as changed.
        const bool bChanged = !loaded.isValid() || loaded != it.value();
        if (bChanged) {
            settings.setValue(it.key(), it.value());
            continue;
        }
        // Unchanged: what another copy saved, or what this one found, stays.
        if (!settings.contains(it.key()))
            settings.setValue(it.key(), it.value());
    }
    // A key that was not loaded is not touched here, so keys in the file that this program does
    // not know survive a save.
    for (auto it = mapLoaded.cbegin(); it != mapLoaded.cend(); ++it) {
        if (!mapCurrent.contains(it.key()))
            settings.remove(it.key());
    }
}
