#include "window/QtBevelRight.h"

#include "app/QtApplication.h"

#include <QMouseEvent>

QtBevelRight::QtBevelRight(QWidget *parent) : QtBevel(parent)
{
    setObjectName(QStringLiteral("QtBevelRight"));
    setCursor(Qt::SizeHorCursor);
    setFixedWidth(thicknessFor(logicalDpiX()));
}

QtBevelRight::~QtBevelRight() = default;

void QtBevelRight::followResolution(int nDpiX, int)
{
    setFixedWidth(thicknessFor(nDpiX));
}

void QtBevelRight::mouseMoveEvent(QMouseEvent *e)
{
    QWidget::mouseMoveEvent(e);
    if (m_eButton != Qt::LeftButton)
        return;
    m_pWidget->resize(m_sizePress.width() + e->globalX() - m_ptPress.x(), m_sizePress.height());
}

void QtBevelRight::paintEvent(QPaintEvent *)
{
    paintBevel(QtApplication::instance()->background2(), Qt::Horizontal);
}
