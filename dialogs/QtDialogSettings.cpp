/*
 * Builds a form whose controls start from the stored settings and write each change straight back.
 * Colours, font and the check boxes other than stay-on-top then ask the parent widget for a
 * repaint; unit, opacity and edge tolerance write the value alone. The calibration label works the
 * other way round: signals from the calibration store and the ruler refill it, so a new factor
 * shows while this dialog is open. The unit box has to be built before the custom scale row, which
 * receives a pointer to it.
 */
#include "dialogs/QtDialogSettings.h"

#include "base/Metric.h"
#include "base/QtCalibration.h"
#include "base/QtEdgeFinder.h"
#include "dialogs/QtCustomScaleRow.h"
#include "dialogs/QtDialogCalibration.h"
#include "dialogs/QtLanguageRow.h"
#include "dialogs/QtPushButtonColor.h"
#include "dialogs/QtPushButtonFont.h"
#include "ruler/QtRuler.h"
#include "settings/QtCalibrationStore.h"
#include "settings/QtSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>

namespace {

constexpr int kOpacityMinimum = 10;
constexpr int kOpacityMaximum = 100;
constexpr qreal kOpacityPerStep = 0.01;

// The slider step nearest to an opacity; values outside the slider's range
// show at its nearest end.
int opacityStep(qreal rOpacity)
{
    // Clamped before rounding: 0.456 gives 45.6 and so step 46, 0.05 gives 5 and is raised to 10,
    // and 1.5 gives 150 and is cut to 100.
    const qreal rSteps =
        qBound<qreal>(kOpacityMinimum, rOpacity / kOpacityPerStep, kOpacityMaximum);
    return qRound(rSteps);
}

} // namespace

// The parent is kept a second time as m_pWidget, the target of repaints and the source of the
// screen's metrics. It may be null or something other than a ruler; the methods that use it check
// for that.
QtDialogSettings::QtDialogSettings(QtSettings *pSettings, QWidget *parent)
    : QtDialog(parent), m_pSettings(pSettings), m_pWidget(parent)
{
    setObjectName(QStringLiteral("QtDialogSettings"));
    QGroupBox *pGroupBox = createGroupBox();

    auto *pLayout = new QFormLayout(this);
    // The dialog keeps to its size hint, so it grows or shrinks with its rows and the user cannot
    // resize it.
    pLayout->setSizeConstraint(QLayout::SetFixedSize);
    pLayout->addRow(pGroupBox);
    pLayout->addRow(createButtonBox());
}

QtDialogSettings::~QtDialogSettings() = default;

QGroupBox *QtDialogSettings::createGroupBox()
{
    auto *pGroupBox = new QGroupBox(tr("Settings"), this);
    auto *pLayout = new QFormLayout(pGroupBox);
    pLayout->addRow(tr("Background1:"), createColorButton(pGroupBox, Settings::kBackground1));
    pLayout->addRow(tr("Background2:"), createColorButton(pGroupBox, Settings::kBackground2));
    pLayout->addRow(tr("Text:"), createColorButton(pGroupBox, Settings::kTextColor));
    pLayout->addRow(tr("Font:"), createFontButton(pGroupBox));
    pLayout->addRow(tr("Metrical unit:"), createMetricComboBox(pGroupBox));
    pLayout->addRow(tr("Opacity:"), createOpacitySlider(pGroupBox));
    // Check boxes are created as children of the dialog; adding them to this layout moves them
    // into the group box.
    pLayout->addRow(
        createCheckBox(QStringLiteral("indicator"), tr("Indicator"), Settings::kIndicator, true));
    pLayout->addRow(createCheckBox(QStringLiteral("showPixels"),
                                   tr("Show pixels beside the reading"), Settings::kShowPixels,
                                   true));
    pLayout->addRow(createCheckBox(QStringLiteral("stayOnTop"), tr("Stay on top"),
                                   Settings::kStayOnTop, false));
    pLayout->addRow(createCheckBox(QStringLiteral("verticalUp"),
                                   tr("Ruler increases towards top when vertical"),
                                   Settings::kVerticalUp, true));
    pLayout->addRow(tr("Calibration:"), createCalibrationRow(pGroupBox));
    // Decided once, while the dialog is built. The row takes m_pMetric, which
    // createMetricComboBox() has set above, so the unit row must stay ahead of this one.
    if (QtCustomScaleRow::hasScale(m_pSettings->customScale()))
        pLayout->addRow(tr("Scale:"), new QtCustomScaleRow(m_pSettings, m_pMetric, pGroupBox));
    pLayout->addRow(createCheckBox(QStringLiteral("pixelsAt100"),
                                   tr("Count pixels at 100 % scaling"), Settings::kPixelsAt100,
                                   true));
    pLayout->addRow(tr("Edge tolerance:"), createEdgeToleranceSpinBox(pGroupBox));
    pLayout->addRow(tr("Language:"), new QtLanguageRow(m_pSettings, pGroupBox));
    return pGroupBox;
}

