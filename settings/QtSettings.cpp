/*
 * Keeps each setting's value and in-use flag in two vectors indexed by the Setting number. Typed
 * access from the header ends in variant() and setVariant(), which convert through the key table,
 * so that values are compared in one form. The three section stores are child objects and are
 * destroyed with this one.
 */
#include "settings/QtSettings.h"

#include "settings/QtCalibrationStore.h"
#include "settings/QtCustomScaleStore.h"
#include "settings/QtRulerPlaceStore.h"
#include "settings/QtSettingsTable.h"

QtSettings::QtSettings(QObject *parent)
    : QObject(parent), m_vValues(QtSettingsTable::keys().size()),
      m_vInUse(QtSettingsTable::keys().size(), false), m_pCalibration(new QtCalibrationStore(this)),
      m_pCustomScale(new QtCustomScaleStore(this)), m_pPlaceStore(new QtRulerPlaceStore(this))
{
    setObjectName(QStringLiteral("QtSettings"));
    // Signal spies and queued connections carry the key.
    qRegisterMetaType<Setting>();
    for (const QtSettingsTable::Key &key : QtSettingsTable::keys()) {
        // The table lists its rows in the order of the settings.
        Q_ASSERT(&QtSettingsTable::key(key.eSetting) == &key);
        // Defaults pass through toKind() as later values do, so setting a default again compares
        // equal.
        m_vValues[int(key.eSetting)] = QtSettingsTable::toKind(key, key.fnDefault());
        m_vInUse[int(key.eSetting)] = key.eInUse == QtSettingsTable::InUse::Always;
    }
}

QtSettings::~QtSettings() = default;

QVariant QtSettings::variant(Setting eSetting) const
{
    return m_vValues.at(int(eSetting));
}

void QtSettings::setVariant(Setting eSetting, const QVariant &value)
{
    const QtSettingsTable::Key &key = QtSettingsTable::key(eSetting);
    const QVariant kind = QtSettingsTable::toKind(key, value);
    QVariant &stored = m_vValues[int(eSetting)];
    const bool bChanged = kind != stored;
    bool &bInUse = m_vInUse[int(eSetting)];
    // The flag is settled before the early return, because a value equal to the stored one can
    // still mark a key. It is only ever raised here: an OnceOn key switched on and off again stays
    // in use.
    switch (key.eInUse) {
    case QtSettingsTable::InUse::Always:
        break;
    case QtSettingsTable::InUse::OnceOn:
        bInUse = bInUse || kind.toBool();
        break;
    case QtSettingsTable::InUse::OffDefault:
        bInUse = bInUse || kind != QtSettingsTable::toKind(key, key.fnDefault());
        break;
    case QtSettingsTable::InUse::OnceChanged:
        bInUse = bInUse || bChanged;
        break;
    }
    if (!bChanged)
        return;
    // Stored before the signal, so a directly connected slot reads the new value.
    stored = kind;
    emit changed(eSetting);
}

bool QtSettings::inUse(Setting eSetting) const
{
    return m_vInUse.at(int(eSetting));
}

void QtSettings::resetToDefaults()
{
    QtSettingsTable::reset(*this);
}
