/*
 * Tries the four sides of a rectangle in a fixed order and returns the first place that is wholly
 * on the screen and clear of the rectangle.
 */
#include "dialogs/DialogPlacement.h"

#include <QtGlobal>

std::optional<QPoint> DialogPlacement::beside(const QSize &sizeWindow, const QRect &rectAvoid,
                                              const QRect &rectScreen, int nGap)
{
    const int nWidth = sizeWindow.width();
    const int nHeight = sizeWindow.height();
    const int nX =
        centred(rectAvoid.left(), rectAvoid.width(), nWidth, rectScreen.left(), rectScreen.right());
    const int nY = centred(rectAvoid.top(), rectAvoid.height(), nHeight, rectScreen.top(),
                           rectScreen.bottom());
    const QPoint candidates[] = {
        {nX, rectAvoid.bottom() + 1 + nGap},
        {nX, rectAvoid.top() - nGap - nHeight},
        {rectAvoid.right() + 1 + nGap, nY},
        {rectAvoid.left() - nGap - nWidth, nY},
    };
    for (const QPoint &pt : candidates) {
        const QRect rectWindow(pt, sizeWindow);
        if (rectScreen.contains(rectWindow) && !rectWindow.intersects(rectAvoid))
            return pt;
    }
    return std::nullopt;
}

int DialogPlacement::centred(int nSpanStart, int nSpan, int nLength, int nFirst, int nLast)
{
    const int nStart = nSpanStart + (nSpan - nLength) / 2;
    const int nLatest = nLast + 1 - nLength;
    // Too long for the range, where qBound() would get crossed limits; beside() then rejects the
    // place.
    if (nLatest < nFirst)
        return nStart;
    return qBound(nFirst, nStart, nLatest);
}
