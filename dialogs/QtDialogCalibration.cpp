#include "dialogs/QtDialogCalibration.h"

#include "app/QtApplication.h"
#include "app/QtCalibrationStore.h"
#include "dialogs/QtCalibrationLine.h"
#include "dialogs/QtFrameSeparator.h"
#include "ruler/QtRuler.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <iterator>

namespace {

// The line takes most of the screen's width, so that long objects fit.
constexpr double kLineShareOfScreen = 0.8;
constexpr int kLineHeightDivisor = 3;
constexpr int kFactorDecimals = 3;

// The objects offered, in the order of the list: a length in millimetres, or
// none for a length the user types.
struct CalibrationObject
{
    const char *pszText;
    double rMm;
    QtCalibration::LengthUnit eUnit;
};

const CalibrationObject kObjects[] = {
    {"Bank card, long side (85.60 mm)", QtCalibration::kBankCardMm,
     QtCalibration::LengthUnit::Millimetre},
    {"10 cm of a real ruler", QtCalibration::kRulerStretchMm,
     QtCalibration::LengthUnit::Millimetre},
    {"Length typed in mm", 0.0, QtCalibration::LengthUnit::Millimetre},
    {"Length typed in inches", 0.0, QtCalibration::LengthUnit::Inch},
};

QtCalibrationStore *store()
{
    return QtApplication::instance()->calibration();
}

} // namespace

QtDialogCalibration::QtDialogCalibration(const QtScreenMetrics &metrics, QWidget *parent)
    : QtDialog(parent), m_metrics(metrics), m_calibration(metrics.dpiX())
{
    setObjectName(QStringLiteral("QtDialogCalibration"));
    setWindowTitle(QStringLiteral("Calibrate"));

    auto *pLayout = new QVBoxLayout(this);
    pLayout->setSizeConstraint(QLayout::SetFixedSize);
    pLayout->addWidget(createLineGroup());
    pLayout->addWidget(createMonitorGroup());
    m_pState = new QLabel(this);
    m_pState->setObjectName(QStringLiteral("state"));
    pLayout->addWidget(m_pState);
    m_pMessage = createMessageLabel();
    pLayout->addWidget(m_pMessage);
    pLayout->addWidget(new QtFrameSeparator(this));
    pLayout->addWidget(createButtons());

    chooseObject(0);
    showState();
    m_pLine->setFocus();
}

QtDialogCalibration::~QtDialogCalibration() = default;

void QtDialogCalibration::run(QWidget *pWidget)
{
    const auto *pRuler = qobject_cast<const QtRuler *>(pWidget);
    QtScreenMetrics metrics = pRuler ? pRuler->screenMetrics() : QtScreenMetrics();
    if (!metrics.isValid())
        metrics =
            QtScreenMetrics::of(pWidget ? pWidget->screen() : QGuiApplication::primaryScreen());
    auto *pDialog = new QtDialogCalibration(metrics, pWidget);
    pDialog->exec();
    delete pDialog;
}

QWidget *QtDialogCalibration::createLineGroup()
{
    auto *pGroupBox = new QGroupBox(QStringLiteral("Stretch the line to a real object"), this);
    auto *pLayout = new QVBoxLayout(pGroupBox);
    auto *pHelp = new QLabel(
        QStringLiteral("Hold the object against the screen with one end at the line's left bar "
                       "and stretch the line to its other end: drag the line's end, or press "
                       "the arrow keys (1 px, with Shift 10 px). Then choose the object and "
                       "use the line."),
        pGroupBox);
    pHelp->setWordWrap(true);
    pLayout->addWidget(pHelp);

    const int nWidth = qRound(m_metrics.size().width() * kLineShareOfScreen);
    m_pLine = new QtCalibrationLine(nWidth, m_metrics.dpiY() / kLineHeightDivisor, pGroupBox);
    pLayout->addWidget(m_pLine);
    m_pLineLength = new QLabel(pGroupBox);
    m_pLineLength->setObjectName(QStringLiteral("lineLength"));
    pLayout->addWidget(m_pLineLength);
    connect(m_pLine, &QtCalibrationLine::lengthChanged, this, [this](int nLength) {
        m_pLineLength->setText(QStringLiteral("Line: %1 px").arg(nLength));
    });

    auto *pRow = new QHBoxLayout();
    auto *pObjectLabel = new QLabel(QStringLiteral("&Object:"), pGroupBox);
    m_pObject = new QComboBox(pGroupBox);
    for (const CalibrationObject &object : kObjects)
        m_pObject->addItem(QString::fromLatin1(object.pszText));
    pObjectLabel->setBuddy(m_pObject);
    m_pTyped = new QLineEdit(pGroupBox);
    m_pTyped->setObjectName(QStringLiteral("typedLength"));
    m_pTyped->setPlaceholderText(QStringLiteral("length"));
    m_pUseLine = new QPushButton(QStringLiteral("&Use the line"), pGroupBox);
    pRow->addWidget(pObjectLabel);
    pRow->addWidget(m_pObject);
    pRow->addWidget(m_pTyped);
    pRow->addStretch();
    pRow->addWidget(m_pUseLine);
    pLayout->addLayout(pRow);

    connect(m_pObject, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QtDialogCalibration::chooseObject);
    connect(m_pUseLine, &QPushButton::clicked, this, &QtDialogCalibration::applyLine);
    return pGroupBox;
}

