/*
 * Drags one edge of the parent window to change its length along a single axis and paints the grip
 * as a gradient that starts in the ruler's colour. A left press records the pointer, the window's
 * size and its far corner; each move works out the new length from that record, so rounding or
 * clamping in one move never builds up in the next. The length is capped at the desktop's edge
 * before it reaches the window. One flag, set when the grip lies at the start, flips the drag's
 * sign, the fixed edge and the gradient together.
 */
#include "window/QtBevel.h"

#include "base/Metric.h"
#include "settings/QtSettings.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {

constexpr int kThicknessTenthsOfMm = 20;
constexpr qreal kLightStop = 0.33;
constexpr qreal kMidStop = 0.67;

} // namespace

QtBevel::QtBevel(QtSettings *pSettings, QWidget *parent, Qt::Orientation eAxis)
    : QWidget(parent), m_pSettings(pSettings), m_pWidget(parent),
      m_cDark(palette().color(QPalette::Dark)), m_cLight(palette().color(QPalette::Light)),
      m_cMid(palette().color(QPalette::Mid)), m_eAxis(eAxis)
{
    setObjectName(QStringLiteral("QtBevel"));
    setAutoFillBackground(false);
    setCursor(eAxis == Qt::Horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor);
    followResolution(logicalDpiX(), logicalDpiY());
    // The grip paints from the ruler's colours: show a new one at once.
    connect(m_pSettings, &QtSettings::changed, this, [this](Setting eSetting) {
        if (eSetting == Setting::Background1 || eSetting == Setting::Background2)
            update();
    });
}

// The destructor is pure virtual, yet it needs this body because the destructors of derived
// classes call it.
QtBevel::~QtBevel() = default;

void QtBevel::followResolution(int nDpiX, int nDpiY)
{
    // Only the size along the axis is fixed; the other is left to the layout, so the grip can span
    // the ruler's side.
    if (m_eAxis == Qt::Horizontal)
        setFixedWidth(thicknessFor(nDpiX));
    else
        setFixedHeight(thicknessFor(nDpiY));
}

void QtBevel::setAtStart(bool bAtStart)
{
    m_bAtStart = bAtStart;
    update();
}

void QtBevel::mousePressEvent(QMouseEvent *e)
{
    QWidget::mousePressEvent(e);
    m_eButton = e->button();
    if (m_eButton == Qt::LeftButton) {
        // Global coordinates are needed because the grip moves with the edge it drags, which would
        // shift local ones.
        m_ptPress = e->globalPos();
        m_sizePress = m_pWidget->size();
        m_ptFarPress = m_pWidget->geometry().bottomRight();
    }
}

void QtBevel::mouseReleaseEvent(QMouseEvent *e)
{
    QWidget::mouseReleaseEvent(e);
    m_eButton = Qt::NoButton;
}

void QtBevel::mouseMoveEvent(QMouseEvent *e)
{
    QWidget::mouseMoveEvent(e);
    if (m_eButton != Qt::LeftButton)
        return;
    const int nMoved = along(e->globalPos()) - along(m_ptPress);
    // Pressed at height 300 and dragged up by 40, nMoved is -40: a grip at the start gives 340,
    // one at the end 260.
    const int nLength = along(m_sizePress) + (m_bAtStart ? -nMoved : nMoved);
    const QSize size = sizeWithLength(qMin(nLength, longestLength()));
    if (!m_bAtStart) {
        m_pWidget->resize(size);
        return;
    }
    // The far edges stay where they were at the press, whatever length the
    // window's limits allow.
    const QSize sizeAllowed =
        size.expandedTo(m_pWidget->minimumSize()).boundedTo(m_pWidget->maximumSize());
    // QRect::bottomRight() is the last pixel inside the window, so one is added: with a bottom of
    // 499 and an allowed height of 340, the top goes to 500 - 340 = 160.
    const QPoint ptBeyond = m_ptFarPress + QPoint(1, 1);
    const QPoint ptTopLeft = m_eAxis == Qt::Horizontal
                                 ? QPoint(ptBeyond.x() - sizeAllowed.width(), m_pWidget->y())
                                 : QPoint(m_pWidget->x(), ptBeyond.y() - sizeAllowed.height());
    m_pWidget->setGeometry(QRect(ptTopLeft, sizeAllowed));
}

// From the side that touches the ruler to the window's edge.
void QtBevel::paintEvent(QPaintEvent *)
{
    const QPoint ptEnd = m_eAxis == Qt::Horizontal ? QPoint(width(), 0) : QPoint(0, height());
    QLinearGradient gradient =
        m_bAtStart ? QLinearGradient(ptEnd, QPoint(0, 0)) : QLinearGradient(QPoint(0, 0), ptEnd);
    gradient.setColorAt(0, rulerColor());
    gradient.setColorAt(kLightStop, m_cLight);
    gradient.setColorAt(kMidStop, m_cMid);
    gradient.setColorAt(1, m_cDark);

    QPainter painter(this);
    painter.fillRect(QRect(0, 0, width(), height()), QBrush(gradient));
}

int QtBevel::thicknessFor(int nLogicalDpi)
{
    // Multiplying first keeps the fraction until the end: 96 dpi gives 1920 / 254, cut to 7
    // pixels.
    return nLogicalDpi * kThicknessTenthsOfMm / kTenthMmPerInch;
}

int QtBevel::along(const QPoint &pt) const
{
    return m_eAxis == Qt::Horizontal ? pt.x() : pt.y();
}

int QtBevel::along(const QSize &size) const
{
    return m_eAxis == Qt::Horizontal ? size.width() : size.height();
}

QSize QtBevel::sizeWithLength(int nLength) const
{
    return m_eAxis == Qt::Horizontal ? QSize(nLength, m_sizePress.height())
                                     : QSize(m_sizePress.width(), nLength);
}

int QtBevel::longestLength() const
{
    const QScreen *pScreen = m_pWidget->screen();
    if (!pScreen)
        return QWIDGETSIZE_MAX;
    const QRect rectDesktop = pScreen->virtualGeometry();
    if (m_bAtStart)
        return qMax(along(m_sizePress), along(m_ptFarPress) + 1 - along(rectDesktop.topLeft()));
    // The desktop's origin may be negative: from -1920 with a width of 3840 the far edge is 1920,
    // so a window at x = 100 may grow to 1820.
    const int nFarEdge = along(rectDesktop.topLeft()) + along(rectDesktop.size());
    return qMax(along(m_sizePress), nFarEdge - along(m_pWidget->geometry().topLeft()));
}

QColor QtBevel::rulerColor() const
{
    return m_pSettings->value(m_eAxis == Qt::Horizontal ? Settings::kBackground2
                                                        : Settings::kBackground1);
}
