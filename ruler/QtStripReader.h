#pragma once

#include <QImage>
#include <QRect>
#include <Qt>

class QtScreenSource;

// Reads the screen in a strip a few pixels deep just beyond one long side of
// the ruler's window, along its whole length, so that the ruler itself is
// never in what it reads. The screen source does the reading; where the
// platform gives no screen content (an empty grab, as on Wayland) the strip
// is empty. Where the side lies beyond the
// screen's edge there is no strip to read, which is something else.
class QtStripReader
{
public:
    // Deep enough to average out a speck, shallow enough to stay beside the
    // ruler.
    static constexpr int kDepth = 4;

    // Above a horizontal ruler or left of a vertical one, or the other side.
    enum class Side
    {
        Before,
        After
    };

    struct Strip
    {
        // The screen's pixels; null when nothing could be read.
        QImage image;
        // Where the strip starts along the ruler, in the window's logical
        // pixels from its left or top edge (a ruler partly off the screen
        // reads only the part on it).
        double rStart = 0.0;
        // Logical pixels per pixel of the image (above 1 where the toolkit
        // scales the screen).
        double rPixel = 1.0;
        // No part of the side lies on the screen: the ruler lies against
        // the screen's edge there.
        bool bBeyondScreen = false;
    };

    // The part of the screen read beside a window's rectangle on one side,
    // within the area of the screen; empty where no part of it is there.
    static QRect stripRect(const QRect &rectWindow, Qt::Orientation eOrientation, Side eSide,
                           const QRect &rectScreen);
    explicit QtStripReader(QtScreenSource &source) : m_source(source) {}

    // Reads the strip beside a window's rectangle (in global coordinates)
    // from the screen it lies on.
    Strip read(const QRect &rectWindow, Qt::Orientation eOrientation, Side eSide) const;

private:
    QtScreenSource &m_source;
};
