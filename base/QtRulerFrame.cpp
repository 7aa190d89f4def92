/*
 * Derives from a direction and a widget size the transformation that turns the ruler's drawing
 * into place, with its thickness and length. along() goes the other way, from the widget back to
 * the drawing's x axis, so its cases must stay the inverse of the constructor's transformations.
 */
#include "base/QtRulerFrame.h"

#include <QtMath>

namespace {

constexpr double kAngleUpward = -90.0;
constexpr double kAngleDownward = 90.0;

} // namespace

// Under the upward transformation a point (x, y) of the drawing lands at
// (y, H - x) of the widget; under the downward one at (W - y, x).
QtRulerFrame::QtRulerFrame(Direction eDirection, const QSize &size, double rStart)
    : m_eDirection(eDirection), m_size(size), m_rStart(rStart)
{
    switch (eDirection) {
    case Direction::Horizontal:
        m_rThickness = size.height();
        m_rLength = size.width();
        break;
    case Direction::Upward:
        // QTransform applies the last call to a point first: the rotation takes (x, y) to (y, -x),
        // then the translation adds the height. In a widget 400 high, x = 15 lands at y = 385.
        m_transform = QTransform().translate(0, size.height()).rotate(kAngleUpward);
        m_rThickness = size.width();
        m_rLength = size.height();
        break;
    case Direction::Downward:
        m_transform = QTransform().translate(size.width(), 0).rotate(kAngleDownward);
        m_rThickness = size.width();
        m_rLength = size.height();
        break;
    }
}

QtRulerFrame::Direction QtRulerFrame::direction(Qt::Orientation eOrientation, bool bUpward)
{
    if (eOrientation == Qt::Horizontal)
        return Direction::Horizontal;
    return bUpward ? Direction::Upward : Direction::Downward;
}

Qt::Orientation QtRulerFrame::orientation(Direction eDirection)
{
    return eDirection == Direction::Horizontal ? Qt::Horizontal : Qt::Vertical;
}

double QtRulerFrame::along(const QPointF &pt) const
{
    switch (m_eDirection) {
    case Direction::Upward:
        // Undoes the upward turn: in a widget 400 high, y = 385 gives 15 again.
        return m_size.height() - pt.y();
    case Direction::Downward:
        return pt.y();
    case Direction::Horizontal:
        break;
    }
    return pt.x();
}

QPoint QtRulerFrame::zeroPixel() const
{
    const QPointF ptZero = m_transform.map(QPointF(m_rStart, 0));
    return QPoint(qFloor(ptZero.x()), qFloor(ptZero.y()));
}
