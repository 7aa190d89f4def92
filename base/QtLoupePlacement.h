#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

// Where the loupe reads the screen and where its window goes, apart from
// any window: the arithmetic for a horizontal ruler, applied to a vertical
// one with x and y exchanged.
//
// The area read is a square of an odd number of pixels centred on the
// indicator's pixel column, lying across the ruler's long edge on the side
// nearer the pointer: a quarter of it on the ruler, the rest beyond the
// edge. The window lies beyond that area on the same side; where the screen
// has no room there it goes to the other side of the ruler, then beside the
// area along the ruler. It never overlaps the area it reads and stays on the
// ruler's screen.
class QtLoupePlacement
{
public:
    static constexpr int kMinimumMagnification = 4;
    static constexpr int kMaximumMagnification = 16;
    static constexpr int kDefaultMagnification = 8;
    // The magnified view is about this many pixels wide at 96 dpi.
    static constexpr int kViewPixelsAt96 = 160;
    // Between the area read and the window.
    static constexpr int kGap = 8;

    struct Input
    {
        // The ruler's widget on screen, in global pixels.
        QRect rectRuler;
        Qt::Orientation eOrientation = Qt::Horizontal;
        // The pixel whose column (row, upright) the loupe centres on: the
        // indicator's, or the zero's.
        QPoint ptPixel;
        // Decides the side.
        QPoint ptPointer;
        QRect rectScreen;
        // Pixels along each side of the area read.
        int nSourcePixels = 0;
        QSize sizeWindow;
    };

    struct Result
    {
        // The screen's pixels the loupe reads.
        QRect rectSource;
        QRect rectWindow;
        // The marked pixel, in the area's own pixels: in the indicator's
        // column, the first beyond the ruler's edge.
        QPoint ptMarked;
        // The ruler's edge, as a boundary between the area's rows (columns,
        // upright): the edge lies before row nEdge. Outside 0..n when the
        // area had to move off it to stay on screen.
        int nEdge = 0;
        // The area lies beyond the ruler's right or bottom edge.
        bool bAfter = false;
    };

    // The odd number of screen pixels that fill about the view's width at a
    // magnification and resolution.
    static int sourcePixels(int nMagnification, double rDpi);
    static int clampedMagnification(int nMagnification);

    static Result place(const Input &input);

private:
    static Result placeHorizontal(const Input &input);
    static QRect windowRect(const Input &input, const Result &result);
};
