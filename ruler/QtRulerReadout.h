#pragma once

#include <QPoint>
#include <QString>

// What the ruler reads, as it hands it on to what shows it beside the ruler
// (the loupe) whenever it changes: where the indicator stands, where the
// zero is, and the reading. Places are pixels of the ruler widget.
struct QtRulerReadout
{
    // The pixel the indicator line stands on in the pointer's row: the
    // pointer's own column, the edge it snapped to, or the gap's end after a
    // gap was measured (row, upright).
    QPoint ptIndicator;
    // The pixel the zero's tick is drawn on at the ticks' edge.
    QPoint ptZero;
    // The reading as copied with its pixel count, "Δ 2.6 cm | 100 px"; in
    // hundreds of pixels the pixel count alone, "Δ 100 px".
    QString strText;
};
