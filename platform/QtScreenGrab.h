#pragma once

#include "platform/QtScreenSource.h"

// The screen as the toolkit's screen grab reads it, and the pointer where
// the toolkit's cursor says it is, on X11 and on Windows alike.
class QtScreenGrab : public QtScreenSource
{
public:
    QImage area(QScreen *pScreen, const QRect &rectArea) override;
    QImage picture(QScreen *pScreen) override;
    QPoint pointer() const override;
};
