/*
 * Shows a screen's still picture in a window and lets measurements be drawn over it. Pointer
 * positions are turned into picture pixels and, with the modifier keys, passed to the editor;
 * followDraft() then repaints what its draft covered and covers now. Finished measurements live on
 * the board, whose changed signal brings followBoard() to renew the window's own list of them and
 * their regions. Painting works from that list and the draft, in picture pixels throughout;
 * toWidget() and toPicture() translate the regions to and from the window's pixels.
 */
#include "measure/QtMeasureWindow.h"

#include "measure/QtMeasureBoard.h"
#include "measure/QtMeasureLoupe.h"
#include "measure/QtMeasureToolBar.h"
#include "platform/QtScreenMetrics.h"
#include "platform/QtScreenSource.h"
#include "ruler/QtEdgeSnap.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// How near the pointer a measurement counts as under it, in the window's
// pixels.
constexpr double kHitReach = 4.0;
constexpr int kLargeStep = 10;
// One notch of a wheel, in eighths of a degree.
constexpr int kWheelStep = 120;
// Stands in for the screen's resolution when the setup names no screen.
constexpr double kDefaultDpi = 96.0;

// A picture 2880 pixels wide on a screen 1920 wide gives 1.5. Without a screen, a width or a
// picture the ratio is 1.0, so the divisions by it elsewhere stay valid.
double ratioOf(const QtMeasureWindow::Setup &setup)
{
    const int nWidth = setup.pScreen ? setup.pScreen->geometry().width() : 0;
    return nWidth > 0 && !setup.picture.isNull() ? double(setup.picture.width()) / nWidth : 1.0;
}

// The picture's own pixels, drawn one to one (device pixels).
QImage withoutRatio(QImage picture)
{
    picture.setDevicePixelRatio(1.0);
    return picture;
}

// NoModifier doubles as the answer "not a modifier key", which the key handlers test for.
Qt::KeyboardModifier modifierOf(int nKey)
{
    switch (nKey) {
    case Qt::Key_Shift:
        return Qt::ShiftModifier;
    case Qt::Key_Alt:
        return Qt::AltModifier;
    case Qt::Key_Control:
        return Qt::ControlModifier;
    default:
        return Qt::NoModifier;
    }
}

} // namespace

// The editor and the drawing are built from m_picture, so that member must stay declared before
// them: members are initialised in the order of their declaration, not of this list.
QtMeasureWindow::QtMeasureWindow(const Setup &setup, const QtMeasureUnit &unit,
                                 QtMeasureBoard *pBoard)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_nScreen(setup.nScreen), m_pSource(setup.pSource), m_picture(withoutRatio(setup.picture)),
      m_rRatio(ratioOf(setup)), m_unit(unit), m_pBoard(pBoard),
      m_editor(pBoard, setup.nScreen, m_picture, setup.nTolerance,
               QtEdgeSnap::kReach * ratioOf(setup)),
      m_drawing(unit, font(), m_picture.size()), m_pToolBar(new QtMeasureToolBar(this)),
      m_rDpi(setup.pScreen ? QtScreenMetrics::of(setup.pScreen).dpiX() : kDefaultDpi)
{
    setObjectName(QStringLiteral("QtMeasureWindow"));
    setWindowTitle(tr("Measure on screen"));
    // Qt need not clear the background, because paintEvent() lays the picture down first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves must arrive with no button held too, for the draft and the loupe to follow the
    // pointer.
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::StrongFocus);
    if (setup.pScreen) {
        setGeometry(setup.pScreen->geometry());
        // windowHandle() is null until the native window exists, so create() has to come before
        // it.
        create();
        windowHandle()->setScreen(setup.pScreen);
    }
    m_editor.setTool(setup.eTool);
    m_pToolBar->setTool(setup.eTool);
    connect(m_pToolBar, &QtMeasureToolBar::toolChosen, this, &QtMeasureWindow::toolChosen);
    connect(m_pBoard, &QtMeasureBoard::changed, this, &QtMeasureWindow::followBoard);
    // Takes up the measurements already on the board, which no signal will announce any more.
    followBoard(m_nScreen);
    placeToolBar();
}

void QtMeasureWindow::setTool(MeasureTool eTool)
{
    // The button is set even when the tool stays the same, so the bar always agrees with the
    // editor.
    m_pToolBar->setTool(eTool);
    if (eTool == m_editor.tool())
        return;
    m_editor.setTool(eTool);
    // Gives the editor the last known pointer position again, so that the new tool need not wait
    // for the next move.
    if (underMouse())
        m_editor.move(m_ptPointer, m_eModifiers);
    followDraft();
}

