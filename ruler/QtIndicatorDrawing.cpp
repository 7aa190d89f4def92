#include "ruler/QtIndicatorDrawing.h"

#include "ruler/QtRulerMeasurement.h"

#include <QPainter>
#include <QTextLayout>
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
                                       const QtRulerMeasurement &measurement) const
{
    const QtRulerFrame &frame = measurement.frame;
    const QtValueBox &box = measurement.box;
    pPainter->save();
    pPainter->setTransform(frame.transform(), true);
    // The line inverts what lies beneath it.
    pPainter->save();
    pPainter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    pPainter->setPen(indicatorPen());
    pPainter->drawLine(QLineF(measurement.rPosition, 0, measurement.rPosition, frame.thickness()));
    pPainter->restore();
    pPainter->setFont(m_font);
    qDrawShadePanel(pPainter, box.rect.toRect(), palette, true, kBoxLineWidth, &m_brushBox);
    if (box.pLayout)
        box.pLayout->draw(pPainter, box.ptText);
    pPainter->restore();
    if (!measurement.polySnapMark.isEmpty()) {
        pPainter->save();
        pPainter->setPen(indicatorPen());
        pPainter->setBrush(m_cText);
        pPainter->drawPolygon(measurement.polySnapMark);
        pPainter->restore();
    }
}

// Dashed in the scale's colour, so that it stands apart from the inverting
// indicator line.
void QtIndicatorDrawing::drawMarker(QPainter *pPainter, const QtRulerMeasurement &measurement) const
{
    if (!measurement.optMarker)
        return;
    const QtRulerFrame &frame = measurement.frame;
    const double rPosition = frame.start() + *measurement.optMarker;
    pPainter->save();
    pPainter->setTransform(frame.transform(), true);
    pPainter->setPen(QPen(m_cText, kMarkerLineWidth, Qt::DashLine));
    pPainter->drawLine(QLineF(rPosition, 0, rPosition, frame.thickness()));
    pPainter->restore();
}

void QtIndicatorDrawing::hideLabel(QPainter *pPainter, const QtRulerMeasurement &measurement) const
{
    if (coversLabel(measurement))
        pPainter->drawImage(m_rectLabel.topLeft(), m_imageWithoutLabel);
}

// The line across the ruler, the value box and the text in it, the
// snapped edge's triangle, and the label that the box hides.
QRect QtIndicatorDrawing::indicatorRect(const QtRulerMeasurement &measurement) const
{
    const QtRulerFrame &frame = measurement.frame;
    const QRectF rectLine(measurement.rPosition, 0, 0, frame.thickness());
    const QRectF rectBounds = rectLine | measurement.box.rect | measurement.box.rectInk;
    QRect rectIndicator = spilled(frame.transform().mapRect(rectBounds));
    if (!measurement.polySnapMark.isEmpty())
        rectIndicator |= spilled(measurement.polySnapMark.boundingRect());
    if (coversLabel(measurement))
        rectIndicator |= m_rectLabel;
    return rectIndicator;
}

bool QtIndicatorDrawing::coversLabel(const QtRulerMeasurement &measurement) const
{
    if (m_rectLabel.isEmpty())
        return false;
    const QRectF rectBox = measurement.frame.transform().mapRect(measurement.box.rect);
    return rectBox.toAlignedRect().intersects(m_rectLabel);
}
