#include "dialogs/QtDialogSettings.h"

#include "app/QtApplication.h"
#include "app/QtCalibrationStore.h"
#include "dialogs/QtCustomScaleRow.h"
#include "dialogs/QtDialogCalibration.h"
#include "dialogs/QtLanguageRow.h"
#include "dialogs/QtPushButtonColor.h"
#include "dialogs/QtPushButtonFont.h"
#include "ruler/Metric.h"
#include "ruler/QtCalibration.h"
#include "ruler/QtEdgeFinder.h"
#include "ruler/QtRuler.h"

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
    const qreal rSteps =
        qBound<qreal>(kOpacityMinimum, rOpacity / kOpacityPerStep, kOpacityMaximum);
    return qRound(rSteps);
}

} // namespace

QtDialogSettings::QtDialogSettings(QWidget *parent) : QtDialog(parent), m_pWidget(parent)
{
    setObjectName(QStringLiteral("QtDialogSettings"));
    QGroupBox *pGroupBox = createGroupBox();

    auto *pLayout = new QFormLayout(this);
    pLayout->setSizeConstraint(QLayout::SetFixedSize);
    pLayout->addRow(pGroupBox);
    pLayout->addRow(createButtonBox());
}

QtDialogSettings::~QtDialogSettings() = default;

QGroupBox *QtDialogSettings::createGroupBox()
{
    QtApplication *pApp = QtApplication::instance();
    auto *pGroupBox = new QGroupBox(tr("Settings"), this);
    auto *pLayout = new QFormLayout(pGroupBox);
    pLayout->addRow(tr("Background1:"), createColorButton(pGroupBox, pApp->background1(),
                                                          &QtApplication::setBackground1));
    pLayout->addRow(tr("Background2:"), createColorButton(pGroupBox, pApp->background2(),
                                                          &QtApplication::setBackground2));
    pLayout->addRow(tr("Text:"),
                    createColorButton(pGroupBox, pApp->textColor(), &QtApplication::setTextColor));
    pLayout->addRow(tr("Font:"), createFontButton(pGroupBox));
    pLayout->addRow(tr("Metrical unit:"), createMetricComboBox(pGroupBox));
    pLayout->addRow(tr("Opacity:"), createOpacitySlider(pGroupBox));
    pLayout->addRow(createCheckBox(QStringLiteral("indicator"), tr("Indicator"), pApp->indicator(),
                                   &QtApplication::setIndicator, true));
    pLayout->addRow(createCheckBox(QStringLiteral("showPixels"),
                                   tr("Show pixels beside the reading"), pApp->showPixels(),
                                   &QtApplication::setShowPixels, true));
    pLayout->addRow(createCheckBox(QStringLiteral("stayOnTop"), tr("Stay on top"),
                                   pApp->stayOnTop(), &QtApplication::setStayOnTop, false));
    pLayout->addRow(createCheckBox(QStringLiteral("verticalUp"),
                                   tr("Ruler increases towards top when vertical"),
                                   pApp->verticalUp(), &QtApplication::setVerticalUp, true));
    pLayout->addRow(tr("Calibration:"), createCalibrationRow(pGroupBox));
    if (QtCustomScaleRow::hasScale())
        pLayout->addRow(tr("Scale:"), new QtCustomScaleRow(m_pMetric, pGroupBox));
    pLayout->addRow(createCheckBox(QStringLiteral("pixelsAt100"),
                                   tr("Count pixels at 100 % scaling"), pApp->pixelsAt100(),
                                   &QtApplication::setPixelsAt100, true));
    pLayout->addRow(tr("Edge tolerance:"), createEdgeToleranceSpinBox(pGroupBox));
    pLayout->addRow(tr("Language:"), new QtLanguageRow(pApp, pGroupBox));
    return pGroupBox;
}

QtPushButtonColor *QtDialogSettings::createColorButton(QGroupBox *pGroupBox, const QColor &color,
                                                       ColorSetter fnSetter)
{
    auto *pButton = new QtPushButtonColor(color, pGroupBox);
    connect(pButton, &QtPushButtonColor::colorChanged, this, [this, fnSetter](const QColor &c) {
        (QtApplication::instance()->*fnSetter)(c);
        repaintWidget();
    });
    return pButton;
}

QtPushButtonFont *QtDialogSettings::createFontButton(QGroupBox *pGroupBox)
{
    auto *pButton = new QtPushButtonFont(QtApplication::instance()->textFont(), pGroupBox);
    connect(pButton, &QtPushButtonFont::fontChanged, this, [this](const QFont &font) {
        QtApplication::instance()->setTextFont(font);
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
    pComboBox->setCurrentIndex(MetricNames::effective(QtApplication::instance()->metric()));
    // The custom scale's unit, when there is one, joins the list later.
    m_pMetric = pComboBox;
    connect(pComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [](int nIndex) {
        if (!QtCustomScaleRow::choose(nIndex))
            QtApplication::instance()->setMetric(Metric(nIndex));
    });
    return pComboBox;
}

QSlider *QtDialogSettings::createOpacitySlider(QGroupBox *pGroupBox)
{
    auto *pSlider = new QSlider(Qt::Horizontal, pGroupBox);
    pSlider->setRange(kOpacityMinimum, kOpacityMaximum);
    pSlider->setValue(opacityStep(QtApplication::instance()->opacity()));
    connect(pSlider, &QSlider::valueChanged, this,
            [](int nValue) { QtApplication::instance()->setOpacity(nValue * kOpacityPerStep); });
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
    pRow->setFocusProxy(pButton);
    showCalibration();
    connect(QtApplication::instance()->calibration(), &QtCalibrationStore::factorChanged, this,
            &QtDialogSettings::showCalibration);
    if (auto *pRuler = qobject_cast<QtRuler *>(m_pWidget))
        connect(pRuler, &QtRuler::screenMetricsChanged, this, &QtDialogSettings::showCalibration);
    connect(pButton, &QPushButton::clicked, this,
            [this] { QtDialogCalibration::run(m_pWidget ? m_pWidget : this); });
    return pRow;
}

void QtDialogSettings::showCalibration()
{
    const auto *pRuler = qobject_cast<const QtRuler *>(m_pWidget);
    const QtScreenMetrics metrics =
        pRuler ? pRuler->screenMetrics() : QtScreenMetrics::of(screen());
    const QtCalibrationStore *pStore = QtApplication::instance()->calibration();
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
    pSpinBox->setRange(QtEdgeFinder::kMinimumTolerance, QtEdgeFinder::kMaximumTolerance);
    pSpinBox->setValue(QtApplication::instance()->edgeTolerance());
    connect(pSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [](int nValue) { QtApplication::instance()->setEdgeTolerance(nValue); });
    return pSpinBox;
}

QCheckBox *QtDialogSettings::createCheckBox(const QString &strName, const QString &strText,
                                            bool bChecked, FlagSetter fnSetter, bool bRepaint)
{
    auto *pCheckBox = new QCheckBox(strText, this);
    pCheckBox->setObjectName(strName);
    pCheckBox->setChecked(bChecked);
    connect(pCheckBox, &QCheckBox::clicked, this, [this, fnSetter, bRepaint](bool bState) {
        (QtApplication::instance()->*fnSetter)(bState);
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
    connect(pClose, &QPushButton::clicked, this, &QWidget::close);
    return pButtonBox;
}

void QtDialogSettings::repaintWidget()
{
    if (m_pWidget)
        m_pWidget->update();
}
