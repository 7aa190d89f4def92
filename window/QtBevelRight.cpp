/*
 * Sets up the shared bevel with Qt::Horizontal and its own object name.
 */
#include "window/QtBevelRight.h"

QtBevelRight::QtBevelRight(QtSettings *pSettings, QWidget *parent)
    : QtBevel(pSettings, parent, Qt::Horizontal)
{
    setObjectName(QStringLiteral("QtBevelRight"));
}

QtBevelRight::~QtBevelRight() = default;
