/*
 * Sets up the shared bevel with Qt::Vertical and its own object name.
 */
#include "window/QtBevelBottom.h"

QtBevelBottom::QtBevelBottom(QtSettings *pSettings, QWidget *parent)
    : QtBevel(pSettings, parent, Qt::Vertical)
{
    setObjectName(QStringLiteral("QtBevelBottom"));
}

QtBevelBottom::~QtBevelBottom() = default;
