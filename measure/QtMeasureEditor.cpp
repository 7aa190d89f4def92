/*
 * Turns pointer and key events on one screen's picture into measurements on the shared board. Box,
 * line and angle go through press, followPointer and release, which rebuild the draft from the
 * pointer's place; a finished draft is copied, cleared and added to the board. A finished angle
 * being dragged has no draft: it is replaced on the board at each move. Entries are held by index,
 * so they are looked up anew each time.
 */
#include "measure/QtMeasureEditor.h"

#include "measure/QtMeasureBoard.h"
#include "measure/QtMeasureGeometry.h"

#include <algorithm>

namespace {

// A release this close to the press that set an angle's vertex is a click:
// the first arm waits for the next one.
constexpr double kClickSlop = 3.0;

} // namespace

QtMeasureEditor::QtMeasureEditor(QtMeasureBoard *pBoard, int nScreen, const QImage &picture,
                                 int nTolerance, double rReach)
    : m_pBoard(pBoard), m_nScreen(nScreen), m_edges(picture, nTolerance), m_rReach(rReach)
{
}

void QtMeasureEditor::setTool(MeasureTool eTool)
{
    // cancel() comes first because it puts a dragged angle back. It leaves a spacing's draft
    // alone, as that does not count as drawing, so the draft is emptied here as well.
    cancel();
    m_draft = QtMeasurement();
    m_eTool = eTool;
}

bool QtMeasureEditor::isDrawing() const
{
    // The spacing that follows the pointer is left out: with only that showing, cancel() returns
    // false and changes nothing.
    return m_bDragging || !m_vAngle.isEmpty() || m_nDragEntry >= 0;
}

QPointF QtMeasureEditor::placeOf(const QPoint &ptPixel, Qt::KeyboardModifiers eModifiers) const
{
    if (eModifiers & Qt::AltModifier)
        return ptPixel;
    return m_edges.snapped(ptPixel, m_rReach);
}

QPointF QtMeasureEditor::lineEnd(const QPoint &ptPixel, Qt::KeyboardModifiers eModifiers) const
{
    // Shift is asked before Alt, so with both held the direction is stepped.
    if (eModifiers & Qt::ShiftModifier)
        return QtMeasureGeometry::stepped(m_ptStart, ptPixel);
    return placeOf(ptPixel, eModifiers);
}

void QtMeasureEditor::press(const QPoint &ptPixel, Qt::KeyboardModifiers eModifiers)
{
    switch (m_eTool) {
    case MeasureTool::Spacing:
        break;
    case MeasureTool::Box:
    case MeasureTool::Line:
        m_bDragging = true;
        // Both ends start at the same place, so the draft has no extent until the pointer moves.
        m_ptStart = placeOf(ptPixel, eModifiers);
        m_draft = m_eTool == MeasureTool::Box ? QtMeasurement::box(m_ptStart, m_ptStart)
                                              : QtMeasurement::line(m_ptStart, m_ptStart);
        break;
    case MeasureTool::Angle:
        pressAngle(ptPixel);
        break;
    }
}

// A press on a point of a finished angle on this screen takes that point;
// else, with no angle begun, it sets the vertex.
void QtMeasureEditor::pressAngle(const QPoint &ptPixel)
{
    // With a vertex already set the press does nothing; its release adds the next point.
    if (!m_vAngle.isEmpty())
        return;
    const QVector<QtMeasureBoard::Entry> &vEntries = m_pBoard->entries();
    // Searched from the end, so where points of two angles lie within reach the later entry is
    // taken.
    for (int i = vEntries.size() - 1; i >= 0; --i) {
        const QtMeasureBoard::Entry &entry = vEntries.at(i);
        if (entry.nScreen != m_nScreen || entry.measurement.tool() != MeasureTool::Angle)
            continue;
        const int nPoint = entry.measurement.pointNear(ptPixel, m_rReach);
        if (nPoint >= 0) {
            m_nDragEntry = i;
            m_nDragPoint = nPoint;
            // Kept so that cancel() can undo the drag, since dragPoint() changes the board's entry
            // itself.
            m_dragOriginal = entry.measurement;
            return;
        }
    }
    // An angle's points are the plain pixels; they do not snap, and the modifiers play no part.
    m_vAngle = {QPointF(ptPixel)};
    m_bVertexPressed = true;
    m_draft = QtMeasurement::angle(m_vAngle);
}

void QtMeasureEditor::move(const QPoint &ptPixel, Qt::KeyboardModifiers eModifiers)
{
    followPointer(ptPixel, eModifiers);
}

void QtMeasureEditor::followPointer(const QPoint &ptPixel, Qt::KeyboardModifiers eModifiers)
{
    switch (m_eTool) {
    case MeasureTool::Spacing: {
        const QRectF rectSpace = m_edges.spacing(ptPixel);
        // Without a space around the pointer the draft becomes invalid, and a release there keeps
        // nothing.
        m_draft = rectSpace.isNull() ? QtMeasurement() : QtMeasurement::spacing(ptPixel, rectSpace);
        break;
    }
    case MeasureTool::Box:
        if (m_bDragging)
            m_draft = QtMeasurement::box(m_ptStart, placeOf(ptPixel, eModifiers));
        break;
    case MeasureTool::Line:
        if (m_bDragging)
            m_draft = QtMeasurement::line(m_ptStart, lineEnd(ptPixel, eModifiers));
        break;
    case MeasureTool::Angle:
        if (m_nDragEntry >= 0) {
            dragPoint(ptPixel);
        } else if (!m_vAngle.isEmpty()) {
            // The pointer's place goes into a temporary list only; m_vAngle grows in
            // releaseAngle() alone.
            m_draft = QtMeasurement::angle(m_vAngle + QVector<QPointF>{QPointF(ptPixel)});
        }
        break;
    }
}

