/*
 * Looks for colour edges along single rows and columns of a still picture. spacing() asks one
 * finder for the pixel's row and another for its column, and both keep their last scan for the
 * next call. snapped() leaves those two alone: it scans short strips around the pixel with a
 * temporary finder, once for each axis.
 */
#include "measure/QtPictureEdges.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

bool isDirectFormat(QImage::Format eFormat)
{
    return eFormat == QImage::Format_RGB32 || eFormat == QImage::Format_ARGB32 ||
           eFormat == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

// Converted once, if at all: screen pictures already are in a direct format.
QtPictureEdges::QtPictureEdges(const QImage &picture, int nTolerance)
    : m_picture(isDirectFormat(picture.format()) ? picture
                                                 : picture.convertToFormat(QImage::Format_RGB32)),
      m_nTolerance(nTolerance), m_finderRow(nTolerance), m_finderColumn(nTolerance)
{
}

void QtPictureEdges::setTolerance(int nTolerance)
{
    // Kept here besides the finders, since snappedAlong() builds its own from it.
    m_nTolerance = nTolerance;
    m_finderRow.setTolerance(nTolerance);
    m_finderColumn.setTolerance(nTolerance);
}

const QtEdgeFinder &QtPictureEdges::rowEdges(int nRow)
{
    // m_nRow starts at -1, which no pixel inside the picture has, so the first call scans. The
    // reference returned is to the member: asking for another row changes what it holds.
    if (nRow != m_nRow) {
        m_finderRow.scan(m_picture.copy(0, nRow, m_picture.width(), 1), Qt::Horizontal);
        m_nRow = nRow;
    }
    return m_finderRow;
}

const QtEdgeFinder &QtPictureEdges::columnEdges(int nColumn)
{
    if (nColumn != m_nColumn) {
        m_finderColumn.scan(m_picture.copy(nColumn, 0, 1, m_picture.height()), Qt::Vertical);
        m_nColumn = nColumn;
    }
    return m_finderColumn;
}

QRectF QtPictureEdges::spacing(const QPoint &ptPixel)
{
    const QRect rectPicture = m_picture.rect();
    if (!rectPicture.contains(ptPixel))
        return QRectF();
    // The middle of the pixel: an edge on its left boundary counts as before
    // it.
    constexpr double kMiddle = 0.5;
    // For x = 5 the search starts at 5.5, so a one-pixel line with edges at 5 and 6 gives a width
    // of 1.
    const QtEdgeFinder &row = rowEdges(ptPixel.y());
    const double rLeft = row.before(ptPixel.x() + kMiddle).value_or(0.0);
    const double rRight = row.after(ptPixel.x() + kMiddle).value_or(rectPicture.width());
    const QtEdgeFinder &column = columnEdges(ptPixel.x());
    const double rTop = column.before(ptPixel.y() + kMiddle).value_or(0.0);
    const double rBottom = column.after(ptPixel.y() + kMiddle).value_or(rectPicture.height());
    return QRectF(QPointF(rLeft, rTop), QPointF(rRight, rBottom));
}

QPointF QtPictureEdges::snapped(const QPoint &ptPixel, double rReach) const
{
    // Rounded up to whole pixels, so a reach of 2.3 looks 3 pixels far.
    const int nReach = int(std::ceil(rReach));
    if (nReach <= 0 || !m_picture.rect().contains(ptPixel))
        return ptPixel;
    // Both axes start from the original pixel, so snapping x has no influence on y.
    return QPointF(snappedAlong(ptPixel, nReach, Qt::Horizontal),
                   snappedAlong(ptPixel, nReach, Qt::Vertical));
}

double QtPictureEdges::snappedAlong(const QPoint &ptPixel, int nReach, Qt::Orientation eAlong) const
{
    const bool bAlongX = eAlong == Qt::Horizontal;
    const int nPlace = bAlongX ? ptPixel.x() : ptPixel.y();
    const int nAcross = bAlongX ? ptPixel.y() : ptPixel.x();
    const int nLength = bAlongX ? m_picture.width() : m_picture.height();
    const int nLines = bAlongX ? m_picture.height() : m_picture.width();
    // A short piece of each line: an edge nReach beyond the place needs the
    // pixel on its far side.
    const int nStart = std::max(0, nPlace - nReach - 1);
    // The end is exclusive: place 10 with a reach of 3 takes pixels 6 to 13, enough for edges at 7
    // to 13.
    const int nEnd = std::min(nLength, nPlace + nReach + 1);
    QtEdgeFinder finder(m_nTolerance);
    std::optional<double> optBest;
    // The pixel's own line first, then outwards: a tie goes to the nearer
    // line.
    for (int nOffset = 0; nOffset <= 2 * nReach; ++nOffset) {
        const int nLine = nAcross + (nOffset % 2 ? (nOffset + 1) / 2 : -nOffset / 2);
        if (nLine < 0 || nLine >= nLines)
            continue;
        finder.scan(bAlongX ? m_picture.copy(nStart, nLine, nEnd - nStart, 1)
                            : m_picture.copy(nLine, nStart, 1, nEnd - nStart),
                    eAlong);
        // The finder counts from the strip's start: with the strip starting at 6, place 10 goes in
        // as 4, and an edge at 5 comes back as 11.
        const std::optional<double> optEdge = finder.nearest(nPlace - nStart, nReach);
        if (optEdge &&
            (!optBest || std::abs(*optEdge + nStart - nPlace) < std::abs(*optBest - nPlace)))
            optBest = *optEdge + nStart;
    }
    return optBest.value_or(nPlace);
}
