#include "window/QtBevelBottom.h"

QtBevelBottom::QtBevelBottom(QWidget *parent) : QtBevel(parent, Qt::Vertical)
{
    setObjectName(QStringLiteral("QtBevelBottom"));
}

QtBevelBottom::~QtBevelBottom() = default;
