#include "window/QtBevelBottom.h"

#include "app/QtApplication.h"

#include <QMouseEvent>

QtBevelBottom::QtBevelBottom(QWidget *parent) : QtBevel(parent)
{
    setObjectName(QStringLiteral("QtBevelBottom"));
    setCursor(Qt::SizeVerCursor);
    setFixedHeight(thicknessFor(logicalDpiY()));
}

QtBevelBottom::~QtBevelBottom() = default;

void QtBevelBottom::followResolution(int, int nDpiY)
{
    setFixedHeight(thicknessFor(nDpiY));
}

void QtBevelBottom::mouseMoveEvent(QMouseEvent *e)
{
    QWidget::mouseMoveEvent(e);
    if (m_eButton != Qt::LeftButton)
        return;
    m_pWidget->resize(m_sizePress.width(), m_sizePress.height() + e->globalY() - m_ptPress.y());
}

void QtBevelBottom::paintEvent(QPaintEvent *)
{
    paintBevel(QtApplication::instance()->background1(), Qt::Vertical);
}
