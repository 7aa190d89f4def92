/*
 * Holds one custom scale and whether it is selected, and signals when setting, selecting or
 * clearing changes either. Loading replaces both without a signal, and saving writes nothing
 * unless a change was noted.
 */
#include "settings/QtCustomScaleStore.h"

#include <QSettings>

const QString QtCustomScaleStore::kKeySelected = QStringLiteral("m_bSelected");

QtCustomScaleStore::QtCustomScaleStore(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("QtCustomScaleStore"));
}

QtCustomScaleStore::~QtCustomScaleStore() = default;

void QtCustomScaleStore::setScale(const QtCustomScale &scale)
{
    // The present scale set again still counts while it is not selected, since setting a scale
    // also selects it.
    if (!scale.isValid() || (scale == m_scale && m_bSelected))
        return;
    m_scale = scale;
    m_bSelected = true;
    m_bChanged = true;
    emit scaleChanged();
}

void QtCustomScaleStore::setSelected(bool bSelected)
{
    // Selected implies a valid scale: without one, a request to select is treated as a request to
    // deselect.
    const bool bPossible = bSelected && m_scale.isValid();
    if (bPossible == m_bSelected)
        return;
    m_bSelected = bPossible;
    m_bChanged = true;
    emit scaleChanged();
}

void QtCustomScaleStore::clear()
{
    if (!m_scale.isValid())
        return;
    m_scale = QtCustomScale();
    m_bSelected = false;
    m_bChanged = true;
    emit scaleChanged();
}

void QtCustomScaleStore::load(QSettings &settings)
{
    m_scale = QtCustomScale::load(settings);
    const QString strSelected = QtCustomScale::kGroup + QLatin1Char('/') + kKeySelected;
    m_bSelected = m_scale.isValid() && settings.value(strSelected).toBool();
}

void QtCustomScaleStore::save(QSettings &settings) const
{
    if (!m_bChanged)
        return;
    m_scale.save(settings);
    if (m_scale.isValid())
        settings.setValue(QtCustomScale::kGroup + QLatin1Char('/') + kKeySelected, m_bSelected);
}
