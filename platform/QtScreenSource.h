#pragma once

#include <QImage>
#include <QPoint>

class QRect;
class QScreen;

// Where the program sees the screen and the pointer: the pixels of an area
// (a strip beside the ruler, the loupe's square), the whole of a screen for
// the measuring layer, and the pointer's place. QtScreenGrab reads the real
// screen; tests hand in fixed pictures.
//
// Places and areas are in the desktop's logical coordinates, as widgets map
// them (mapToGlobal); the pictures are in the screen's device pixels.
class QtScreenSource
{
public:
    QtScreenSource() = default;
    virtual ~QtScreenSource() = default;
    QtScreenSource(const QtScreenSource &) = delete;
    QtScreenSource &operator=(const QtScreenSource &) = delete;

    // The pixels of an area that lies on a screen; a null image where the
    // platform gives no screen content.
    virtual QImage area(QScreen *pScreen, const QRect &rectArea) = 0;
    // The whole of a screen, pixel for pixel; a null image where the
    // platform gives no screen content.
    virtual QImage picture(QScreen *pScreen) = 0;
    // Where the pointer is now.
    virtual QPoint pointer() const = 0;
};
