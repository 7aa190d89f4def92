/*
 * Adds the custom unit to a unit list that belongs to the caller and shows its scale in a row with
 * a button to clear it. The constructor, choose() and clear() all find the entry through
 * customIndex(), so the list must hold just the built-in units when the row is created.
 */
#include "dialogs/QtCustomScaleRow.h"

#include "base/Metric.h"
#include "ruler/QtRulerUnit.h"
#include "settings/QtCustomScaleStore.h"
#include "settings/QtSettings.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// The custom unit follows the three units in the list.
int customIndex()
{
    return MetricNames::names().size();
}

} // namespace

QtCustomScaleRow::QtCustomScaleRow(QtSettings *pSettings, QComboBox *pUnits, QWidget *parent)
    : QWidget(parent), m_pSettings(pSettings), m_pUnits(pUnits)
{
    setObjectName(QStringLiteral("QtCustomScaleRow"));
    const QtCustomScale scale = m_pSettings->customScale()->scale();
    m_pUnits->addItem(QtRulerUnit::customLabel(scale));
    // Only after the entry was added, since the index does not exist before.
    if (m_pSettings->customScale()->isSelected())
        m_pUnits->setCurrentIndex(customIndex());

    auto *pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    // "1:25000", as the ratio is typed, not "1:25,000".
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    m_pScale = new QLabel(scale.describe(locale), this);
    m_pScale->setObjectName(QStringLiteral("customScale"));
    m_pClear = new QPushButton(tr("Clear scale"), this);
    m_pClear->setObjectName(QStringLiteral("clearScale"));
    pLayout->addWidget(m_pScale);
    pLayout->addStretch();
    pLayout->addWidget(m_pClear);
    setFocusProxy(m_pClear);
    connect(m_pClear, &QPushButton::clicked, this, &QtCustomScaleRow::clear);
}

QtCustomScaleRow::~QtCustomScaleRow() = default;

bool QtCustomScaleRow::hasScale(const QtCustomScaleStore *pStore)
{
    return pStore->scale().isValid();
}

bool QtCustomScaleRow::choose(QtCustomScaleStore *pStore, int nIndex)
{
    const bool bCustom = nIndex == customIndex();
    // Called for the other units too, which ends the custom unit's selection but leaves its scale
    // stored.
    pStore->setSelected(bCustom);
    return bCustom;
}

// The list then shows the unit the ruler reads in, without announcing it as
// a choice.
void QtCustomScaleRow::clear()
{
    m_pSettings->customScale()->clear();
    {
        // Removing the current entry and setting another would both emit the list's change signal.
        const QSignalBlocker blocker(m_pUnits);
        m_pUnits->removeItem(customIndex());
        m_pUnits->setCurrentIndex(MetricNames::effective(m_pSettings->value(Settings::kMetric)));
    }
    m_pScale->setText(tr("no scale"));
    // The entry is gone, so a second clearing would have nothing to remove.
    m_pClear->setEnabled(false);
}
