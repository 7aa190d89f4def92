#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>

class QPainter;
class QPalette;
struct QtRulerMeasurement;

// What is drawn over the ruler's cached image: the indicator (a line across
// the ruler where it reads, inverting what lies beneath, the value box with
// the reading, and the triangle on an edge it snapped to) and the marker's
// dashed line, each where a measurement puts it. It also knows every pixel
// the indicator touches, which is all a pointer movement repaints. A value
// box that reaches the unit's label hides the whole label, rather than
// leave pieces of it beside the box that read as part of the value.
class QtIndicatorDrawing
{
public:
    // The value text's font, the box's fill and the colour of the marker
    // and the snapped edge's triangle.
    void setStyle(const QFont &font, const QBrush &brushBox, const QColor &cText);
    // The unit label's pixels in the widget's coordinates, and the cached
    // image's pixels there as they are without the label.
    void setLabel(const QRect &rectLabel, const QImage &imageWithoutLabel);

    // The indicator where the measurement reads, with its value box and
    // the snapped edge's triangle, if any.
    void drawIndicator(QPainter *pPainter, const QPalette &palette,
                       const QtRulerMeasurement &measurement) const;
    // The marker's line, while one is set.
    void drawMarker(QPainter *pPainter, const QtRulerMeasurement &measurement) const;
    // Draws the pixels without the label where the value box reaches it;
    // first, so that the marker and the indicator lie above.
    void hideLabel(QPainter *pPainter, const QtRulerMeasurement &measurement) const;
    // Everything drawIndicator draws, in the widget's coordinates.
    QRect indicatorRect(const QtRulerMeasurement &measurement) const;

private:
    bool coversLabel(const QtRulerMeasurement &measurement) const;

    QFont m_font;
    QBrush m_brushBox;
    QColor m_cText;
    QRect m_rectLabel;
    QImage m_imageWithoutLabel;
};
