#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <Qt>

class QPainter;
class QPalette;

// What the loupe shows, apart from its window: the area read from the
// screen with each pixel as a square block of the magnification, a grid
// from kGridFrom up, the ruler's edge, the marked pixel and its column (row,
// upright), and below it the reading and the marked pixel's colour.
//
// Each block keeps its own colour exactly; the grid, the edge and the
// marked pixel's frame are drawn on the last row and column of a block, so
// that the rest of every block is the screen's colour unchanged. The
// column's marks lie in the margins beside the blocks.
class QtLoupeDrawing
{
    Q_DECLARE_TR_FUNCTIONS(QtLoupeDrawing)

public:
    static constexpr int kGridFrom = 6;
    // Margin around the blocks; it holds the column's marks.
    static constexpr int kMargin = 6;
    // Shown where the platform gives no screen content.
    static QString noContentText();

    // A null or empty image (a platform that gives no screen content) shows
    // noContentText() instead of blocks.
    void setSource(const QImage &image, int nMagnification);
    // Across which the edge and the marks run: beside a horizontal ruler
    // the marked column is vertical and the edge horizontal.
    void setOrientation(Qt::Orientation eOrientation) { m_eOrientation = eOrientation; }
    void setMarked(const QPoint &ptMarked, int nEdge);
    void setReading(const QString &strReading) { m_strReading = strReading; }
    QString reading() const { return m_strReading; }
    void setFont(const QFont &font) { m_font = font; }

    bool hasContent() const;
    int magnification() const { return m_nMagnification; }
    // The marked pixel's colour, invalid without content, and as "#RRGGBB".
    QColor markedColour() const;
    QString colourText() const;

    // The whole drawing's size for an area of n pixels at a magnification,
    // and where the blocks lie in it.
    QSize size(int nSourcePixels, int nMagnification) const;
    static QRect viewRect(int nSourcePixels, int nMagnification);

    void draw(QPainter *pPainter, const QPalette &palette) const;

private:
    void drawBlocks(QPainter *pPainter) const;
    void drawGrid(QPainter *pPainter) const;
    void drawEdge(QPainter *pPainter) const;
    void drawMarks(QPainter *pPainter, const QColor &cMark) const;
    void drawTexts(QPainter *pPainter, const QPalette &palette) const;
    QRect view() const;

    QImage m_image;
    int m_nMagnification = 1;
    Qt::Orientation m_eOrientation = Qt::Horizontal;
    QPoint m_ptMarked;
    int m_nEdge = 0;
    QString m_strReading;
    QFont m_font;
};
