#pragma once

#include <QPoint>
#include <QPolygonF>
#include <QString>

// What the ruler measures, built once whenever it changes (the pointer
// moved, the indicator went to an edge or a gap's end, the marker, the unit
// or the size changed): the drawing, the copy and the loupe all read it.
// Places are pixels of the ruler widget.
struct QtRulerMeasurement
{
    // The pixel the indicator line stands on in the pointer's row: the
    // pointer's own column, the edge it snapped to, or the gap's end after a
    // gap was measured (row, upright).
    QPoint ptIndicator;
    // The pixel the zero's tick is drawn on at the ticks' edge.
    QPoint ptZero;
    // Where the indicator stands along the ruler, and its distance from
    // the zero there, in logical pixels.
    double rPosition = 0.0;
    double rDistance = 0.0;
    // The distance from the marker (from the zero while none is set),
    // whichever side: the span a custom scale is set from.
    double rSpan = 0.0;
    // The reading as copied, "Δ 2.6 cm"; in hundreds of pixels the whole
    // pixel count, "Δ 100 px".
    QString strCopied;
    // The reading with its pixel count, "Δ 2.6 cm | 100 px"; in hundreds of
    // pixels the pixel count alone, "Δ 100 px".
    QString strText;
    // The mark of the edge the indicator snapped to; empty when it did not.
    QPolygonF polySnapMark;
};
