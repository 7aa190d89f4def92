#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPolygonF>
#include <QRect>

class QPainter;
class QPalette;
class QtRulerFrame;
class QtRulerReading;

// What is drawn over the ruler's cached image: the indicator (a line across
// the ruler where it reads, inverting what lies beneath, the value box with
// the reading, and the triangle on an edge it snapped to) and the marker's
// dashed line. It also knows every pixel the indicator touches, which is
// all a pointer movement repaints. A value box that reaches the unit's
// label hides the whole label, rather than leave pieces of it beside the
// box that read as part of the value.
class QtIndicatorDrawing
{
public:
    // The reading whose text and box it draws, the ruler's own.
    explicit QtIndicatorDrawing(QtRulerReading *pReading);

    // The value text's font, the box's fill and the colour of the marker
    // and the snapped edge's triangle.
    void setStyle(const QFont &font, const QBrush &brushBox, const QColor &cText);
    // The unit label's pixels in the widget's coordinates, and the cached
    // image's pixels there as they are without the label.
    void setLabel(const QRect &rectLabel, const QImage &imageWithoutLabel);

    // The indicator where it reads, rAlong along the frame, with the
    // snapped edge's triangle (empty without one) in the widget's
    // coordinates.
    void drawIndicator(QPainter *pPainter, const QPalette &palette, const QtRulerFrame &frame,
                       double rAlong, const QPolygonF &polygonMark) const;
    void drawMarker(QPainter *pPainter, const QtRulerFrame &frame, double rMarker) const;
    // Draws the pixels without the label where the indicator at rAlong
    // reaches it; first, so that the marker and the indicator lie above.
    void hideLabel(QPainter *pPainter, const QtRulerFrame &frame, double rAlong) const;
    // Everything drawIndicator draws, in the widget's coordinates.
    QRect indicatorRect(const QtRulerFrame &frame, double rAlong,
                        const QPolygonF &polygonMark) const;

private:
    QRectF valueBox(const QtRulerFrame &frame, double rAlong) const;
    bool coversLabel(const QtRulerFrame &frame, double rAlong) const;

    QtRulerReading *m_pReading = nullptr;
    QFont m_font;
    QBrush m_brushBox;
    QColor m_cText;
    QRect m_rectLabel;
    QImage m_imageWithoutLabel;
};