void QtMeasureWindow::setNotice(const QString &strNotice)
{
    m_pToolBar->setNotice(strNotice);
    // The notice changes the bar's width, so the bar is centred again.
    placeToolBar();
}

QString QtMeasureWindow::notice() const
{
    return m_pToolBar->notice();
}

QImage QtMeasureWindow::renderedPicture() const
{
    return m_drawing.render(m_picture, m_pBoard->onScreen(m_nScreen));
}

void QtMeasureWindow::placeToolBar()
{
    m_pToolBar->adjustSize();
    m_pToolBar->move((width() - m_pToolBar->width()) / 2, 0);
}

void QtMeasureWindow::resizeEvent(QResizeEvent *pEvent)
{
    QWidget::resizeEvent(pEvent);
    placeToolBar();
}

QPoint QtMeasureWindow::pixelAt(const QPointF &ptWidget) const
{
    // Rounds down to the pixel that holds the point: at ratio 1.5, x = 10.5 becomes 15.75 and so
    // pixel 15. Positions outside are held to the nearest edge pixel, and the inner max() keeps
    // the clamp's upper bound from falling below zero for a null picture.
    const QPoint ptPixel(int(std::floor(ptWidget.x() * m_rRatio)),
                         int(std::floor(ptWidget.y() * m_rRatio)));
    return QPoint(std::clamp(ptPixel.x(), 0, std::max(0, m_picture.width() - 1)),
                  std::clamp(ptPixel.y(), 0, std::max(0, m_picture.height() - 1)));
}

QRegion QtMeasureWindow::toWidget(const QRegion &regionPicture) const
{
    if (m_rRatio == 1.0)
        return regionPicture;
    QRegion region;
    for (const QRect &rect : regionPicture) {
        const QRectF rectWidget(rect.x() / m_rRatio, rect.y() / m_rRatio, rect.width() / m_rRatio,
                                rect.height() / m_rRatio);
        // Rounds outwards, so that a window pixel covered only in part is repainted too: at ratio
        // 1.5, picture pixel 10 spans 6.67 to 7.33 and yields window pixels 6 and 7.
        region += rectWidget.toAlignedRect();
    }
    return region;
}

QRegion QtMeasureWindow::toPicture(const QRegion &regionWidget) const
{
    if (m_rRatio == 1.0)
        return regionWidget;
    QRegion region;
    for (const QRect &rect : regionWidget) {
        const QRectF rectPicture(rect.x() * m_rRatio, rect.y() * m_rRatio, rect.width() * m_rRatio,
                                 rect.height() * m_rRatio);
        // Outwards again: at ratio 1.5, window pixel 7 spans 10.5 to 12 and needs picture pixels
        // 10 and 11.
        region += rectPicture.toAlignedRect();
    }
    return region;
}

// The picture where it is asked for, then every measurement that reaches
// there, oldest first, then what is being drawn.
void QtMeasureWindow::paintEvent(QPaintEvent *pEvent)
{
    QPainter painter(this);
    const QRegion regionPicture = toPicture(pEvent->region());
    // From here on the painter's coordinates are picture pixels, as are the regions and the
    // measurements' points.
    if (m_rRatio != 1.0)
        painter.scale(1.0 / m_rRatio, 1.0 / m_rRatio);
    for (const QRect &rect : regionPicture)
        painter.drawImage(rect.topLeft(), m_picture, rect);
    // Keeps what follows within the pixels just restored from the picture.
    painter.setClipRegion(regionPicture);
    for (const auto &[measurement, region] : qAsConst(m_vKept)) {
        // The regions stored by followBoard() spare drawing the measurements that lie elsewhere.
        if (regionPicture.intersects(region))
            m_drawing.draw(&painter, measurement);
    }
    m_drawing.draw(&painter, m_editor.draft());
}

bool QtMeasureWindow::dropDraft()
{
    // The result lets Escape know whether it has been used up or should go on to close the layer.
    if (!m_editor.cancel())
        return false;
    followDraft();
    return true;
}

void QtMeasureWindow::followDraft()
{
    const QRegion regionDraft = m_drawing.region(m_editor.draft());
    // The old region has to be joined in before it is overwritten, or the draft's last place would
    // stay painted.
    const QRegion regionChanged = regionDraft | m_regionDraft;
    m_regionDraft = regionDraft;
    if (!regionChanged.isEmpty())
        update(toWidget(regionChanged));
}

