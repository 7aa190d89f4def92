#include "window/QtBevelRight.h"

QtBevelRight::QtBevelRight(QWidget *parent) : QtBevel(parent, Qt::Horizontal)
{
    setObjectName(QStringLiteral("QtBevelRight"));
}

QtBevelRight::~QtBevelRight() = default;
