#pragma once

#include <QPoint>
#include <Qt>

class QWidget;

// A mouse for widget tests: presses, moves and releases at global screen
// positions, delivered through the window system layer like real input, so
// the toolkit's mouse grab, button state and propagation to parents all
// apply. Positions outside the window are allowed, as with a real pointer
// that leaves the window during a drag.
class TestPointer
{
public:
    explicit TestPointer(QWidget *pWindow);

    void press(Qt::MouseButton eButton, const QPoint &ptGlobal);
    void move(const QPoint &ptGlobal);
    void release(Qt::MouseButton eButton, const QPoint &ptGlobal);
    // The keyboard modifiers held with every event from now on.
    void setModifiers(Qt::KeyboardModifiers eModifiers) { m_eModifiers = eModifiers; }

    QPoint position() const { return m_ptGlobal; }
    Qt::MouseButtons buttons() const { return m_eButtons; }

private:
    void send(Qt::MouseButton eButton, int nType);

    QWidget *m_pWindow = nullptr;
    QPoint m_ptGlobal;
    Qt::MouseButtons m_eButtons = Qt::NoButton;
    Qt::KeyboardModifiers m_eModifiers = Qt::NoModifier;
};
