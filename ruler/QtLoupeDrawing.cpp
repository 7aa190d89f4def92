/*
 * Paints a square of screen pixels as enlarged blocks with marks and two lines of text, and works
 * out how much room that takes. The setters keep state that draw() reads later, so they may come
 * in any order before it; the font must be set before size() is asked, since it decides the height
 * of the text. Blocks, grid, edge, marks and texts are all placed from viewRect(), which size()
 * uses too, so they stay aligned. Without an image a notice replaces the blocks, and the reading
 * is still drawn.
 */
#include "ruler/QtLoupeDrawing.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

namespace {

constexpr int kTextLines = 2;
// The grid darkens or lightens a block's last row and column a little.
const QColor kGridColour(128, 128, 128, 112);
const QColor kEdgeColour(230, 0, 0);
// Must not exceed kMargin, or the bars would be cut off at the drawing's border and run into the
// text below.
constexpr int kMarkDepth = 4;
constexpr int kSwatchGap = 4;

} // namespace

QString QtLoupeDrawing::noContentText()
{
    return tr("No screen content");
}

void QtLoupeDrawing::setSource(const QImage &image, int nMagnification)
{
    // RGB32 carries no alpha, so the blocks cover the background fully and markedColour() reads
    // the very colour that is shown.
    m_image = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
    m_nMagnification = nMagnification;
}

void QtLoupeDrawing::setMarked(const QPoint &ptMarked, int nEdge)
{
    // Both count source pixels, not enlarged ones. The edge is a boundary: 3 lies between rows 2
    // and 3, and 0 draws no line.
    m_ptMarked = ptMarked;
    m_nEdge = nEdge;
}

bool QtLoupeDrawing::hasContent() const
{
    return !m_image.isNull() && !m_image.size().isEmpty();
}

QColor QtLoupeDrawing::markedColour() const
{
    if (!hasContent() || !m_image.rect().contains(m_ptMarked))
        return {};
    return QColor(m_image.pixel(m_ptMarked));
}

QString QtLoupeDrawing::colourText() const
{
    const QColor colour = markedColour();
    return colour.isValid() ? colour.name().toUpper() : QString();
}

QRect QtLoupeDrawing::viewRect(int nSourcePixels, int nMagnification)
{
    const int nView = nSourcePixels * nMagnification;
    return {kMargin, kMargin, nView, nView};
}

QSize QtLoupeDrawing::size(int nSourcePixels, int nMagnification) const
{
    const QRect rectView = viewRect(nSourcePixels, nMagnification);
    const int nText = QFontMetrics(m_font).lineSpacing() * kTextLines;
    // QRect's right() and bottom() are the last pixels inside, hence the + 1. For 15 pixels at
    // magnification 8 the blocks span 6 to 125, which makes the width 125 + 1 + 6 = 132.
    return {rectView.right() + 1 + kMargin, rectView.bottom() + 1 + kMargin + nText + kMargin};
}

QRect QtLoupeDrawing::view() const
{
    // The width alone gives the square, so the source image must be square too for its rows to
    // match the grid and the marks.
    return viewRect(m_image.width(), m_nMagnification);
}

void QtLoupeDrawing::draw(QPainter *pPainter, const QPalette &palette) const
{
    pPainter->fillRect(pPainter->window(), palette.window());
    pPainter->setFont(m_font);
    if (hasContent()) {
        drawBlocks(pPainter);
        if (m_nMagnification >= kGridFrom)
            drawGrid(pPainter);
        // Comes after the grid because both use a block's last row or column; the marked pixel's
        // frame then lies above both.
        drawEdge(pPainter);
        drawMarks(pPainter, palette.windowText().color());
    } else {
        pPainter->setPen(palette.windowText().color());
        pPainter->drawText(QRect(QPoint(0, 0), pPainter->window().size())
                               .adjusted(0, 0, 0, -QFontMetrics(m_font).lineSpacing() * kTextLines),
                           Qt::AlignCenter | Qt::TextWordWrap, noContentText());
    }
    drawTexts(pPainter, palette);
}

// Without smoothing each pixel becomes a block of exactly its colour.
void QtLoupeDrawing::drawBlocks(QPainter *pPainter) const
{
    pPainter->save();
    pPainter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    pPainter->drawImage(view(), m_image);
    pPainter->restore();
}

