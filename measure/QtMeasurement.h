#pragma once

#include "base/MeasureTool.h"

#include <QCoreApplication>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <QVector>

class QtMeasureUnit;

// One measurement on the layer, made with one of the tools, in the picture's
// pixels (places as QtPictureEdges counts them):
// - spacing: the pixel it was taken at and the space around it;
// - box: the corner it was started from and the corner dragged last;
// - line: its two ends, from the start;
// - angle: the vertex and a point on each arm (fewer while it is drawn).
// A value type: the layer keeps a list of them.
class QtMeasurement
{
    Q_DECLARE_TR_FUNCTIONS(QtMeasurement)

public:
    QtMeasurement() = default;
    static QtMeasurement spacing(const QPointF &ptPixel, const QRectF &rectSpace);
    static QtMeasurement box(const QPointF &ptStart, const QPointF &ptCorner);
    static QtMeasurement line(const QPointF &ptFrom, const QPointF &ptTo);
    // An angle of one to three points: an unfinished one has fewer.
    static QtMeasurement angle(const QVector<QPointF> &vPoints);

    MeasureTool tool() const { return m_eTool; }
    bool isValid() const { return !m_vPoints.isEmpty(); }
    const QVector<QPointF> &points() const { return m_vPoints; }
    // For a spacing the space, for a box its rectangle (normalised).
    QRectF rect() const;
    // An angle with all three points; every other measurement is.
    bool isComplete() const;

    // The point the arrow keys move: the box's last corner, the line's end,
    // the angle's last point; -1 for a spacing.
    int movablePoint() const;
    // The measurement with one of its points elsewhere.
    QtMeasurement withPoint(int nIndex, const QPointF &pt) const;

    // The text copied: "300 × 400 px", "500 px ∠ −53.1°", "∠ 53.1°".
    QString text(const QtMeasureUnit &unit) const;
    // The lines of its label on the layer: the copied text, and below it the
    // box's diagonal or the line's Δx and Δy.
    QStringList labelLines(const QtMeasureUnit &unit) const;

    // Whether a place lies on (within the reach of) a line of it, or inside
    // a box.
    bool isNear(const QPointF &pt, double rReach) const;
    // The index of a point within the reach of a place, or -1.
    int pointNear(const QPointF &pt, double rReach) const;

    bool operator==(const QtMeasurement &other) const;
    bool operator!=(const QtMeasurement &other) const { return !(*this == other); }

private:
    QtMeasurement(MeasureTool eTool, const QVector<QPointF> &vPoints);

    MeasureTool m_eTool = MeasureTool::Spacing;
    QVector<QPointF> m_vPoints;
};
