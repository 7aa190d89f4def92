#include "measure/QtMeasureLoupe.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Between the area shown and the loupe, in the window's pixels.
constexpr int kGap = QtLoupePlacement::kGap;

// Of n along a side of the picture, the first of the n around nAt that lie
// inside it.
int firstAround(int nAt, int nCount, int nSide)
{
    return std::clamp(nAt - nCount / 2, 0, std::max(0, nSide - nCount));
}

// Beyond the area after the pointer where it fits, else before it.
int sideBy(int nPointer, int nHalf, int nSize, int nRoom)
{
    const int nAfter = nPointer + nHalf + kGap;
    if (nAfter + nSize <= nRoom)
        return nAfter;
    return std::max(0, nPointer - nHalf - kGap - nSize);
}

} // namespace

QtMeasureLoupe::QtMeasureLoupe(const QImage &picture, double rRatio, double rDpi, QWidget *pParent)
    : QWidget(pParent), m_picture(picture), m_rRatio(rRatio), m_rDpi(rDpi)
{
    setObjectName(QStringLiteral("QtMeasureLoupe"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_drawing.setFont(font());
    m_drawing.setOrientation(Qt::Horizontal);
    hide();
}

void QtMeasureLoupe::magnify(int nSteps)
{
    const int nMagnification = QtLoupePlacement::clampedMagnification(m_nMagnification + nSteps);
    if (nMagnification == m_nMagnification)
        return;
    m_nMagnification = nMagnification;
    follow(m_ptPixel, m_ptWidget, m_strReading);
}

void QtMeasureLoupe::follow(const QPoint &ptPixel, const QPoint &ptWidget,
                            const QString &strReading)
{
    m_ptPixel = ptPixel;
    m_ptWidget = ptWidget;
    m_strReading = strReading;
    const int nPixels = QtLoupePlacement::sourcePixels(m_nMagnification, m_rDpi);
    m_rectSource = QRect(firstAround(ptPixel.x(), nPixels, m_picture.width()),
                         firstAround(ptPixel.y(), nPixels, m_picture.height()), nPixels, nPixels)
                       .intersected(m_picture.rect());
    m_drawing.setSource(m_picture.copy(m_rectSource), m_nMagnification);
    // No ruler's edge here: the edge's row lies outside the area.
    m_drawing.setMarked(ptPixel - m_rectSource.topLeft(), 0);
    m_drawing.setReading(strReading);
    place(ptWidget);
    update();
}

void QtMeasureLoupe::place(const QPoint &ptWidget)
{
    const QSize size = m_drawing.size(m_rectSource.width(), m_nMagnification);
    const int nHalf = int(std::ceil(m_rectSource.width() / 2.0 / m_rRatio));
    const QSize sizeRoom = parentWidget() ? parentWidget()->size() : size;
    setFixedSize(size);
    move(sideBy(ptWidget.x(), nHalf, size.width(), sizeRoom.width()),
         sideBy(ptWidget.y(), nHalf, size.height(), sizeRoom.height()));
}

void QtMeasureLoupe::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_drawing.draw(&painter, palette());
}
