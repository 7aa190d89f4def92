#pragma once

#include "window/QtBevel.h"

// The grip along the window's right edge: dragging it changes the width.
class QtBevelRight : public QtBevel
{
    Q_OBJECT

public:
    QtBevelRight(QtSettings *pSettings, QWidget *parent);
    ~QtBevelRight() override;
};
