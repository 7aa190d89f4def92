/*
 * Plain arithmetic on points, without state. Since y runs down, the functions that turn points
 * into a direction or back negate y; stepped() builds on direction(), and distanceToSegment() on
 * length().
 */
#include "measure/QtMeasureGeometry.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kHalfTurn = 180.0;
// Below this a sine or cosine of a step is taken as zero, so that level and
// upright lines keep whole pixels.
constexpr double kNegligible = 1e-12;

// The cosine of 90 degrees comes out near 6e-17 instead of 0, which would tilt an upright line by
// a trace.
double cleaned(double r)
{
    return std::abs(r) < kNegligible ? 0.0 : r;
}

} // namespace

double QtMeasureGeometry::length(const QPointF &ptFrom, const QPointF &ptTo)
{
    return std::hypot(ptTo.x() - ptFrom.x(), ptTo.y() - ptFrom.y());
}

double QtMeasureGeometry::direction(const QPointF &ptFrom, const QPointF &ptTo)
{
    const double rDx = ptTo.x() - ptFrom.x();
    const double rDy = ptTo.y() - ptFrom.y();
    if (rDx == 0.0 && rDy == 0.0)
        return 0.0;
    const double rDegrees = qRadiansToDegrees(std::atan2(-rDy, rDx));
    // A level line to the left has -rDy equal to -0.0, for which atan2 gives -180; it is turned
    // into 180 to keep the range.
    return rDegrees <= -kHalfTurn ? kHalfTurn : rDegrees;
}

QPointF QtMeasureGeometry::stepped(const QPointF &ptFrom, const QPointF &ptTo, double rStepDegrees)
{
    // From (0, 0) to (100, 20) the direction is -11.31, which rounds to one step down, -15. The
    // projection is 101.77 long and ends near (98.3, 26.3).
    const double rSteps = std::round(direction(ptFrom, ptTo) / rStepDegrees);
    const double rRadians = qDegreesToRadians(rSteps * rStepDegrees);
    const QPointF ptUnit(cleaned(std::cos(rRadians)), cleaned(-std::sin(rRadians)));
    const QPointF ptDelta = ptTo - ptFrom;
    const double rAlong = std::max(0.0, QPointF::dotProduct(ptDelta, ptUnit));
    return ptFrom + ptUnit * rAlong;
}

double QtMeasureGeometry::between(const QPointF &ptVertex, const QPointF &ptArm1,
                                  const QPointF &ptArm2)
{
    const QPointF ptA = ptArm1 - ptVertex;
    const QPointF ptB = ptArm2 - ptVertex;
    if (ptA.isNull() || ptB.isNull())
        return 0.0;
    const double rCross = ptA.x() * ptB.y() - ptA.y() * ptB.x();
    // The absolute cross product makes the order of the arms irrelevant: (10, 0) and (0, 10) give
    // 100 and 0, so 90 degrees either way.
    return qRadiansToDegrees(std::atan2(std::abs(rCross), QPointF::dotProduct(ptA, ptB)));
}

double QtMeasureGeometry::distanceToSegment(const QPointF &pt, const QPointF &ptA,
                                            const QPointF &ptB)
{
    const QPointF ptSegment = ptB - ptA;
    const double rSquared = QPointF::dotProduct(ptSegment, ptSegment);
    if (rSquared == 0.0)
        return length(pt, ptA);
    // Clamping keeps the nearest place on the segment: for (0, 0) to (10, 0) and the point (13,
    // 4), 1.3 becomes 1 and the distance is 5, measured to the end.
    const double rAlong = std::clamp(QPointF::dotProduct(pt - ptA, ptSegment) / rSquared, 0.0, 1.0);
    return length(pt, ptA + ptSegment * rAlong);
}
