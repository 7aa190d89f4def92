#pragma once

#include "measure/QtMeasureUnit.h"
#include "measure/QtMeasurement.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QRegion>
#include <QSize>
#include <QVector>

class QPainter;

// How the layer draws a measurement over the picture, in the picture's
// pixels: its lines in one strong colour, one pixel wide, and a label of
// dark ground with its text beside it. Level and upright lines cover whole
// pixels (a box's sides lie on its outermost pixels inside it); slanted
// ones are smoothed. A line carries the unit's ticks, as a ruler laid at its
// angle; an angle its arc and a handle on each of its points.
class QtMeasureDrawing
{
public:
    static const QColor kLineColour;
    static const QColor kLabelGround;
    static const QColor kLabelText;

    // The unit the labels are written in, the labels' font (its size in
    // pixels) and the picture's size, which labels stay inside.
    QtMeasureDrawing(const QtMeasureUnit &unit, const QFont &font, const QSize &sizePicture);

    void draw(QPainter *pPainter, const QtMeasurement &measurement) const;
    // Every pixel the drawing of a measurement may touch.
    QRegion region(const QtMeasurement &measurement) const;
    // Where its label lies, empty when it has none.
    QRectF labelRect(const QtMeasurement &measurement) const;

    // The picture with the measurements drawn on it.
    QImage render(const QImage &picture, const QVector<QtMeasurement> &vMeasurements) const;

private:
    void drawSpacing(QPainter *pPainter, const QtMeasurement &measurement) const;
    void drawBox(QPainter *pPainter, const QtMeasurement &measurement) const;
    void drawLine(QPainter *pPainter, const QtMeasurement &measurement) const;
    void drawTicks(QPainter *pPainter, const QPointF &ptFrom, const QPointF &ptTo) const;
    void drawAngle(QPainter *pPainter, const QtMeasurement &measurement) const;
    void drawHandle(QPainter *pPainter, const QPointF &pt) const;
    void drawLabel(QPainter *pPainter, const QtMeasurement &measurement) const;

    // The level and upright pieces of a spacing's or a box's lines.
    QVector<QRectF> straightPieces(const QtMeasurement &measurement) const;
    double arcRadius(const QtMeasurement &measurement) const;
    QSizeF labelSize(const QStringList &listLines) const;
    QRectF placedLabel(const QPointF &ptAnchor, const QSizeF &size) const;
    QRectF inside(QRectF rect) const;

    QtMeasureUnit m_unit;
    QFont m_font;
    QFont m_fontTicks;
    QSize m_sizePicture;
};
