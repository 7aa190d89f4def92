#include "settings/QtRulerPlaceStore.h"

#include <QSettings>
#include <QStringList>

const QString QtRulerPlaceStore::kGroup = QStringLiteral("Placement");
// Screens are named after their outputs ("eDP-1", "HDMI-1", "____.__DISPLAY1")
// and monitors, never so.
const QString QtRulerPlaceStore::kKeyLastScreen = QStringLiteral("LastScreen");

QtRulerPlaceStore::QtRulerPlaceStore(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("QtRulerPlaceStore"));
}

QtRulerPlaceStore::~QtRulerPlaceStore() = default;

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
    settings.endGroup();
}

void QtRulerPlaceStore::save(QSettings &settings) const
{
    if (!isChanged())
        return;
    settings.beginGroup(kGroup);
    settings.setValue(m_strScreen, m_place.toText());
    settings.setValue(kKeyLastScreen, m_strScreen);
    settings.endGroup();
}
