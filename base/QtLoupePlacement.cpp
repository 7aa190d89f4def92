/*
 * Computes the square of screen the loupe reads, the loupe window's rectangle and the marked
 * pixel, all in whole pixels. place() hands a horizontal ruler straight to placeHorizontal(); for
 * a vertical one it exchanges x and y before the call and again in the result, so the geometry is
 * written once. placeHorizontal() settles the side and the area first, because windowRect() reads
 * both from the partly filled result.
 */
#include "base/QtLoupePlacement.h"

#include <QVector>

namespace {

constexpr double kDpiBase = 96.0;
// Of the area's rows, this share shows the ruler itself.
constexpr int kInsideDivisor = 4;

QPoint transposed(const QPoint &pt)
{
    return {pt.y(), pt.x()};
}

// Applied twice this gives back the same rectangle, so place() uses it in both directions.
QRect transposed(const QRect &rect)
{
    return {rect.y(), rect.x(), rect.height(), rect.width()};
}

QSize transposed(const QSize &size)
{
    return {size.height(), size.width()};
}

// An empty range gives the low bound: an area or window larger than the screen starts at the
// screen's left or top edge and overhangs the far one. qBound alone needs its bounds in order.
int clamped(int nValue, int nLow, int nHigh)
{
    return nHigh < nLow ? nLow : qBound(nLow, nValue, nHigh);
}

} // namespace

int QtLoupePlacement::clampedMagnification(int nMagnification)
{
    return qBound(kMinimumMagnification, nMagnification, kMaximumMagnification);
}

int QtLoupePlacement::sourcePixels(int nMagnification, double rDpi)
{
    const int nView = qRound(kViewPixelsAt96 * rDpi / kDpiBase);
    // Setting the lowest bit makes the count odd, so that one pixel is the middle: at 96 dpi and
    // magnification 8, 160 / 8 = 20 becomes 21.
    return (nView / clampedMagnification(nMagnification)) | 1;
}

QtLoupePlacement::Result QtLoupePlacement::place(const Input &input)
{
    if (input.eOrientation == Qt::Horizontal)
        return placeHorizontal(input);
    // The orientation stays vertical in the copy, since the horizontal arithmetic does not read
    // it. nEdge and bAfter need no exchange afterwards: they then count columns and mean the right
    // edge.
    Input inputAcross = input;
    inputAcross.rectRuler = transposed(input.rectRuler);
    inputAcross.ptPixel = transposed(input.ptPixel);
    inputAcross.ptPointer = transposed(input.ptPointer);
    inputAcross.rectScreen = transposed(input.rectScreen);
    inputAcross.sizeWindow = transposed(input.sizeWindow);
    Result result = placeHorizontal(inputAcross);
    result.rectSource = transposed(result.rectSource);
    result.rectWindow = transposed(result.rectWindow);
    result.ptMarked = transposed(result.ptMarked);
    return result;
}

// The side nearer the pointer, unless the area beyond that edge would leave
// the screen and the other edge has room.
QtLoupePlacement::Result QtLoupePlacement::placeHorizontal(const Input &input)
{
    const QRect &rectRuler = input.rectRuler;
    const QRect &rectScreen = input.rectScreen;
    const int nPixels = input.nSourcePixels;
    const int nInside = nPixels / kInsideDivisor;
    const int nBeyond = nPixels - nInside;

    Result result;
    // Comparing doubled values avoids rounding the middle. A ruler on rows 100 to 195 gives 295,
    // so a pointer at 147 picks the side before and one at 148 the side after.
    result.bAfter = 2 * input.ptPointer.y() > rectRuler.top() + rectRuler.bottom();
    const bool bRoomAfter = rectRuler.bottom() + nBeyond <= rectScreen.bottom();
    const bool bRoomBefore = rectRuler.top() - nBeyond >= rectScreen.top();
    // With room on neither side the pointer's side stands, and the clamping below moves the area
    // onto the screen.
    if (result.bAfter && !bRoomAfter && bRoomBefore)
        result.bAfter = false;
    else if (!result.bAfter && !bRoomBefore && bRoomAfter)
        result.bAfter = true;

    // QRect::bottom() is the last row inside, hence the + 1. For a ruler on rows 100 to 195 and 21
    // pixels, the area after it starts at 196 - 5 = 191 with nEdge 5; the one before it starts at
    // 100 - 16 = 84 with nEdge 16.
    const int nBoundary = result.bAfter ? rectRuler.bottom() + 1 : rectRuler.top();
    const int nTop = clamped(result.bAfter ? nBoundary - nInside : nBoundary - nBeyond,
                             rectScreen.top(), rectScreen.bottom() + 1 - nPixels);
    const int nLeft = clamped(input.ptPixel.x() - nPixels / 2, rectScreen.left(),
                              rectScreen.right() + 1 - nPixels);
    result.rectSource = QRect(nLeft, nTop, nPixels, nPixels);
    result.nEdge = nBoundary - nTop;
    const int nMarkedRow = result.bAfter ? nBoundary : nBoundary - 1;
    // Taken relative to the clamped corner, the mark stays on the indicator's column even where
    // the screen's edge keeps the area from being centred on it.
    result.ptMarked = QPoint(clamped(input.ptPixel.x() - nLeft, 0, nPixels - 1),
                             clamped(nMarkedRow - nTop, 0, nPixels - 1));
    result.rectWindow = windowRect(input, result);
    return result;
}

// The first of the candidates that fits on the screen clear of the area
// read; failing all, the first one pushed onto the screen.
QRect QtLoupePlacement::windowRect(const Input &input, const Result &result)
{
    const QRect &rectSource = result.rectSource;
    const QRect &rectRuler = input.rectRuler;
    const QRect &rectScreen = input.rectScreen;
    const QSize size = input.sizeWindow;
    const int nLeft = clamped(input.ptPixel.x() - size.width() / 2, rectScreen.left(),
                              rectScreen.right() + 1 - size.width());
    const int nBelowSource = rectSource.bottom() + 1 + kGap;
    const int nAboveSource = rectSource.top() - kGap - size.height();
    const int nBelowRuler = qMax(rectRuler.bottom(), rectSource.bottom()) + 1 + kGap;
    const int nAboveRuler = qMin(rectRuler.top(), rectSource.top()) - kGap - size.height();
    const int nTopBeside = clamped(rectSource.center().y() - size.height() / 2, rectScreen.top(),
                                   rectScreen.bottom() + 1 - size.height());
    // In order of preference: beyond the area on its own side, across the ruler on the other side,
    // then right and left of the area.
    const QVector<QRect> vCandidates = {
        QRect(QPoint(nLeft, result.bAfter ? nBelowSource : nAboveSource), size),
        QRect(QPoint(nLeft, result.bAfter ? nAboveRuler : nBelowRuler), size),
        QRect(QPoint(rectSource.right() + 1 + kGap, nTopBeside), size),
        QRect(QPoint(rectSource.left() - kGap - size.width(), nTopBeside), size)};
    for (const QRect &rect : vCandidates) {
        if (rectScreen.contains(rect) && !rect.intersects(rectSource))
            return rect;
    }
    // nLeft is already held to the screen, so only the top remains to be clamped.
    QRect rect = vCandidates.first();
    rect.moveTop(clamped(rect.top(), rectScreen.top(), rectScreen.bottom() + 1 - size.height()));
    return rect;
}
