#include "window/QtLoupe.h"

#include "platform/QtScreenSource.h"
#include "ruler/QtRuler.h"
#include "ruler/QtRulerModel.h"
#include "settings/QtSettings.h"

#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>

namespace {

// One notch of a wheel turns it by 15 degrees, in eighths of a degree.
constexpr int kWheelStep = 120;
// When this window had to leave the area it now reads, or the ruler's
// window moved, what lies beneath is repainted a moment later (by the
// application there, or by a compositing manager): the area is read once
// more then, after the last of a run of such moves.
constexpr int kSettleMs = 60;

} // namespace

QtLoupe::QtLoupe(QtSettings *pSettings, QtRuler *pRuler, QWidget *pRulerWindow,
                 QtScreenSource &source)
    : QWidget(pRulerWindow, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                Qt::WindowDoesNotAcceptFocus | Qt::BypassWindowManagerHint),
      m_pSettings(pSettings), m_pRuler(pRuler), m_pRulerWindow(pRulerWindow), m_source(source),
      m_measurement(pRuler->model()->measurement())
{
    setObjectName(QStringLiteral("QtLoupe"));
    setWindowTitle(tr("Loupe"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_drawing.setFont(font());
    connect(m_pRuler->model(), &QtRulerModel::measurementChanged, this,
            [this](const QtRulerMeasurement &measurement) {
                m_measurement = measurement;
                if (isVisible())
                    refresh();
            });
    m_timerSettle.setSingleShot(true);
    m_timerSettle.setInterval(kSettleMs);
    connect(&m_timerSettle, &QTimer::timeout, this, [this] {
        if (isVisible())
            refresh();
    });
    // Zero: once the event loop has handled every move that was waiting.
    m_timerFollow.setSingleShot(true);
    m_timerFollow.setInterval(0);
    connect(&m_timerFollow, &QTimer::timeout, this, [this] {
        if (isVisible())
            refresh();
    });
    m_pRulerWindow->installEventFilter(this);
}

void QtLoupe::setMagnification(int nMagnification)
{
    nMagnification = QtLoupePlacement::clampedMagnification(nMagnification);
    if (nMagnification == m_nMagnification)
        return;
    m_nMagnification = nMagnification;
    if (isVisible())
        refresh();
}

void QtLoupe::magnify(int nSteps)
{
    setMagnification(m_nMagnification + nSteps);
}

void QtLoupe::refresh()
{
    const QPoint ptPointer = m_pRuler->mapFromGlobal(m_source.pointer());
    if (m_pRuler->rect().contains(ptPointer))
        followIndicator();
    else
        followZero();
}

void QtLoupe::followIndicator()
{
    const QPoint ptIndicator = m_pRuler->mapToGlobal(m_measurement.ptIndicator);
    follow(ptIndicator, ptIndicator);
}

void QtLoupe::followZero()
{
    follow(m_pRuler->mapToGlobal(m_measurement.ptZero), m_source.pointer());
}

// Places the area and the window, reads the area and repaints at once.
void QtLoupe::follow(const QPoint &ptPixel, const QPoint &ptPointer)
{
    QScreen *pScreen = m_pRulerWindow->screen();
    if (!pScreen)
        return;
    const Qt::Orientation eOrientation = m_pRuler->model()->orientation();
    const QtScreenMetrics metrics = m_pRuler->screenMetrics();
    const double rDpi = eOrientation == Qt::Horizontal ? metrics.dpiX() : metrics.dpiY();
    const int nPixels = QtLoupePlacement::sourcePixels(m_nMagnification, rDpi);
    QtLoupePlacement::Input input;
    input.rectRuler = QRect(m_pRuler->mapToGlobal(QPoint(0, 0)), m_pRuler->size());
    input.eOrientation = eOrientation;
    input.ptPixel = ptPixel;
    input.ptPointer = ptPointer;
    input.rectScreen = pScreen->geometry();
    input.nSourcePixels = nPixels;
    input.sizeWindow = m_drawing.size(nPixels, m_nMagnification);
    m_placement = QtLoupePlacement::place(input);

    // Only a window that leaves the area uncovers something there: one that
    // has no room beside it (a small screen) stays on it, and reading the
    // area again would show the window itself again.
    const bool bLeaving = isVisible() && geometry().intersects(m_placement.rectSource) &&
                          !m_placement.rectWindow.intersects(m_placement.rectSource);
    setFixedSize(m_placement.rectWindow.size());
    move(m_placement.rectWindow.topLeft());
    if (bLeaving)
        m_timerSettle.start();

    m_drawing.setSource(readArea(m_placement.rectSource), m_nMagnification);
    m_drawing.setOrientation(eOrientation);
    m_drawing.setMarked(m_placement.ptMarked, m_placement.nEdge);
    m_drawing.setReading(m_measurement.strText);
    repaint();
}

QImage QtLoupe::readArea(const QRect &rectSource)
{
    ++m_nReads;
    QImage image = m_source.area(m_pRulerWindow->screen(), rectSource);
    if (image.size() != rectSource.size())
        return QImage();
    const QRect rectWindow(m_pRulerWindow->mapToGlobal(QPoint(0, 0)), m_pRulerWindow->size());
    const QRect rectOwn = rectSource.intersected(rectWindow);
    if (!rectOwn.isEmpty()) {
        image = image.convertToFormat(QImage::Format_RGB32);
        m_pRulerWindow->render(&image, rectOwn.topLeft() - rectSource.topLeft(),
                               QRegion(rectOwn.translated(-rectWindow.topLeft())));
    }
    return image;
}

void QtLoupe::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_drawing.draw(&painter, palette());
}

int QtLoupe::wheelSteps(QWheelEvent *pEvent)
{
    m_nWheelRest += pEvent->angleDelta().y();
    const int nSteps = m_nWheelRest / kWheelStep;
    m_nWheelRest -= nSteps * kWheelStep;
    return nSteps;
}

void QtLoupe::wheelEvent(QWheelEvent *pEvent)
{
    magnify(wheelSteps(pEvent));
    pEvent->accept();
}

// The ruler's window: a move is followed (at the zero unless the pointer
// is on the ruler) once the moves waiting in the event loop are handled, so
// that a run of key presses that came faster than the screen is read costs
// one read rather than one each; the wheel over the ruler magnifies, and
// the loupe hides and shows with the window.
bool QtLoupe::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pWatched != m_pRulerWindow || !m_pSettings->value(Settings::kLoupe))
        return QWidget::eventFilter(pWatched, pEvent);
    switch (pEvent->type()) {
    case QEvent::Move:
        if (isVisible()) {
            m_timerFollow.start();
            m_timerSettle.start();
        }
        break;
    case QEvent::Wheel:
        if (isVisible()) {
            magnify(wheelSteps(static_cast<QWheelEvent *>(pEvent)));
            return true;
        }
        break;
    case QEvent::Show:
        show();
        refresh();
        break;
    case QEvent::Hide:
        hide();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(pWatched, pEvent);
}
