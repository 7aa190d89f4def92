#include "dialogs/QtDialogCalibration.h"

#include "dialogs/QtCalibrationLine.h"
#include "dialogs/QtFrameSeparator.h"
#include "ruler/QtRuler.h"
#include "settings/QtCalibrationStore.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

#include <iterator>

namespace {

// The line has room for the 10 cm of a ruler at twice the scale, which
// takes in screens far denser than their logical resolution, but never more
// than most of the screen's width.
constexpr double kRoomScale = 2.0;
constexpr double kLineShareOfScreen = 0.8;
constexpr int kLineHeightDivisor = 3;
// The dialog keeps a quarter of an inch from the ruler's window.
constexpr int kGapDivisor = 4;

// The objects offered, in the order of the list: a length in millimetres, or
// none for a length the user types.
struct CalibrationObject
{
    const char *pszText;
    double rMm;
    QtCalibration::LengthUnit eUnit;
};

const CalibrationObject kObjects[] = {
    {QT_TRANSLATE_NOOP("QtDialogCalibration", "Bank card, long side (85.60 mm)"),
     QtCalibration::kBankCardMm, QtCalibration::LengthUnit::Millimetre},
    {QT_TRANSLATE_NOOP("QtDialogCalibration", "10 cm of a real ruler"),
     QtCalibration::kRulerStretchMm, QtCalibration::LengthUnit::Millimetre},
    {QT_TRANSLATE_NOOP("QtDialogCalibration", "Length typed in mm"), 0.0,
     QtCalibration::LengthUnit::Millimetre},
    {QT_TRANSLATE_NOOP("QtDialogCalibration", "Length typed in inches"), 0.0,
     QtCalibration::LengthUnit::Inch},
};

// The styles draw a combo box's current item inside the edit field less a
// pixel at either end.
constexpr int kComboLabelInset = 1;

// Gives a combo box the width its longest item needs. The box asks for room
// for that item, but Fusion (the style where the desktop names none) takes
// more of it for the arrow at high resolutions than it asks for, and cuts
// the item's end off.
void fitLongestItem(QComboBox *pComboBox)
{
    QStyleOptionComboBox option;
    option.initFrom(pComboBox);
    option.rect = QRect(QPoint(0, 0), pComboBox->sizeHint());
    const int nRoom =
        pComboBox->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, pComboBox)
            .width() -
        2 * kComboLabelInset;
    int nNeeded = 0;
    for (int nIndex = 0; nIndex < pComboBox->count(); ++nIndex)
        nNeeded =
            qMax(nNeeded, pComboBox->fontMetrics().horizontalAdvance(pComboBox->itemText(nIndex)));
    if (nNeeded > nRoom)
        pComboBox->setMinimumWidth(option.rect.width() + nNeeded - nRoom);
}

QLabel *wrappedLabel(const QString &strText, QWidget *pParent)
{
    auto *pLabel = new QLabel(strText, pParent);
    pLabel->setWordWrap(true);
    return pLabel;
}

} // namespace

QtDialogCalibration::QtDialogCalibration(const QtScreenMetrics &metrics, QtCalibrationStore *pStore,
                                         QWidget *parent)
    : QtDialog(parent), m_pStore(pStore), m_metrics(metrics), m_calibration(metrics.dpiX())
{
    setObjectName(QStringLiteral("QtDialogCalibration"));
    setWindowTitle(tr("Calibrate"));

    auto *pLayout = new QVBoxLayout(this);
    pLayout->setSizeConstraint(QLayout::SetFixedSize);
    pLayout->addWidget(createLineGroup());
    pLayout->addWidget(createMonitorGroup());
    m_pState = wrappedLabel(QString(), this);
    m_pState->setObjectName(QStringLiteral("state"));
    pLayout->addWidget(m_pState);
    m_pMessage = createMessageLabel();
    pLayout->addWidget(m_pMessage);
    pLayout->addWidget(new QtFrameSeparator(this));
    pLayout->addWidget(createButtons());

    chooseObject(0);
    showMonitor();
    showState();
    m_pLine->setFocus();
}

QtDialogCalibration::~QtDialogCalibration() = default;