void QtLoupeDrawing::drawGrid(QPainter *pPainter) const
{
    const QRect rectView = view();
    pPainter->save();
    pPainter->setPen(QPen(kGridColour, 0));
    for (int i = 0; i < m_image.width(); ++i) {
        // At magnification 8 the first block covers x 6 to 13, and its line falls on 13.
        const int nX = rectView.left() + (i + 1) * m_nMagnification - 1;
        pPainter->drawLine(nX, rectView.top(), nX, rectView.bottom());
    }
    for (int i = 0; i < m_image.height(); ++i) {
        const int nY = rectView.top() + (i + 1) * m_nMagnification - 1;
        pPainter->drawLine(rectView.left(), nY, rectView.right(), nY);
    }
    pPainter->restore();
}

// On the last row (column) of the blocks before the edge.
void QtLoupeDrawing::drawEdge(QPainter *pPainter) const
{
    const QRect rectView = view();
    const bool bHorizontal = m_eOrientation == Qt::Horizontal;
    const int nCount = bHorizontal ? m_image.height() : m_image.width();
    // At 0 the line would fall above the blocks; an edge equal to the count is kept, as it lies on
    // the last block's final row.
    if (m_nEdge <= 0 || m_nEdge > nCount)
        return;
    pPainter->save();
    pPainter->setPen(QPen(kEdgeColour, 0));
    const int nAt = m_nEdge * m_nMagnification - 1;
    if (bHorizontal)
        pPainter->drawLine(rectView.left(), rectView.top() + nAt, rectView.right(),
                           rectView.top() + nAt);
    else
        pPainter->drawLine(rectView.left() + nAt, rectView.top(), rectView.left() + nAt,
                           rectView.bottom());
    pPainter->restore();
}

// Bars in the margins at both ends of the marked column (row), and a frame
// on the grid lines around the marked pixel.
void QtLoupeDrawing::drawMarks(QPainter *pPainter, const QColor &cMark) const
{
    const QRect rectView = view();
    const int nM = m_nMagnification;
    const QPoint ptBlock = rectView.topLeft() + m_ptMarked * nM;
    pPainter->save();
    if (m_eOrientation == Qt::Horizontal) {
        pPainter->fillRect(QRect(ptBlock.x(), rectView.top() - kMarkDepth, nM, kMarkDepth), cMark);
        pPainter->fillRect(QRect(ptBlock.x(), rectView.bottom() + 1, nM, kMarkDepth), cMark);
    } else {
        pPainter->fillRect(QRect(rectView.left() - kMarkDepth, ptBlock.y(), kMarkDepth, nM), cMark);
        pPainter->fillRect(QRect(rectView.right() + 1, ptBlock.y(), kMarkDepth, nM), cMark);
    }
    pPainter->setPen(QPen(cMark, 0));
    pPainter->setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel beyond the rectangle's size. For a block from 62 to 69
    // the lines fall on 61 and 69, the last columns of the previous block and of this one.
    pPainter->drawRect(QRect(ptBlock - QPoint(1, 1), QSize(nM, nM)));
    pPainter->restore();
}

// The reading, then a swatch of the marked colour and its name.
void QtLoupeDrawing::drawTexts(QPainter *pPainter, const QPalette &palette) const
{
    const QFontMetrics metrics(m_font);
    const QRect rectView = view();
    const int nLine = metrics.lineSpacing();
    const int nTop = rectView.bottom() + 1 + kMargin;
    const int nWidth = pPainter->window().width() - 2 * kMargin;
    pPainter->setPen(palette.windowText().color());
    pPainter->drawText(QRect(kMargin, nTop, nWidth, nLine), Qt::AlignLeft | Qt::AlignVCenter,
                       m_strReading);
    const QColor colour = markedColour();
    if (!colour.isValid())
        return;
    const int nSwatch = metrics.height();
    const QRect rectSwatch(kMargin, nTop + nLine, nSwatch, nSwatch);
    pPainter->fillRect(rectSwatch, colour);
    // One pixel smaller each way, so that the outline stays on the swatch; it keeps a colour close
    // to the window's visible.
    pPainter->drawRect(rectSwatch.adjusted(0, 0, -1, -1));
    pPainter->drawText(QRect(rectSwatch.right() + 1 + kSwatchGap, nTop + nLine, nWidth, nLine),
                       Qt::AlignLeft | Qt::AlignVCenter, colourText());
}
