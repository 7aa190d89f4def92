#pragma once

#include "base/MeasureTool.h"
#include "measure/QtMeasurement.h"
#include "measure/QtPictureEdges.h"

#include <QPoint>
#include <QVector>
#include <Qt>

class QtMeasureBoard;

// What the pointer and the keys do with the tools on one screen's picture,
// without any widget: the window hands in pixels of the picture and
// modifiers, the editor keeps what is being drawn (the draft) and puts what
// is finished on the board.
//
// - Spacing: the space around the pointer follows it; a click keeps it.
// - Box: a drag from corner to corner, each snapped to the edges within the
//   reach unless Alt is held.
// - Line: a drag from end to end, snapped likewise; with Shift its direction
//   keeps to steps of 15 degrees (and its end does not snap).
// - Angle: the vertex, then a point on each arm, each set by a click (or the
//   first arm by a drag from the vertex); a press on a point of a finished
//   angle drags that point.
// The arrow keys move the last measurement's last point (a box's corner, a
// line's end, an angle's second arm).
class QtMeasureEditor
{
public:
    // rReach: how far an edge may lie for a point to snap to it, and a point
    // of an angle for a press to take it, in the picture's pixels.
    QtMeasureEditor(QtMeasureBoard *pBoard, int nScreen, const QImage &picture, int nTolerance,
                    double rReach);

    MeasureTool tool() const { return m_eTool; }
    // Drops what is being drawn.
    void setTool(MeasureTool eTool);

    void press(const QPoint &ptPixel, Qt::KeyboardModifiers eModifiers);
    void move(const QPoint &ptPixel, Qt::KeyboardModifiers eModifiers);
    void release(const QPoint &ptPixel, Qt::KeyboardModifiers eModifiers);
    // The pointer left the picture: the spacing that followed it goes.
    void leave();
    // Moves the last measurement's last point by a step, within the picture.
    void nudge(const QPoint &ptStep);
    // Drops what is being drawn (or dragged); false when there was nothing.
    bool cancel();

    // What is being drawn: the spacing at the pointer, the box or the line
    // being dragged, the unfinished angle up to the pointer; invalid when
    // there is nothing.
    QtMeasurement draft() const { return m_draft; }
    bool isDrawing() const;

private:
    // The place of a pixel, snapped to the edges unless Alt is held.
    QPointF placeOf(const QPoint &ptPixel, Qt::KeyboardModifiers eModifiers) const;
    QPointF lineEnd(const QPoint &ptPixel, Qt::KeyboardModifiers eModifiers) const;
    void pressAngle(const QPoint &ptPixel);
    void releaseAngle(const QPoint &ptPixel);
    void dragPoint(const QPoint &ptPixel);
    void followPointer(const QPoint &ptPixel, Qt::KeyboardModifiers eModifiers);
    void finish(const QtMeasurement &measurement);

    QtMeasureBoard *m_pBoard = nullptr;
    int m_nScreen = 0;
    QtPictureEdges m_edges;
    double m_rReach = 0.0;
    MeasureTool m_eTool = MeasureTool::Spacing;
    QtMeasurement m_draft;
    // A box or a line being dragged: the place it started from.
    bool m_bDragging = false;
    QPointF m_ptStart;
    // The points of an unfinished angle, and whether its vertex was set by
    // the press still held.
    QVector<QPointF> m_vAngle;
    bool m_bVertexPressed = false;
    // A point of a finished angle being dragged: its entry and its index.
    int m_nDragEntry = -1;
    int m_nDragPoint = -1;
    QtMeasurement m_dragOriginal;
};