QtPushButtonColor *QtDialogSettings::createColorButton(QGroupBox *pGroupBox,
                                                       QtSettingKey<QColor> key)
{
    auto *pButton = new QtPushButtonColor(m_pSettings->value(key), pGroupBox);
    // The key is captured by value because the lambda outlives this call.
    connect(pButton, &QtPushButtonColor::colorChanged, this, [this, key](const QColor &c) {
        m_pSettings->setValue(key, c);
        repaintWidget();
    });
    return pButton;
}

QtPushButtonFont *QtDialogSettings::createFontButton(QGroupBox *pGroupBox)
{
    auto *pButton = new QtPushButtonFont(m_pSettings->value(Settings::kTextFont), pGroupBox);
    connect(pButton, &QtPushButtonFont::fontChanged, this, [this](const QFont &font) {
        m_pSettings->setValue(Settings::kTextFont, font);
        repaintWidget();
    });
    return pButton;
}

QComboBox *QtDialogSettings::createMetricComboBox(QGroupBox *pGroupBox)
{
    auto *pComboBox = new QComboBox(pGroupBox);
    pComboBox->addItems(MetricNames::names());
    // A unit out of range measures in centimetres, so the box says so; the
    // model keeps its value until the user picks a unit.
    pComboBox->setCurrentIndex(MetricNames::effective(m_pSettings->value(Settings::kMetric)));
    // The custom scale's unit, when there is one, joins the list later.
    m_pMetric = pComboBox;
    connect(pComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int nIndex) {
                // The custom scale gets the index first; only when choose() declines it is the
                // index stored as a Metric. The names in the box must therefore stand in the order
                // of Metric's values.
                if (!QtCustomScaleRow::choose(m_pSettings->customScale(), nIndex))
                    m_pSettings->setValue(Settings::kMetric, Metric(nIndex));
            });
    return pComboBox;
}

QSlider *QtDialogSettings::createOpacitySlider(QGroupBox *pGroupBox)
{
    auto *pSlider = new QSlider(Qt::Horizontal, pGroupBox);
    // The range comes before the value: a slider starts with 0 to 99 and would cut a full opacity
    // of 100 to 99.
    pSlider->setRange(kOpacityMinimum, kOpacityMaximum);
    pSlider->setValue(opacityStep(m_pSettings->value(Settings::kOpacity)));
    // Connected last, so a stored 0.05 shows as step 10 yet stays 0.05 until the slider moves.
    // Step 45 is written as 0.45.
    connect(pSlider, &QSlider::valueChanged, this, [this](int nValue) {
        m_pSettings->setValue(Settings::kOpacity, nValue * kOpacityPerStep);
    });
    return pSlider;
}

