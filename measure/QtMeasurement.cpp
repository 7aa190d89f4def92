/*
 * Holds one measurement as a tool and a list of points, and derives its size, texts and hit tests
 * from them. What a point means depends on its place in the list, which the named constructors
 * fill and the other methods read by the same indices. Coordinates and reaches are in the
 * picture's pixels; a QtMeasureUnit passed in turns distances into text. Methods that index the
 * points count on the list being as long as the tool needs, except where they check it.
 */
#include "measure/QtMeasurement.h"

#include "measure/QtMeasureGeometry.h"
#include "measure/QtMeasureText.h"
#include "measure/QtMeasureUnit.h"

#include <QLineF>

namespace {

// Where the points of each kind stand in the list.
constexpr int kProbe = 0;
constexpr int kSpaceTopLeft = 1;
constexpr int kSpaceBottomRight = 2;
constexpr int kFirst = 0;
constexpr int kSecond = 1;
constexpr int kVertex = 0;
constexpr int kArm1 = 1;
constexpr int kArm2 = 2;
constexpr int kAnglePoints = 3;

} // namespace

QtMeasurement::QtMeasurement(MeasureTool eTool, const QVector<QPointF> &vPoints)
    : m_eTool(eTool), m_vPoints(vPoints)
{
}

QtMeasurement QtMeasurement::spacing(const QPointF &ptPixel, const QRectF &rectSpace)
{
    return QtMeasurement(MeasureTool::Spacing,
                         {ptPixel, rectSpace.topLeft(), rectSpace.bottomRight()});
}

QtMeasurement QtMeasurement::box(const QPointF &ptStart, const QPointF &ptCorner)
{
    return QtMeasurement(MeasureTool::Box, {ptStart, ptCorner});
}

QtMeasurement QtMeasurement::line(const QPointF &ptFrom, const QPointF &ptTo)
{
    return QtMeasurement(MeasureTool::Line, {ptFrom, ptTo});
}

QtMeasurement QtMeasurement::angle(const QVector<QPointF> &vPoints)
{
    // Points beyond the third are cut off; with fewer the angle is kept but is not complete.
    return QtMeasurement(MeasureTool::Angle, vPoints.mid(0, kAnglePoints));
}

QRectF QtMeasurement::rect() const
{
    switch (m_eTool) {
    case MeasureTool::Spacing:
        return QRectF(m_vPoints.at(kSpaceTopLeft), m_vPoints.at(kSpaceBottomRight));
    case MeasureTool::Box:
        // A box may be drawn in any direction: from (10, 40) to (4, 30) it becomes 6 wide and 10
        // high at (4, 30).
        return QRectF(m_vPoints.at(kFirst), m_vPoints.at(kSecond)).normalized();
    default:
        return QRectF();
    }
}

bool QtMeasurement::isComplete() const
{
    return m_eTool != MeasureTool::Angle || m_vPoints.size() == kAnglePoints;
}

int QtMeasurement::movablePoint() const
{
    // The last point set is the one that moves: index 1 for a line or a half-drawn angle. A
    // spacing has none, and its -1 makes withPoint() return an unchanged copy.
    return m_eTool == MeasureTool::Spacing ? -1 : m_vPoints.size() - 1;
}

QtMeasurement QtMeasurement::withPoint(int nIndex, const QPointF &pt) const
{
    QtMeasurement measurement = *this;
    if (nIndex >= 0 && nIndex < m_vPoints.size())
        measurement.m_vPoints[nIndex] = pt;
    return measurement;
}

QString QtMeasurement::text(const QtMeasureUnit &unit) const
{
    if (!isValid())
        return QString();
    switch (m_eTool) {
    case MeasureTool::Spacing:
    case MeasureTool::Box: {
        const QRectF rectSize = rect();
        return unit.size(rectSize.width(), rectSize.height());
    }
    case MeasureTool::Line: {
        // The sign of the difference is lost in the length, so the direction is worked out from
        // the points themselves.
        const QPointF ptDelta = m_vPoints.at(kSecond) - m_vPoints.at(kFirst);
        return QtMeasureText::directed(
            unit.length(ptDelta.x(), ptDelta.y()),
            QtMeasureGeometry::direction(m_vPoints.at(kFirst), m_vPoints.at(kSecond)));
    }
    case MeasureTool::Angle:
        if (!isComplete())
            return QString();
        return QtMeasureText::angle(QtMeasureGeometry::between(
            m_vPoints.at(kVertex), m_vPoints.at(kArm1), m_vPoints.at(kArm2)));
    }
    return QString();
}

QStringList QtMeasurement::labelLines(const QtMeasureUnit &unit) const
{
    QStringList listLines;
    const QString strText = text(unit);
    if (!strText.isEmpty())
        listLines << strText;
    if (m_eTool == MeasureTool::Box) {
        const QRectF rectBox = rect();
        // A box 300 by 400 pixels gets "300 × 400 px" from text() and a diagonal of 500 px here.
        listLines << tr("diagonal %1").arg(unit.length(rectBox.width(), rectBox.height()));
    } else if (m_eTool == MeasureTool::Line) {
        const QPointF ptDelta = m_vPoints.at(kSecond) - m_vPoints.at(kFirst);
        // Each part is written as a length, so -400 down reads "400 px" without a sign.
        listLines << tr("\u0394x %1   \u0394y %2")
                         .arg(unit.length(ptDelta.x(), 0.0), unit.length(0.0, ptDelta.y()));
    }
    return listLines;
}

bool QtMeasurement::isNear(const QPointF &pt, double rReach) const
{
    const auto nearSegment = [&](int nA, int nB) {
        return QtMeasureGeometry::distanceToSegment(pt, m_vPoints.at(nA), m_vPoints.at(nB)) <=
               rReach;
    };
    switch (m_eTool) {
    case MeasureTool::Spacing: {
        const QRectF rectSpace = rect();
        const QPointF ptProbe = m_vPoints.at(kProbe);
        // A spacing is hit on its two lines through the probed pixel, not on the rest of the space
        // they cross.
        const QLineF lineAcross(rectSpace.left(), ptProbe.y(), rectSpace.right(), ptProbe.y());
        const QLineF lineDown(ptProbe.x(), rectSpace.top(), ptProbe.x(), rectSpace.bottom());
        return QtMeasureGeometry::distanceToSegment(pt, lineAcross.p1(), lineAcross.p2()) <=
                   rReach ||
               QtMeasureGeometry::distanceToSegment(pt, lineDown.p1(), lineDown.p2()) <= rReach;
    }
    case MeasureTool::Box:
        // The whole inside of a box counts as near, not just its outline.
        return rect().adjusted(-rReach, -rReach, rReach, rReach).contains(pt);
    case MeasureTool::Line:
        return nearSegment(kFirst, kSecond);
    case MeasureTool::Angle:
        // The size checks come first, so an arm not yet set is never read.
        return m_vPoints.size() > kArm1 &&
               (nearSegment(kVertex, kArm1) || (isComplete() && nearSegment(kVertex, kArm2)));
    }
    return false;
}

int QtMeasurement::pointNear(const QPointF &pt, double rReach) const
{
    for (int i = 0; i < m_vPoints.size(); ++i) {
        // The first point within reach wins, even if a later one is nearer.
        if (QtMeasureGeometry::length(pt, m_vPoints.at(i)) <= rReach)
            return i;
    }
    return -1;
}

bool QtMeasurement::operator==(const QtMeasurement &other) const
{
    // The points' order counts: the same box drawn from the opposite corner is not equal.
    return m_eTool == other.m_eTool && m_vPoints == other.m_vPoints;
}
