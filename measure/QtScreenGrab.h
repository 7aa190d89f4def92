#pragma once

#include "measure/QtScreenPictureSource.h"

// The screen's pictures as the toolkit's screen grab reads them, on X11 and
// on Windows alike.
class QtScreenGrab : public QtScreenPictureSource
{
public:
    QImage picture(QScreen *pScreen) override;
};