void QtDialogCalibration::run(QWidget *pWidget, QtCalibrationStore *pStore)
{
    auto *pRuler = qobject_cast<QtRuler *>(pWidget);
    QtScreenMetrics metrics = pRuler ? pRuler->screenMetrics() : QtScreenMetrics();
    if (!metrics.isValid())
        metrics =
            QtScreenMetrics::of(pWidget ? pWidget->screen() : QGuiApplication::primaryScreen());
    auto *pDialog = new QtDialogCalibration(metrics, pStore, pWidget);
    if (pRuler)
        connect(pRuler, &QtRuler::screenMetricsChanged, pDialog,
                [pDialog, pRuler] { pDialog->followScreen(pRuler->screenMetrics()); });
    if (pWidget)
        pDialog->placeBeside(pWidget->window());
    pDialog->exec();
    delete pDialog;
}

int QtDialogCalibration::lineRoom(const QtScreenMetrics &metrics, double rFactor)
{
    const int nRoom =
        QtCalibration(metrics.dpiX()).lineFor(QtCalibration::kRulerStretchMm, kRoomScale * rFactor);
    const int nScreen = qRound(metrics.size().width() * kLineShareOfScreen);
    return qMin(nRoom, nScreen) + 2 * QtCalibrationLine::kStart;
}

// Off the ruler, so that the user can see the scale change as the dialog
// calibrates it.
void QtDialogCalibration::placeBeside(const QWidget *pWidget)
{
    QtDialog::placeBeside(pWidget, {pWidget->frameGeometry()}, m_metrics.dpiY() / kGapDivisor);
}

void QtDialogCalibration::followScreen(const QtScreenMetrics &metrics)
{
    if (!metrics.isValid() || metrics == m_metrics)
        return;
    m_metrics = metrics;
    m_calibration = QtCalibration(metrics.dpiX());
    showMonitor();
    showState();
}

QWidget *QtDialogCalibration::createLineGroup()
{
    auto *pGroupBox = new QGroupBox(tr("Stretch the line to a real object"), this);
    auto *pLayout = new QVBoxLayout(pGroupBox);
    pLayout->addWidget(
        wrappedLabel(tr("Hold the object against the screen with one end at the line's left bar "
                        "and stretch the line to its other end: drag the line's end, or press "
                        "the arrow keys (1 px, with Shift 10 px). Then choose the object and "
                        "use the line."),
                     pGroupBox));

    m_pLine = new QtCalibrationLine(lineRoom(m_metrics, currentFactor()),
                                    m_metrics.dpiY() / kLineHeightDivisor, pGroupBox);
    pLayout->addWidget(m_pLine);
    m_pLineLength = new QLabel(pGroupBox);
    m_pLineLength->setObjectName(QStringLiteral("lineLength"));
    pLayout->addWidget(m_pLineLength);
    connect(m_pLine, &QtCalibrationLine::lengthChanged, this, [this](int nLength) {
        if (!m_bSettingLine)
            m_bStretched = true;
        showLineLength(nLength);
    });

    // The object, and below it the typed length where one is asked for.
    auto *pRows = new QGridLayout();
    auto *pObjectLabel = new QLabel(tr("&Object:"), pGroupBox);
    m_pObject = new QComboBox(pGroupBox);
    m_pObject->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const CalibrationObject &object : kObjects)
        m_pObject->addItem(tr(object.pszText));
    fitLongestItem(m_pObject);
    pObjectLabel->setBuddy(m_pObject);
    m_pTyped = new QLineEdit(pGroupBox);
    m_pTyped->setObjectName(QStringLiteral("typedLength"));
    m_pTyped->setPlaceholderText(tr("length"));
    m_pUseLine = new QPushButton(tr("&Use the line"), pGroupBox);
    m_pUseLine->setObjectName(QStringLiteral("useLine"));
    pRows->addWidget(pObjectLabel, 0, 0);
    pRows->addWidget(m_pObject, 0, 1);
    pRows->addWidget(m_pTyped, 1, 1);
    pRows->setColumnStretch(2, 1);
    pRows->addWidget(m_pUseLine, 0, 3);
    pLayout->addLayout(pRows);

    connect(m_pObject, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QtDialogCalibration::chooseObject);
    connect(m_pUseLine, &QPushButton::clicked, this, &QtDialogCalibration::applyLine);
    return pGroupBox;
}

QWidget *QtDialogCalibration::createMonitorGroup()
{
    auto *pGroupBox = new QGroupBox(tr("Or take the monitor's own size"), this);
    auto *pLayout = new QVBoxLayout(pGroupBox);
    m_pMonitor = wrappedLabel(QString(), pGroupBox);
    m_pMonitor->setObjectName(QStringLiteral("monitor"));
    m_pUseMonitor = new QPushButton(tr("Use the &monitor's size"), pGroupBox);
    m_pUseMonitor->setObjectName(QStringLiteral("useMonitor"));
    pLayout->addWidget(m_pMonitor);
    pLayout->addWidget(m_pUseMonitor, 0, Qt::AlignRight);
    connect(m_pUseMonitor, &QPushButton::clicked, this, &QtDialogCalibration::applyMonitor);
    return pGroupBox;
}

