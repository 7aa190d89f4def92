#include "dialogs/QtDialogCustomScale.h"

#include "ruler/QtRuler.h"
#include "ruler/QtRulerModel.h"
#include "settings/QtCustomScaleStore.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The dialog keeps a quarter of an inch from the ruler's window.
constexpr int kGapDivisor = 4;

} // namespace

QtDialogCustomScale::QtDialogCustomScale(double rSpanPixels, const QtCustomScaleParser &parser,
                                         QtCustomScaleStore *pStore, QWidget *parent)
    : QtDialog(parent), m_pStore(pStore), m_rSpanPixels(rSpanPixels), m_parser(parser)
{
    setObjectName(QStringLiteral("QtDialogCustomScale"));
    setWindowTitle(tr("Set scale"));

    auto *pLayout = new QVBoxLayout(this);
    pLayout->setSizeConstraint(QLayout::SetFixedSize);
    auto *pQuestion =
        new QLabel(tr("What does the span of %1 px represent? A length with its unit, such as "
                      "\"4.2 m\", or a ratio on the screen's centimetres, such as \"1:500\".")
                       .arg(qRound(rSpanPixels)),
                   this);
    pQuestion->setWordWrap(true);
    pLayout->addWidget(pQuestion);
    m_pText = new QLineEdit(this);
    m_pText->setObjectName(QStringLiteral("scaleText"));
    m_pText->setPlaceholderText(tr("4.2 m or 1:500"));
    pQuestion->setBuddy(m_pText);
    pLayout->addWidget(m_pText);
    m_pMessage = createMessageLabel();
    pLayout->addWidget(m_pMessage);

    auto *pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    pLayout->addWidget(pButtons);
    connect(pButtons, &QDialogButtonBox::accepted, this, &QtDialogCustomScale::apply);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_pText->setFocus();
}

QtDialogCustomScale::~QtDialogCustomScale() = default;

// Off the ruler and what the span is set from, which lies along it just
// beyond one of its long edges: clear of a band an inch deep either side,
// or of the ruler alone where the screen has no room for that.
void QtDialogCustomScale::run(QtRuler *pRuler, QtCustomScaleStore *pStore)
{
    const QtCustomScaleParser parser(pRuler->dpiAlong(), pRuler->calibrationFactor());
    auto *pDialog =
        new QtDialogCustomScale(pRuler->model()->measurement().rSpan, parser, pStore, pRuler);
    const QWidget *pWindow = pRuler->window();
    const QRect rectRuler = pWindow->frameGeometry();
    const QtScreenMetrics metrics = pRuler->screenMetrics();
    // Across the ruler: a ruler's window is longer than it is thick.
    const QRect rectBand = rectRuler.width() >= rectRuler.height()
                               ? rectRuler.adjusted(0, -metrics.dpiY(), 0, metrics.dpiY())
                               : rectRuler.adjusted(-metrics.dpiX(), 0, metrics.dpiX(), 0);
    pDialog->placeBeside(pWindow, {rectBand, rectRuler}, metrics.dpiY() / kGapDivisor);
    pDialog->exec();
    delete pDialog;
}

void QtDialogCustomScale::apply()
{
    const QtCustomScaleParser::Result result = m_parser.parse(m_pText->text(), m_rSpanPixels);
    if (!result.isValid()) {
        m_pMessage->setText(result.strError);
        m_pText->setFocus();
        return;
    }
    m_pStore->setScale(result.scale);
    accept();
}
