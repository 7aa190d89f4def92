/*
 * Loads window places from two settings sections, tracks the current ones in memory and writes
 * back only what differs from the start. For the main window, setStart() fixes the reference and
 * setPlace() moves the current place away from it; for the further rulers, the loaded list is the
 * reference. load() therefore belongs before setFurtherRulers(), whose list it would overwrite.
 */
#include "settings/QtRulerPlaceStore.h"

#include <QMap>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>

namespace {

// The first further ruler is the program's second.
constexpr int kFirstFurther = 2;

} // namespace

const QString QtRulerPlaceStore::kGroup = QStringLiteral("Placement");
// Screens are named after their outputs ("eDP-1", "HDMI-1", "____.__DISPLAY1")
// and monitors, never so.
const QString QtRulerPlaceStore::kKeyLastScreen = QStringLiteral("LastScreen");

const QString QtRulerPlaceStore::kGroupFurther = QStringLiteral("MoreRulers");
const QString QtRulerPlaceStore::kKeyFurther = QStringLiteral("Ruler");

QtRulerPlaceStore::QtRulerPlaceStore(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("QtRulerPlaceStore"));
}

QtRulerPlaceStore::~QtRulerPlaceStore() = default;

// The current place is set as well, so isChanged() is false until setPlace() reports another.
void QtRulerPlaceStore::setStart(const QString &strScreenId, const QtRulerPlace &place)
{
    m_strStartScreen = strScreenId;
    m_placeStart = place;
    setPlace(strScreenId, place);
}

void QtRulerPlaceStore::setPlace(const QString &strScreenId, const QtRulerPlace &place)
{
    m_strScreen = strScreenId;
    m_place = place;
}

// Without a screen name or a valid place there is nothing to write, so save() leaves the section
// alone.
bool QtRulerPlaceStore::isChanged() const
{
    return !m_strScreen.isEmpty() && m_place.isValid() &&
           (m_strScreen != m_strStartScreen || m_place != m_placeStart);
}

void QtRulerPlaceStore::load(QSettings &settings)
{
    settings.beginGroup(kGroup);
    const QStringList listKeys = settings.childKeys();
    for (const QString &strKey : listKeys) {
        if (strKey == kKeyLastScreen)
            continue;
        const QtRulerPlace place = QtRulerPlace::fromText(settings.value(strKey).toString());
        if (place.isValid())
            m_mapPlaces.insert(strKey, place);
    }
    m_strLastScreen = settings.value(kKeyLastScreen).toString();
    // The group must be closed first, as loadFurther() opens its own and groups nest.
    settings.endGroup();
    loadFurther(settings);
}

// In the order of their numbers, which need not follow one another (a key
// edited by hand).
void QtRulerPlaceStore::loadFurther(QSettings &settings)
{
    static const QRegularExpression s_blanks(QStringLiteral("\\s+"));
    settings.beginGroup(kGroupFurther);
    QMap<int, Further> mapFurther;
    const QStringList listKeys = settings.childKeys();
    for (const QString &strKey : listKeys) {
        bool bNumber = false;
        // "Ruler3" gives 3; "Ruler" and "RulerX" fail the conversion, and "Ruler1" falls below
        // kFirstFurther.
        const int nRuler =
            strKey.startsWith(kKeyFurther) ? strKey.mid(kKeyFurther.size()).toInt(&bNumber) : 0;
        if (!bNumber || nRuler < kFirstFurther)
            continue;
        QStringList listFields =
            settings.value(strKey).toString().trimmed().split(s_blanks, Qt::SkipEmptyParts);
        if (listFields.isEmpty())
            continue;
        // The first field is the screen, so its name must hold no blanks; the rest is joined again
        // as the place's text.
        const QString strScreen = listFields.takeFirst();
        const QtRulerPlace place = QtRulerPlace::fromText(listFields.join(QLatin1Char(' ')));
        if (place.isValid())
            mapFurther.insert(nRuler, {strScreen, place});
    }
    settings.endGroup();
    m_vFurtherLoaded = mapFurther.values().toVector();
    m_vFurther = m_vFurtherLoaded;
}

void QtRulerPlaceStore::save(QSettings &settings) const
{
    saveFurther(settings);
    if (!isChanged())
        return;
    settings.beginGroup(kGroup);
    settings.setValue(m_strScreen, m_place.toText());
    settings.setValue(kKeyLastScreen, m_strScreen);
    settings.endGroup();
}

void QtRulerPlaceStore::saveFurther(QSettings &settings) const
{
    if (m_vFurther == m_vFurtherLoaded)
        return;
    // Removing the whole section keeps keys of closed rulers from surviving. Numbers are then
    // given afresh: rulers loaded as 2 and 5, with one more added, are saved as 2, 3 and 4.
    settings.remove(kGroupFurther);
    settings.beginGroup(kGroupFurther);
    for (int i = 0; i < m_vFurther.size(); ++i) {
        const Further &further = m_vFurther.at(i);
        settings.setValue(kKeyFurther + QString::number(kFirstFurther + i),
                          further.strScreen + QLatin1Char(' ') + further.place.toText());
    }
    settings.endGroup();
}