// The scale's calibration on the ruler's screen, and the way to change it.
QWidget *QtDialogSettings::createCalibrationRow(QGroupBox *pGroupBox)
{
    auto *pRow = new QWidget(pGroupBox);
    auto *pLayout = new QHBoxLayout(pRow);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pCalibration = new QLabel(pRow);
    m_pCalibration->setObjectName(QStringLiteral("calibration"));
    m_pCalibration->setWordWrap(true);
    auto *pButton = new QPushButton(tr("Calibrate..."), pRow);
    pButton->setObjectName(QStringLiteral("calibrate"));
    pLayout->addWidget(m_pCalibration);
    pLayout->addStretch();
    pLayout->addWidget(pButton);
    // Focus given to the row as a whole goes on to its button.
    pRow->setFocusProxy(pButton);
    // The label must exist by now: showCalibration() writes to it without a check, here and from
    // the signals connected below.
    showCalibration();
    connect(m_pSettings->calibration(), &QtCalibrationStore::factorChanged, this,
            &QtDialogSettings::showCalibration);
    // Under a parent that is not a ruler, only the store's signal refreshes the label.
    if (auto *pRuler = qobject_cast<QtRuler *>(m_pWidget))
        connect(pRuler, &QtRuler::screenMetricsChanged, this, &QtDialogSettings::showCalibration);
    connect(pButton, &QPushButton::clicked, this, [this] {
        // Without a parent the dialog itself stands in as the widget whose screen is calibrated.
        QtDialogCalibration::run(m_pWidget ? m_pWidget : this, m_pSettings->calibration());
    });
    return pRow;
}

// Uses the ruler's own metrics when there is one, since the dialog may lie on another screen;
// otherwise those of the dialog's screen. The text depends on the factor and on whether the store
// has an entry for that screen's id.
void QtDialogSettings::showCalibration()
{
    const auto *pRuler = qobject_cast<const QtRuler *>(m_pWidget);
    const QtScreenMetrics metrics =
        pRuler ? pRuler->screenMetrics() : QtScreenMetrics::of(screen());
    const QtCalibrationStore *pStore = m_pSettings->calibration();
    m_pCalibration->setText(
        QtCalibration(metrics.dpiX())
            .state(pStore->factor(metrics.id()), pStore->contains(metrics.id())));
}

// The colour difference between neighbouring pixels that makes an edge for
// snapping and gaps.
QSpinBox *QtDialogSettings::createEdgeToleranceSpinBox(QGroupBox *pGroupBox)
{
    auto *pSpinBox = new QSpinBox(pGroupBox);
    pSpinBox->setObjectName(QStringLiteral("edgeTolerance"));
    // Set before the value, which a spin box clamps to the range in force at that moment.
    pSpinBox->setRange(QtEdgeFinder::kMinimumTolerance, QtEdgeFinder::kMaximumTolerance);
    pSpinBox->setValue(m_pSettings->value(Settings::kEdgeTolerance));
    connect(pSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this](int nValue) { m_pSettings->setValue(Settings::kEdgeTolerance, nValue); });
    return pSpinBox;
}

QCheckBox *QtDialogSettings::createCheckBox(const QString &strName, const QString &strText,
                                            QtSettingKey<bool> key, bool bRepaint)
{
    auto *pCheckBox = new QCheckBox(strText, this);
    pCheckBox->setObjectName(strName);
    pCheckBox->setChecked(m_pSettings->value(key));
    // clicked comes from the user's action and not from setChecked(), so ticking the box in code
    // stores nothing.
    connect(pCheckBox, &QCheckBox::clicked, this, [this, key, bRepaint](bool bState) {
        m_pSettings->setValue(key, bState);
        if (bRepaint)
            repaintWidget();
    });
    return pCheckBox;
}

QDialogButtonBox *QtDialogSettings::createButtonBox()
{
    auto *pButtonBox = new QDialogButtonBox(Qt::Horizontal, this);
    QPushButton *pClose = pButtonBox->addButton(QDialogButtonBox::Close);
    pClose->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogCloseButton));
    // The button's own click closes the dialog; the box's accepted and rejected signals are left
    // unconnected.
    connect(pClose, &QPushButton::clicked, this, &QWidget::close);
    return pButtonBox;
}

void QtDialogSettings::repaintWidget()
{
    // update() only schedules the painting, so several changes in a row can end in one repaint.
    if (m_pWidget)
        m_pWidget->update();
}
