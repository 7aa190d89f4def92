#pragma once

#include <QPointF>

// The arithmetic of lines and angles on the screen, in pixels with y
// running down as on the screen, and degrees counted counter-clockwise from
// the direction to the right, so that up is positive.
class QtMeasureGeometry
{
public:
    // The steps a line keeps to while Shift is held.
    static constexpr double kStepDegrees = 15.0;

    static double length(const QPointF &ptFrom, const QPointF &ptTo);
    // The direction from one point to another, in (-180, 180]: 300 px right
    // and 400 px down is -53.13; 0 when the points coincide.
    static double direction(const QPointF &ptFrom, const QPointF &ptTo);
    // The end of a line kept to a direction that is a multiple of the step:
    // the pointer's place projected onto the nearest such direction, so
    // that a line kept level ends where the pointer is across.
    static QPointF stepped(const QPointF &ptFrom, const QPointF &ptTo,
                           double rStepDegrees = kStepDegrees);
    // The angle between two arms from a vertex, in [0, 180]; 0 when an arm
    // has no length.
    static double between(const QPointF &ptVertex, const QPointF &ptArm1, const QPointF &ptArm2);
    // How far a point lies from the segment between two others.
    static double distanceToSegment(const QPointF &pt, const QPointF &ptA, const QPointF &ptB);
};
