#include "window/QtLoupe.h"

#include "app/QtApplication.h"
#include "ruler/QtRuler.h"

#include <QCursor>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>

namespace {

// One notch of a wheel turns it by 15 degrees, in eighths of a degree.
constexpr int kWheelStep = 120;
// When the window had to leave the area it now reads, the application
// beneath repaints what it uncovered a moment later: the area is read again
// then.
constexpr int kUncoverMs = 60;
const QString kPixelsText = QStringLiteral("%1 px");
const QString kSeparator = QStringLiteral(" | ");

} // namespace

QtLoupe::QtLoupe(QtRuler *pRuler, QWidget *pRulerWindow)
    : QWidget(pRulerWindow, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                Qt::WindowDoesNotAcceptFocus | Qt::BypassWindowManagerHint),
      m_pRuler(pRuler), m_pRulerWindow(pRulerWindow)
{
    setObjectName(QStringLiteral("QtLoupe"));
    setWindowTitle(QStringLiteral("Loupe"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_drawing.setFont(font());
    connect(m_pRuler, &QtRuler::pointerMoved, this, [this] {
        if (isVisible())
            followIndicator();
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
    const QPoint ptPointer = m_pRuler->mapFromGlobal(QCursor::pos());
    if (m_pRuler->rect().contains(ptPointer))
        followIndicator();
    else
        followZero();
}

void QtLoupe::followIndicator()
{
    const QPoint ptPointer = m_pRuler->pointerPixel();
    follow(ptPointer, ptPointer);
}

void QtLoupe::followZero()
{
    follow(m_pRuler->zeroPixel(), QCursor::pos());
}

// Places the area and the window, reads the area and repaints at once.
void QtLoupe::follow(const QPoint &ptPixel, const QPoint &ptPointer)
{
    QScreen *pScreen = m_pRulerWindow->screen();
    if (!pScreen)
        return;
    const Qt::Orientation eOrientation = QtApplication::instance()->orientation();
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

    const bool bCovering = isVisible() && geometry().intersects(m_placement.rectSource);
    setFixedSize(m_placement.rectWindow.size());
    move(m_placement.rectWindow.topLeft());
    if (bCovering)
        QTimer::singleShot(kUncoverMs, this, [this] {
            if (isVisible())
                refresh();
        });

    // The screen is read through its own coordinates.
    const QRect rectRead = m_placement.rectSource.translated(-pScreen->geometry().topLeft());
    QImage image =
        pScreen->grabWindow(0, rectRead.x(), rectRead.y(), rectRead.width(), rectRead.height())
            .toImage();
    if (image.size() != rectRead.size())
        image = QImage();
    m_drawing.setSource(image, m_nMagnification);
    m_drawing.setOrientation(eOrientation);
    m_drawing.setMarked(m_placement.ptMarked, m_placement.nEdge);
    const QString strPixels = kPixelsText.arg(m_pRuler->pointerPixels());
    const QString strReading = m_pRuler->readingText();
    m_drawing.setReading(strReading == strPixels ? strReading
                                                 : strReading + kSeparator + strPixels);
    repaint();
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
// is on the ruler), the wheel over the ruler magnifies, and the loupe hides
// and shows with the window.
bool QtLoupe::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pWatched != m_pRulerWindow || !QtApplication::instance()->loupe())
        return QWidget::eventFilter(pWatched, pEvent);
    switch (pEvent->type()) {
    case QEvent::Move:
        if (isVisible())
            refresh();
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
