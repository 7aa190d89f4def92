#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// Where to put a window so that it leaves another one (the ruler) in view:
// beside it, wholly on the screen's available area, a gap away from it.
class DialogPlacement
{
public:
    // The top-left corner for a window of the given size (its frame
    // included): below the window to avoid, else above it, else to its
    // right, else to its left, centred on it along that side as far as the
    // screen allows. None when the screen has room on no side.
    static std::optional<QPoint> beside(const QSize &sizeWindow, const QRect &rectAvoid,
                                        const QRect &rectScreen, int nGap);

private:
    // The start of a length centred on a span, moved inside [nFirst, nLast]
    // where it fits there.
    static int centred(int nSpanStart, int nSpan, int nLength, int nFirst, int nLast);
};