QWidget *QtDialogCalibration::createMonitorGroup()
{
    auto *pGroupBox = new QGroupBox(QStringLiteral("Or take the monitor's own size"), this);
    auto *pLayout = new QHBoxLayout(pGroupBox);
    const double rPhysicalDpi = m_metrics.physicalDpiX();
    const QtCalibration::Result result = m_calibration.fromPhysicalDpi(rPhysicalDpi);
    if (!result.isValid()) {
        pLayout->addWidget(
            new QLabel(QStringLiteral("The monitor reports no usable physical size."), pGroupBox));
        return pGroupBox;
    }
    auto *pLabel = new QLabel(
        QStringLiteral("The monitor reports %1 dpi: %2.")
            .arg(QString::number(rPhysicalDpi, 'f', 1), m_calibration.describe(result.rFactor)),
        pGroupBox);
    auto *pUse = new QPushButton(QStringLiteral("Use the &monitor's size"), pGroupBox);
    pUse->setObjectName(QStringLiteral("useMonitor"));
    pLayout->addWidget(pLabel);
    pLayout->addStretch();
    pLayout->addWidget(pUse);
    connect(pUse, &QPushButton::clicked, this, &QtDialogCalibration::applyMonitor);
    return pGroupBox;
}

QWidget *QtDialogCalibration::createButtons()
{
    auto *pButtonBox = new QDialogButtonBox(Qt::Horizontal, this);
    m_pReset = pButtonBox->addButton(QStringLiteral("&Reset"), QDialogButtonBox::ResetRole);
    m_pReset->setToolTip(QStringLiteral("Measure with the screen's logical resolution again"));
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

// A listed object sets the line to the length the ruler gives it now, so
// that the user starts from the current scale; a typed length needs a text.
void QtDialogCalibration::chooseObject(int nIndex)
{
    const CalibrationObject &object = kObjects[qBound(0, nIndex, int(std::size(kObjects)) - 1)];
    const bool bTyped = object.rMm <= 0.0;
    m_pTyped->setEnabled(bTyped);
    m_pTyped->setVisible(bTyped);
    if (!bTyped)
        m_pLine->setLength(m_calibration.lineFor(object.rMm, currentFactor()));
    m_pLineLength->setText(QStringLiteral("Line: %1 px").arg(m_pLine->length()));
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
    store()->reset(m_metrics.id());
    m_pMessage->clear();
    showState();
}

void QtDialogCalibration::apply(const QtCalibration::Result &result)
{
    if (!result.isValid()) {
        m_pMessage->setText(result.strError);
        return;
    }
    store()->setFactor(m_metrics.id(), result.rFactor);
    m_pMessage->clear();
    showState();
}

void QtDialogCalibration::showState()
{
    const bool bCalibrated = store()->contains(m_metrics.id());
    const double rFactor = currentFactor();
    const QString strScale = m_calibration.describe(rFactor);
    m_pState->setText(bCalibrated
                          ? QStringLiteral("%1 (calibrated, %2 times the logical %3 dpi).")
                                .arg(strScale, QString::number(rFactor, 'f', kFactorDecimals))
                                .arg(m_metrics.dpiX())
                          : QStringLiteral("%1 (the logical %2 dpi, not calibrated).")
                                .arg(strScale)
                                .arg(m_metrics.dpiX()));
    m_pReset->setEnabled(bCalibrated);
}

double QtDialogCalibration::currentFactor() const
{
    return store()->factor(m_metrics.id());
}
