#pragma once

#include "window/QtBevel.h"

// The grip along the window's bottom edge: dragging it changes the height.
class QtBevelBottom : public QtBevel
{
    Q_OBJECT

public:
    QtBevelBottom(QtSettings *pSettings, QWidget *parent);
    ~QtBevelBottom() override;
};
