#pragma once

#include <QImage>
#include <QVector>
#include <Qt>

#include <optional>

// Finds the edges in a strip of the screen that lies along the ruler: the
// places where the colour changes between neighbouring pixels by more than a
// tolerance. Needs no window; the ruler reads the strip and asks.
//
// The strip lies along the ruler and is a few pixels deep: beside a
// horizontal ruler its width runs along the ruler, beside a vertical one its
// height, counted from the top. Its rows (the columns of an upright strip)
// are averaged channel by channel first, so that a line that only touches
// the strip or a speck in one row counts for its share, and a slanted edge
// becomes one short ramp.
//
// Positions are pixel boundaries along the strip: position i lies between
// pixel i - 1 and pixel i, so a run of n pixels of one colour starting at
// pixel a is bounded by the edges a and a + n, and their difference is its
// width. The ends of the strip are not edges: nothing is known beyond them.
//
// The difference of two colours is the largest of their red, green and blue
// differences (0 to 255): cheap, and it sees a change of hue at equal
// brightness, which a brightness difference misses. Neighbouring steps above
// the tolerance that change the colour in the same direction (a positive
// dot product of their red-green-blue differences) are one edge, so that an
// anti-aliased edge, which passes through blends of its two colours, gives
// one edge and not two or three; a one-pixel line, whose two steps go in
// opposite directions, stays two edges. The edge lies at the centre of its
// steps weighted by their size: for a box-filtered edge that is its exact
// sub-pixel place (a pixel three quarters covered by the new colour gives
// steps of 3/4 before it and 1/4 after it, and the edge a quarter of the
// way into it).
//
// The default tolerance was chosen by measurement (see the note at
// kDefaultTolerance).
class QtEdgeFinder
{
public:
    // The default tolerance, measured on the program's settings and About
    // dialogs and its context menu (Fusion style, Xvfb at 96 and 144 dpi, the
    // same steps at both) and on a page of buttons, panels, text, gradients
    // and shapes rendered by Chromium (headless, at 1x and 1.5x), in strips
    // four pixels deep at every fourth row and column. Largest step between
    // neighbouring pixels in smooth content: 2 in CSS gradients (white to
    // dark blue over 600 px, light greys over 300 px), 1 to 2 in the vertical
    // gradient of a Fusion push button, 3 to 5 in a blurred box shadow.
    // Faintest steps of real edges: 17 and 24 on the two sides of a Fusion
    // group-box frame line, 21 at a flat grey button (#e5e7eb on #fafafa), 30
    // and 51 at a panel's #ccc border, 65 to 82 at Fusion's button and field
    // frames; one faint box (#f0f0f0 on #fafafa) steps by 10. A tolerance of
    // 12 lies more than twice above every smooth step and below every frame
    // and flat button seen. With it, anti-aliased shapes give one edge per
    // side: an SVG circle (50..110) edges at 50.11 and 109.89, a 2-pixel
    // stroke at x = 239.4 edges at 239.40 and 241.40, a rounded box at 1.5x
    // (four steps above the tolerance) two edges; over all the strips, 23 %
    // (dialogs) to 41 % (page at 1.5x) of the steps above the tolerance
    // belonged to such ramps and joined a neighbour.
    static constexpr int kDefaultTolerance = 12;
    static constexpr int kMinimumTolerance = 1;
    // The largest difference is 255.
    static constexpr int kMaximumTolerance = 254;

    explicit QtEdgeFinder(int nTolerance = kDefaultTolerance);

    int tolerance() const { return m_nTolerance; }
    // Clamped to the allowed range; the strip kept is scanned again.
    void setTolerance(int nTolerance);

    // Scans a strip that runs along x (Qt::Horizontal) or down y
    // (Qt::Vertical). A null or empty image, as a platform that gives no
    // screen content grabs, leaves no strip and no edges.
    void scan(const QImage &imageStrip, Qt::Orientation eAlong = Qt::Horizontal);
    bool hasStrip() const { return m_nLength > 0; }
    // The strip's length in pixels; 0 without a strip.
    int length() const { return m_nLength; }
    // Every edge, in increasing order.
    const QVector<double> &edges() const { return m_vEdges; }

    // The edge nearest to a position, if one lies within the reach (a tie
    // goes to the earlier edge).
    std::optional<double> nearest(double rPosition, double rReach) const;
    // The edges around a position: the last at or before it and the first
    // after it, so that the two bound the run of pixels the position lies
    // in. For a pointer over pixel c, pass c + 0.5.
    std::optional<double> before(double rPosition) const;
    std::optional<double> after(double rPosition) const;

private:
    void findEdges();

    int m_nTolerance = kDefaultTolerance;
    int m_nLength = 0;
    int m_nRows = 0;
    // Per pixel along the strip, the sums of red, green and blue over the
    // rows: three entries per pixel.
    QVector<int> m_vSums;
    QVector<double> m_vEdges;
};
