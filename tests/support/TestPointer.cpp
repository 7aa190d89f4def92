/*
 * Feeds mouse events into Qt at the window system level and has them processed before returning.
 * The public calls update position and held buttons first, then send() builds the event from them.
 */
#include "support/TestPointer.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <QtTest>

namespace {

// Far enough apart that two presses never make a double click.
constexpr int kEventGapMs = 1000;
// Shared by all pointers, so event times keep rising from one object to the next.
int s_nTimestamp = 0;

} // namespace

TestPointer::TestPointer(QWidget *pWindow) : m_pWindow(pWindow->window()) {}

void TestPointer::press(Qt::MouseButton eButton, const QPoint &ptGlobal)
{
    m_ptGlobal = ptGlobal;
    m_eButtons |= eButton;
    send(eButton, QEvent::MouseButtonPress);
}

void TestPointer::move(const QPoint &ptGlobal)
{
    m_ptGlobal = ptGlobal;
    send(Qt::NoButton, QEvent::MouseMove);
}

void TestPointer::release(Qt::MouseButton eButton, const QPoint &ptGlobal)
{
    m_ptGlobal = ptGlobal;
    // Cleared before sending, because Qt reports a release with the button already up.
    m_eButtons &= ~Qt::MouseButtons(eButton);
    send(eButton, QEvent::MouseButtonRelease);
}

void TestPointer::send(Qt::MouseButton eButton, int nType)
{
    // Null until the native window exists, so the widget must have been shown or created before
    // the first event.
    QWindow *pWindow = m_pWindow->windowHandle();
    QTEST_ASSERT(pWindow);
    s_nTimestamp += kEventGapMs;
    qt_handleMouseEvent(pWindow, pWindow->mapFromGlobal(m_ptGlobal), m_ptGlobal, m_eButtons,
                        eButton, QEvent::Type(nType), m_eModifiers, s_nTimestamp);
    QApplication::processEvents();
}
