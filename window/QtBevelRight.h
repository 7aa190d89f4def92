#pragma once

#include "window/QtBevel.h"

// The grip along the window's right edge: dragging it changes the width.
class QtBevelRight : public QtBevel
{
    Q_OBJECT

public:
    explicit QtBevelRight(QWidget *parent);
    ~QtBevelRight() override;

    void followResolution(int nDpiX, int nDpiY) override;

protected:
    void mouseMoveEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
};