void QtMeasureWindow::followBoard(int nScreen)
{
    // The board's signal carries a screen number; a change on another screen leaves this window as
    // it is.
    if (nScreen != m_nScreen)
        return;
    m_vKept.clear();
    QRegion regionKept;
    for (const QtMeasurement &measurement : m_pBoard->onScreen(m_nScreen)) {
        const QRegion region = m_drawing.region(measurement);
        m_vKept.append(qMakePair(measurement, region));
        regionKept += region;
    }
    // A removed measurement is found only in the old region, a new one only in the new, so both
    // are repainted.
    const QRegion regionChanged = regionKept | m_regionKept;
    m_regionKept = regionKept;
    if (!regionChanged.isEmpty())
        update(toWidget(regionChanged));
}

void QtMeasureWindow::mousePressEvent(QMouseEvent *pEvent)
{
    QWidget::mousePressEvent(pEvent);
    m_ptPointer = pixelAt(pEvent->localPos());
    m_eModifiers = pEvent->modifiers();
    if (pEvent->button() == Qt::LeftButton) {
        m_editor.press(m_ptPointer, m_eModifiers);
        followDraft();
    } else if (pEvent->button() == Qt::RightButton) {
        // The draft goes first, whatever the press then hits. Unlike Escape, a press on an empty
        // place asks to close even when a draft was dropped.
        dropDraft();
        // The reach is in window pixels and the board is asked in picture pixels: at ratio 1.5, 4
        // becomes 6.
        const int nIndex = m_pBoard->indexAt(m_nScreen, m_ptPointer, kHitReach * m_rRatio);
        if (nIndex >= 0)
            m_pBoard->remove(nIndex);
        else
            emit closeRequested();
    }
}

void QtMeasureWindow::mouseMoveEvent(QMouseEvent *pEvent)
{
    QWidget::mouseMoveEvent(pEvent);
    // Position and modifiers are kept because the key handlers and setTool() use them between
    // moves.
    m_ptPointer = pixelAt(pEvent->localPos());
    m_eModifiers = pEvent->modifiers();
    m_editor.move(m_ptPointer, m_eModifiers);
    followDraft();
    followLoupe(pEvent->pos());
}

void QtMeasureWindow::setLoupe(bool bLoupe)
{
    m_bLoupe = bLoupe;
    // Once made, the loupe is only hidden and shown again; as a child it is deleted with this
    // window.
    if (bLoupe && !m_pLoupe)
        m_pLoupe = new QtMeasureLoupe(m_picture, m_rRatio, m_rDpi, this);
    // Without a source to ask where the pointer is, the loupe shows at the
    // pointer's next move.
    followLoupe(m_pSource ? mapFromGlobal(m_pSource->pointer()) : QPoint(-1, -1));
}

bool QtMeasureWindow::loupeShows() const
{
    return m_pLoupe && m_pLoupe->isVisible();
}

void QtMeasureWindow::followLoupe(const QPoint &ptWidget)
{
    if (!m_pLoupe)
        return;
    if (!m_bLoupe || !rect().contains(ptWidget)) {
        m_pLoupe->hide();
        return;
    }
    const QtMeasurement draft = m_editor.draft();
    // An angle still lacking its third point has no reading, so the loupe gets an empty text.
    const QString strReading =
        draft.isValid() && draft.isComplete() ? draft.text(m_unit) : QString();
    m_pLoupe->follow(pixelAt(ptWidget), ptWidget, strReading);
    m_pLoupe->show();
    m_pLoupe->raise();
}

void QtMeasureWindow::magnifyLoupe(int nSteps)
{
    if (loupeShows())
        m_pLoupe->magnify(nSteps);
}

void QtMeasureWindow::wheelEvent(QWheelEvent *pEvent)
{
    if (!loupeShows()) {
        QWidget::wheelEvent(pEvent);
        return;
    }
    // Fine wheels and touchpads send parts of a notch, which add up here: three turns of 50 make
    // 150, which is one step with 30 left over. Division truncates towards zero, so turning back
    // works alike.
    m_nWheelRest += pEvent->angleDelta().y();
    const int nSteps = m_nWheelRest / kWheelStep;
    m_nWheelRest -= nSteps * kWheelStep;
    magnifyLoupe(nSteps);
    pEvent->accept();
}

void QtMeasureWindow::mouseReleaseEvent(QMouseEvent *pEvent)
{
    QWidget::mouseReleaseEvent(pEvent);
    // Only the left button draws, so the release of another must not end the draft.
    if (pEvent->button() != Qt::LeftButton)
        return;
    m_ptPointer = pixelAt(pEvent->localPos());
    m_eModifiers = pEvent->modifiers();
    m_editor.release(m_ptPointer, m_eModifiers);
    followDraft();
}

