#pragma once

#include "base/QtEdgeFinder.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRectF>

// The edges in a still picture of a screen, found as the ruler finds them
// beside itself (QtEdgeFinder: a colour change between neighbouring pixels
// above the tolerance), but only along the lines through a pixel, never
// over the whole picture.
//
// Places are pixel boundaries, as QtEdgeFinder counts them: x lies between
// pixel x - 1 and pixel x. A pixel (c, r) is found at the place (c, r).
class QtPictureEdges
{
public:
    explicit QtPictureEdges(const QImage &picture,
                            int nTolerance = QtEdgeFinder::kDefaultTolerance);

    void setTolerance(int nTolerance);
    QSize size() const { return m_picture.size(); }

    // The space around a pixel: the nearest edges left and right of it in
    // its row and above and below it in its column, or the picture's border
    // where there is none. A pixel on a one-pixel line is a space of 1.
    QRectF spacing(const QPoint &ptPixel);
    // A pixel's place with each coordinate moved to the nearest edge within
    // the reach (in pixels), looked for in the rows (for x) and columns (for
    // y) within the reach, the pixel's own first; kept where none is.
    QPointF snapped(const QPoint &ptPixel, double rReach) const;

private:
    const QtEdgeFinder &rowEdges(int nRow);
    const QtEdgeFinder &columnEdges(int nColumn);
    // The nearest edge to a place along a line within the reach, from the
    // lines across it within the reach.
    double snappedAlong(const QPoint &ptPixel, int nReach, Qt::Orientation eAlong) const;

    QImage m_picture;
    int m_nTolerance = QtEdgeFinder::kDefaultTolerance;
    // The row and the column scanned last: a pointer moving along one keeps
    // it.
    QtEdgeFinder m_finderRow;
    QtEdgeFinder m_finderColumn;
    int m_nRow = -1;
    int m_nColumn = -1;
};
