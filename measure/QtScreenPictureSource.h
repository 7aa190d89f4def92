#pragma once

#include <QImage>

class QScreen;

// Where the measuring layer's still pictures come from: the whole of a
// screen, pixel for pixel (device pixels). Tests hand in fixed pictures.
class QtScreenPictureSource
{
public:
    QtScreenPictureSource() = default;
    virtual ~QtScreenPictureSource() = default;
    QtScreenPictureSource(const QtScreenPictureSource &) = delete;
    QtScreenPictureSource &operator=(const QtScreenPictureSource &) = delete;

    // A null image where the platform gives no screen content.
    virtual QImage picture(QScreen *pScreen) = 0;
};
