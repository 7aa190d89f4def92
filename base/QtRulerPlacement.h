#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

// Where the arrow keys put the ruler's window, apart from any widget: a move
// by a step that keeps part of the window on its screen, and a change of
// length along the ruler.
class QtRulerPlacement
{
public:
    // The window's position after a move by a delta, so that at least
    // sizeKeep of it (or all of it, where it is smaller) stays on the screen
    // in each direction. A window that already lies further out (dragged
    // there with the mouse) may come back, but not go further.
    static QPoint moved(const QRect &rectWindow, const QPoint &ptDelta, const QRect &rectScreen,
                        const QSize &sizeKeep);
    // The window's size after it grows along the ruler by a number of pixels
    // (shrinks for a negative one); the window's limits still apply.
    static QSize lengthened(const QSize &size, Qt::Orientation eOrientation, int nDelta);

private:
    // One coordinate: the window's start, its extent, the screen's start and
    // extent, how much must stay on it.
    static int movedAlong(int nStart, int nDelta, int nExtent, int nScreenStart, int nScreenExtent,
                          int nKeep);
};
