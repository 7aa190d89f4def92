/*
 * Works out the window's position or size after a step, with x and y handled separately by
 * movedAlong().
 */
#include "base/QtRulerPlacement.h"

#include <QtGlobal>

QPoint QtRulerPlacement::moved(const QRect &rectWindow, const QPoint &ptDelta,
                               const QRect &rectScreen, const QSize &sizeKeep)
{
    return QPoint(movedAlong(rectWindow.x(), ptDelta.x(), rectWindow.width(), rectScreen.x(),
                             rectScreen.width(), sizeKeep.width()),
                  movedAlong(rectWindow.y(), ptDelta.y(), rectWindow.height(), rectScreen.y(),
                             rectScreen.height(), sizeKeep.height()));
}

QSize QtRulerPlacement::lengthened(const QSize &size, Qt::Orientation eOrientation, int nDelta)
{
    return eOrientation == Qt::Horizontal ? QSize(size.width() + nDelta, size.height())
                                          : QSize(size.width(), size.height() + nDelta);
}

int QtRulerPlacement::movedAlong(int nStart, int nDelta, int nExtent, int nScreenStart,
                                 int nScreenExtent, int nKeep)
{
    const int nShown = qMin(nKeep, nExtent);
    // Including nStart in both bounds keeps them in order and lets a window further out stay or
    // return. With a screen from 0 to 1920, a window 600 long and 50 to keep, the start may run
    // from -550 to 1870; a window already at 1900 raises the upper bound to 1900.
    const int nLowest = qMin(nStart, nScreenStart + nShown - nExtent);
    const int nHighest = qMax(nStart, nScreenStart + nScreenExtent - nShown);
    return qBound(nLowest, nStart + nDelta, nHighest);
}
