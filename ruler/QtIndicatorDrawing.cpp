#include "ruler/QtIndicatorDrawing.h"

#include "base/QtRulerFrame.h"
#include "ruler/QtRulerReading.h"

#include <QPainter>
#include <qdrawutil.h>

namespace {

constexpr int kBoxLineWidth = 1;
constexpr int kMarkerLineWidth = 1;
// What the indicator may touch beyond its shapes' rectangles: the line's
// pixel either side of a fractional position, rounding of the box's corners
// and the antialiased edges of the text.
constexpr double kSpill = 2.0;

const QPen &indicatorPen()
{
    static const QPen s_pen(Qt::white, 1);
    return s_pen;
}

QRect spilled(const QRectF &rect)
{
    return rect.adjusted(-kSpill, -kSpill, kSpill, kSpill).toAlignedRect();
}

} // namespace

QtIndicatorDrawing::QtIndicatorDrawing(QtRulerReading *pReading) : m_pReading(pReading) {}

void QtIndicatorDrawing::setStyle(const QFont &font, const QBrush &brushBox, const QColor &cText)
{
    m_font = font;
    m_brushBox = brushBox;
    m_cText = cText;
}

void QtIndicatorDrawing::setLabel(const QRect &rectLabel, const QImage &imageWithoutLabel)
{
    m_rectLabel = rectLabel;
    m_imageWithoutLabel = imageWithoutLabel;
}

// Whatever this draws must lie inside indicatorRect.
void QtIndicatorDrawing::drawIndicator(QPainter *pPainter, const QPalette &palette,
                                       const QtRulerFrame &frame, double rAlong,
                                       const QPolygonF &polygonMark) const
{
    pPainter->save();
    pPainter->setTransform(frame.transform(), true);
    // The line inverts what lies beneath it.
    pPainter->save();
    pPainter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    pPainter->setPen(indicatorPen());
    pPainter->drawLine(QLineF(rAlong, 0, rAlong, frame.thickness()));
    pPainter->restore();
    pPainter->setFont(m_font);
    const QRectF rectBox = valueBox(frame, rAlong);
    qDrawShadePanel(pPainter, rectBox.toRect(), palette, true, kBoxLineWidth, &m_brushBox);
    m_pReading->drawText(pPainter, rectBox);
    pPainter->restore();
    if (!polygonMark.isEmpty()) {
        pPainter->save();
        pPainter->setPen(indicatorPen());
        pPainter->setBrush(m_cText);
        pPainter->drawPolygon(polygonMark);
        pPainter->restore();
    }
}

// Dashed in the scale's colour, so that it stands apart from the inverting
// indicator line.
void QtIndicatorDrawing::drawMarker(QPainter *pPainter, const QtRulerFrame &frame,
                                    double rMarker) const
{
    const double rPosition = frame.start() + rMarker;
    pPainter->save();
    pPainter->setTransform(frame.transform(), true);
    pPainter->setPen(QPen(m_cText, kMarkerLineWidth, Qt::DashLine));
    pPainter->drawLine(QLineF(rPosition, 0, rPosition, frame.thickness()));
    pPainter->restore();
}

void QtIndicatorDrawing::hideLabel(QPainter *pPainter, const QtRulerFrame &frame,
                                   double rAlong) const
{
    if (coversLabel(frame, rAlong))
        pPainter->drawImage(m_rectLabel.topLeft(), m_imageWithoutLabel);
}

// The line across the ruler, the value box and the text in it, the
// snapped edge's triangle, and the label that the box hides.
QRect QtIndicatorDrawing::indicatorRect(const QtRulerFrame &frame, double rAlong,
                                        const QPolygonF &polygonMark) const
{
    const QRectF rectLine(rAlong, 0, 0, frame.thickness());
    const QRectF rectBox = valueBox(frame, rAlong);
    const QRectF rectBounds = rectLine | rectBox | m_pReading->inkRect(rectBox);
    QRect rectIndicator = spilled(frame.transform().mapRect(rectBounds));
    if (!polygonMark.isEmpty())
        rectIndicator |= spilled(polygonMark.boundingRect());
    if (coversLabel(frame, rAlong))
        rectIndicator |= m_rectLabel;
    return rectIndicator;
}

bool QtIndicatorDrawing::coversLabel(const QtRulerFrame &frame, double rAlong) const
{
    if (m_rectLabel.isEmpty())
        return false;
    const QRectF rectBox = valueBox(frame, rAlong);
    return frame.transform().mapRect(rectBox).toAlignedRect().intersects(m_rectLabel);
}

QRectF QtIndicatorDrawing::valueBox(const QtRulerFrame &frame, double rAlong) const
{
    return m_pReading->box(rAlong, rAlong - frame.start(), frame.thickness(), frame.length());
}