// The angle whose point is dragged may have gone meanwhile: then the drag
// ends.
void QtMeasureEditor::dragPoint(const QPoint &ptPixel)
{
    const QVector<QtMeasureBoard::Entry> &vEntries = m_pBoard->entries();
    if (m_nDragEntry >= vEntries.size() ||
        vEntries.at(m_nDragEntry).measurement.tool() != MeasureTool::Angle) {
        m_nDragEntry = -1;
        m_nDragPoint = -1;
        return;
    }
    m_pBoard->replace(m_nDragEntry,
                      vEntries.at(m_nDragEntry).measurement.withPoint(m_nDragPoint, ptPixel));
}

void QtMeasureEditor::release(const QPoint &ptPixel, Qt::KeyboardModifiers eModifiers)
{
    // The release may lie elsewhere than the last move, so the draft is brought up to it first.
    followPointer(ptPixel, eModifiers);
    switch (m_eTool) {
    case MeasureTool::Spacing:
        if (m_draft.isValid())
            finish(m_draft);
        break;
    case MeasureTool::Box:
    case MeasureTool::Line: {
        if (!m_bDragging)
            break;
        m_bDragging = false;
        // A copy is taken because the draft is emptied before the board gets the measurement:
        // isDrawing() is already false while it is added.
        const QtMeasurement drawn = m_draft;
        m_draft = QtMeasurement();
        const QRectF rectBox = drawn.rect();
        const QVector<QPointF> &vPoints = drawn.points();
        // A box must reach a whole pixel both ways: one 40 wide and 0.5 high is dropped. A line
        // needs only two different ends.
        const bool bSomething = m_eTool == MeasureTool::Box
                                    ? rectBox.width() >= 1.0 && rectBox.height() >= 1.0
                                    : vPoints.first() != vPoints.last();
        if (bSomething)
            finish(drawn);
        break;
    }
    case MeasureTool::Angle:
        releaseAngle(ptPixel);
        break;
    }
}

void QtMeasureEditor::releaseAngle(const QPoint &ptPixel)
{
    // The moves, and the one made by this release, have already put the point in place on the
    // board, so the drag just ends.
    if (m_nDragEntry >= 0) {
        m_nDragEntry = -1;
        m_nDragPoint = -1;
        return;
    }
    if (m_vAngle.isEmpty())
        return;
    // Pressed at (100, 100) and released at (102, 102), the distance is 2.83 and only the vertex
    // is set; released at (103, 101) it is 3.16 and the first arm is set too. Once the flag is
    // cleared, later releases add a point however near the vertex they lie.
    const bool bClick =
        m_bVertexPressed && QtMeasureGeometry::length(m_vAngle.first(), ptPixel) <= kClickSlop;
    m_bVertexPressed = false;
    if (bClick)
        return;
    m_vAngle.append(ptPixel);
    m_draft = QtMeasurement::angle(m_vAngle);
    // While the angle lacks a point, m_vAngle stays and the next release adds to it.
    if (!m_draft.isComplete())
        return;
    const QtMeasurement drawn = m_draft;
    m_vAngle.clear();
    m_draft = QtMeasurement();
    finish(drawn);
}

void QtMeasureEditor::finish(const QtMeasurement &measurement)
{
    m_pBoard->add(m_nScreen, measurement);
}

void QtMeasureEditor::leave()
{
    if (m_eTool == MeasureTool::Spacing)
        m_draft = QtMeasurement();
}

void QtMeasureEditor::nudge(const QPoint &ptStep)
{
    const QVector<QtMeasureBoard::Entry> &vEntries = m_pBoard->entries();
    for (int i = vEntries.size() - 1; i >= 0; --i) {
        if (vEntries.at(i).nScreen != m_nScreen)
            continue;
        const QtMeasurement &measurement = vEntries.at(i).measurement;
        const int nPoint = measurement.movablePoint();
        // Only this screen's latest measurement counts: if it has no movable point, earlier ones
        // are not tried.
        if (nPoint < 0)
            return;
        const QSize size = m_edges.size();
        const QPointF pt = measurement.points().at(nPoint) + ptStep;
        // The far limits are the full width and height, not one less, since places may lie on the
        // picture's outer edge.
        m_pBoard->replace(i, measurement.withPoint(
                                 nPoint, QPointF(std::clamp(pt.x(), 0.0, double(size.width())),
                                                 std::clamp(pt.y(), 0.0, double(size.height())))));
        return;
    }
}

bool QtMeasureEditor::cancel()
{
    if (!isDrawing())
        return false;
    // Must run before the index is reset below.
    if (m_nDragEntry >= 0)
        m_pBoard->replace(m_nDragEntry, m_dragOriginal);
    m_bDragging = false;
    m_vAngle.clear();
    m_bVertexPressed = false;
    m_nDragEntry = -1;
    m_nDragPoint = -1;
    m_draft = QtMeasurement();
    return true;
}
