/*
 * Holds calibration factors by screen id in memory and moves them to and from a settings group.
 * Keys that are set or reset are noted in a set, and saving touches those keys alone. Carrying a
 * factor over copies it without noting the key, so it needs the factors loaded first and leaves
 * the file as it was.
 */
#include "settings/QtCalibrationStore.h"

#include "base/QtCalibration.h"

#include <QSettings>

namespace {

// Enough digits that a factor reads back as the same scale.
constexpr int kFactorDigits = 10;

} // namespace

const QString QtCalibrationStore::kGroup = QStringLiteral("Calibration");

QtCalibrationStore::QtCalibrationStore(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("QtCalibrationStore"));
}

QtCalibrationStore::~QtCalibrationStore() = default;

bool QtCalibrationStore::contains(const QString &strScreenId) const
{
    return m_mapFactor.contains(strScreenId);
}

double QtCalibrationStore::factor(const QString &strScreenId) const
{
    return m_mapFactor.value(strScreenId, 1.0);
}

void QtCalibrationStore::setFactor(const QString &strScreenId, double rFactor)
{
    if (strScreenId.isEmpty() || !QtCalibration::isValidFactor(rFactor))
        return;
    m_mapFactor.insert(strScreenId, rFactor);
    m_setChanged.insert(strScreenId);
    emit factorChanged(strScreenId);
}

void QtCalibrationStore::reset(const QString &strScreenId)
{
    // Done before the early return, so that the previous key goes even when the screen has no
    // factor of its own; take() also ends the link. With 1.05 carried over from A to B, resetting
    // B marks both, and the next save removes both keys.
    const QString strPreviousId = m_mapPrevious.take(strScreenId);
    if (m_mapFactor.remove(strPreviousId))
        m_setChanged.insert(strPreviousId);
    if (!m_mapFactor.remove(strScreenId))
        return;
    m_setChanged.insert(strScreenId);
    emit factorChanged(strScreenId);
}

void QtCalibrationStore::carryOver(const QString &strPreviousId, const QString &strScreenId)
{
    if (strPreviousId.isEmpty() || strPreviousId == strScreenId)
        return;
    // Known also where the screen has a factor of its own: a reset must not
    // leave the previous one to be carried over at the next start.
    m_mapPrevious.insert(strScreenId, strPreviousId);
    // Neither marked as changed nor signalled; a factor the screen already has wins.
    if (!m_mapFactor.contains(strScreenId) && m_mapFactor.contains(strPreviousId))
        m_mapFactor.insert(strScreenId, m_mapFactor.value(strPreviousId));
}

void QtCalibrationStore::load(QSettings &settings)
{
    settings.beginGroup(kGroup);
    const QStringList listKeys = settings.childKeys();
    for (const QString &strKey : listKeys) {
        bool bOk = false;
        const double rFactor = settings.value(strKey).toString().toDouble(&bOk);
        if (bOk && QtCalibration::isValidFactor(rFactor))
            m_mapFactor.insert(strKey, rFactor);
    }
    settings.endGroup();
}

void QtCalibrationStore::save(QSettings &settings) const
{
    if (m_setChanged.isEmpty())
        return;
    settings.beginGroup(kGroup);
    for (const QString &strKey : m_setChanged) {
        // A changed key without a factor is one that was reset.
        if (m_mapFactor.contains(strKey))
            settings.setValue(strKey,
                              QString::number(m_mapFactor.value(strKey), 'g', kFactorDigits));
        else
            settings.remove(strKey);
    }
    settings.endGroup();
}
