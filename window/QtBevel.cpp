#include "window/QtBevel.h"

#include "app/QtApplication.h"
#include "ruler/Metric.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kThicknessTenthsOfMm = 20;
constexpr qreal kLightStop = 0.33;
constexpr qreal kMidStop = 0.67;

} // namespace

QtBevel::QtBevel(QWidget *parent)
    : QWidget(parent), m_pWidget(parent), m_cDark(palette().color(QPalette::Dark)),
      m_cLight(palette().color(QPalette::Light)), m_cMid(palette().color(QPalette::Mid))
{
    setObjectName(QStringLiteral("QtBevel"));
    setAutoFillBackground(false);
    // The grip paints from the ruler's colours: show a new one at once.
    connect(QtApplication::instance(), &QtApplication::changed, this,
            QOverload<>::of(&QWidget::update));
}

QtBevel::~QtBevel() = default;

void QtBevel::mousePressEvent(QMouseEvent *e)
{
    QWidget::mousePressEvent(e);
    m_eButton = e->button();
    if (m_eButton == Qt::LeftButton) {
        m_ptPress = e->globalPos();
        m_sizePress = m_pWidget->size();
    }
}

void QtBevel::mouseReleaseEvent(QMouseEvent *e)
{
    QWidget::mouseReleaseEvent(e);
    m_eButton = Qt::NoButton;
}

int QtBevel::thicknessFor(int nLogicalDpi)
{
    return nLogicalDpi * kThicknessTenthsOfMm / kTenthMmPerInch;
}

void QtBevel::paintBevel(const QColor &cRuler, Qt::Orientation eDirection)
{
    const QPoint ptEnd = eDirection == Qt::Horizontal ? QPoint(width(), 0) : QPoint(0, height());
    QLinearGradient gradient(QPoint(0, 0), ptEnd);
    gradient.setColorAt(0, cRuler);
    gradient.setColorAt(kLightStop, m_cLight);
    gradient.setColorAt(kMidStop, m_cMid);
    gradient.setColorAt(1, m_cDark);

    QPainter painter(this);
    painter.fillRect(QRect(0, 0, width(), height()), QBrush(gradient));
}