QPoint QtMeasureWindow::arrowStep(const QKeyEvent *pEvent)
{
    const int nStep = pEvent->modifiers() & Qt::ShiftModifier ? kLargeStep : 1;
    switch (pEvent->key()) {
    case Qt::Key_Left:
        return QPoint(-nStep, 0);
    case Qt::Key_Right:
        return QPoint(nStep, 0);
    case Qt::Key_Up:
        return QPoint(0, -nStep);
    case Qt::Key_Down:
        return QPoint(0, nStep);
    default:
        // A null step marks any other key; handleCommandKey() relies on it.
        return QPoint();
    }
}

bool QtMeasureWindow::handleCommandKey(const QKeyEvent *pEvent)
{
    // Other flags, such as the one for keypad keys, are masked out, or the exact comparisons below
    // would fail.
    const Qt::KeyboardModifiers eModifiers =
        pEvent->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const int nKey = pEvent->key();
    // Digits may need Shift, as on a French keyboard.
    const bool bPlain = !(eModifiers & (Qt::ControlModifier | Qt::AltModifier));
    if (bPlain && nKey >= Qt::Key_1 && nKey <= Qt::Key_4) {
        // The digit keys' codes are consecutive, so Key_3 less Key_0 is 3.
        emit toolChosen(MeasureTools::fromNumber(nKey - Qt::Key_0));
    } else if (nKey == Qt::Key_Delete && eModifiers == Qt::NoModifier) {
        dropDraft();
        m_pBoard->removeAt(m_nScreen, m_ptPointer, kHitReach * m_rRatio);
    } else if (nKey == Qt::Key_Z && eModifiers == Qt::ControlModifier) {
        dropDraft();
        m_pBoard->removeLast();
    } else if (nKey == Qt::Key_C && eModifiers == Qt::ControlModifier) {
        emit copyTextRequested();
    } else if (nKey == Qt::Key_C && eModifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
        emit copyPictureRequested(m_nScreen);
    } else if (nKey == Qt::Key_S && eModifiers == Qt::ControlModifier) {
        emit saveRequested(m_nScreen);
    } else if (nKey == Qt::Key_L && eModifiers == Qt::NoModifier) {
        // Only asks: the loupe changes when setLoupe() is called.
        emit loupeToggled();
    } else if ((nKey == Qt::Key_Plus || nKey == Qt::Key_Equal) && bPlain) {
        magnifyLoupe(1);
    } else if (nKey == Qt::Key_Minus && bPlain) {
        magnifyLoupe(-1);
    } else if (nKey == Qt::Key_Escape) {
        if (!dropDraft())
            emit closeRequested();
    } else if (!arrowStep(pEvent).isNull() && !(eModifiers & ~Qt::ShiftModifier)) {
        m_editor.nudge(arrowStep(pEvent));
    } else {
        return false;
    }
    return true;
}

// Shift and Alt change what is drawn at once, without a move.
void QtMeasureWindow::keyPressEvent(QKeyEvent *pEvent)
{
    if (modifierOf(pEvent->key()) != Qt::NoModifier) {
        // The key itself is added, so the result does not depend on whether the event's modifiers
        // already include it.
        m_eModifiers = pEvent->modifiers() | modifierOf(pEvent->key());
        if (m_editor.isDrawing()) {
            m_editor.move(m_ptPointer, m_eModifiers);
            followDraft();
        }
        return;
    }
    if (!handleCommandKey(pEvent))
        QWidget::keyPressEvent(pEvent);
}

void QtMeasureWindow::keyReleaseEvent(QKeyEvent *pEvent)
{
    if (modifierOf(pEvent->key()) != Qt::NoModifier) {
        // Takes out the released key alone: with Shift and Alt held, letting go of Shift leaves
        // Alt in force.
        m_eModifiers = pEvent->modifiers() & ~modifierOf(pEvent->key());
        if (m_editor.isDrawing()) {
            m_editor.move(m_ptPointer, m_eModifiers);
            followDraft();
        }
        return;
    }
    QWidget::keyReleaseEvent(pEvent);
}

// The keys go to the screen the pointer is on.
void QtMeasureWindow::enterEvent(QEvent *pEvent)
{
    QWidget::enterEvent(pEvent);
    activateWindow();
    setFocus(Qt::MouseFocusReason);
}

void QtMeasureWindow::leaveEvent(QEvent *pEvent)
{
    QWidget::leaveEvent(pEvent);
    // m_bLoupe is left as it is, so a loupe that is on comes back with the next move inside the
    // window.
    m_editor.leave();
    followDraft();
    if (m_pLoupe)
        m_pLoupe->hide();
}
