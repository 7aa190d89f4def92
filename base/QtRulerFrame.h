#pragma once

#include <QPointF>
#include <QSize>
#include <QTransform>

// How the ruler's drawing lies in its widget. Scale, indicator and marker
// are drawn along an x axis that starts at the zero's end, across a y axis
// as deep as the ruler is thick. A horizontal ruler draws as it is; an
// upright one turns its drawing upward (the zero at the bottom) or downward
// (the zero at the top).
class QtRulerFrame
{
public:
    enum class Direction
    {
        Horizontal,
        Upward,
        Downward
    };

    QtRulerFrame() = default;
    // For a widget of a size, with the scale starting at rStart along it.
    QtRulerFrame(Direction eDirection, const QSize &size, double rStart);

    static Direction direction(Qt::Orientation eOrientation, bool bUpward);
    static Qt::Orientation orientation(Direction eDirection);

    const QTransform &transform() const { return m_transform; }
    // Where the zero stands along the drawing's x axis.
    double start() const { return m_rStart; }
    double thickness() const { return m_rThickness; }
    double length() const { return m_rLength; }
    // A point of the widget's, as a place along the drawing's x axis.
    double along(const QPointF &pt) const;
    // The widget's pixel the zero's tick is drawn on at the ticks' edge.
    QPoint zeroPixel() const;

private:
    Direction m_eDirection = Direction::Horizontal;
    QSize m_size;
    QTransform m_transform;
    double m_rStart = 0.0;
    double m_rThickness = 0.0;
    double m_rLength = 0.0;
};