QWidget *QtDialogCalibration::createButtons()
{
    auto *pButtonBox = new QDialogButtonBox(Qt::Horizontal, this);
    m_pReset = pButtonBox->addButton(tr("&Reset"), QDialogButtonBox::ResetRole);
    m_pReset->setObjectName(QStringLiteral("reset"));
    m_pReset->setToolTip(tr("Measure with the screen's logical resolution again"));
    QPushButton *pClose = pButtonBox->addButton(QDialogButtonBox::Close);
    pClose->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogCloseButton));
    // Enter uses the line; only Close and Escape leave.
    m_pReset->setAutoDefault(false);
    pClose->setAutoDefault(false);
    m_pUseLine->setDefault(true);
    connect(m_pReset, &QPushButton::clicked, this, &QtDialogCalibration::reset);
    connect(pClose, &QPushButton::clicked, this, &QWidget::close);
    return pButtonBox;
}

// Until the user stretches the line, a listed object sets it to the length
// the ruler gives that object now, so that the user starts from the current
// scale. A line the user has stretched is the measurement and stays as it
// is, whatever object is then chosen. A typed length needs a text.
void QtDialogCalibration::chooseObject(int nIndex)
{
    const CalibrationObject &object = kObjects[qBound(0, nIndex, int(std::size(kObjects)) - 1)];
    const bool bTyped = object.rMm <= 0.0;
    m_pTyped->setEnabled(bTyped);
    m_pTyped->setVisible(bTyped);
    if (!bTyped && !m_bStretched) {
        m_bSettingLine = true;
        m_pLine->setLength(m_calibration.lineFor(object.rMm, currentFactor()));
        m_bSettingLine = false;
    }
    showLineLength(m_pLine->length());
}

void QtDialogCalibration::showLineLength(int nLength)
{
    m_pLineLength->setText(tr("Line: %1 px").arg(nLength));
}

void QtDialogCalibration::applyLine()
{
    const CalibrationObject &object = kObjects[m_pObject->currentIndex()];
    double rMm = object.rMm;
    if (rMm <= 0.0) {
        const QtCalibration::Result parsed =
            QtCalibration::parseLength(m_pTyped->text(), object.eUnit, &rMm);
        if (!parsed.isValid()) {
            m_pMessage->setText(parsed.strError);
            return;
        }
    }
    apply(m_calibration.fromLine(m_pLine->length(), rMm));
}

void QtDialogCalibration::applyMonitor()
{
    apply(m_calibration.fromPhysicalDpi(m_metrics.physicalDpiX()));
}

void QtDialogCalibration::reset()
{
    m_pStore->reset(m_metrics.id());
    m_pMessage->clear();
    showState();
}

void QtDialogCalibration::apply(const QtCalibration::Result &result)
{
    if (!result.isValid()) {
        m_pMessage->setText(result.strError);
        return;
    }
    m_pStore->setFactor(m_metrics.id(), result.rFactor);
    m_pMessage->clear();
    showState();
}

void QtDialogCalibration::showState()
{
    const bool bCalibrated = m_pStore->contains(m_metrics.id());
    m_pState->setText(m_calibration.state(currentFactor(), bCalibrated));
    m_pReset->setEnabled(bCalibrated);
}

// The monitor's reported size, and the button to take it where it gives a
// usable factor.
void QtDialogCalibration::showMonitor()
{
    const double rPhysicalDpi = m_metrics.physicalDpiX();
    const QtCalibration::Result result = m_calibration.fromPhysicalDpi(rPhysicalDpi);
    m_pUseMonitor->setVisible(result.isValid());
    if (!result.isValid()) {
        m_pMonitor->setText(tr("The monitor reports no usable physical size."));
        return;
    }
    const QString strDpi = QString::number(rPhysicalDpi, 'f', 1);
    m_pMonitor->setText(
        QtCalibration::matchesLogical(result.rFactor)
            ? tr("The monitor reports %1 dpi, which matches the logical resolution.").arg(strDpi)
            : tr("The monitor reports %1 dpi: %2.")
                  .arg(strDpi, m_calibration.describe(result.rFactor)));
}

double QtDialogCalibration::currentFactor() const
{
    return m_pStore->factor(m_metrics.id());
}
