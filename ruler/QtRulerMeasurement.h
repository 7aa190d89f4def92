#pragma once

#include "base/QtRulerFrame.h"
#include "ruler/QtValueBox.h"

#include <QMetaType>
#include <QPoint>
#include <QPointF>
#include <QPolygonF>
#include <QString>

#include <optional>

// What the ruler measures, built once whenever it changes (the pointer
// moved, the indicator went to an edge or a gap's end, the marker, the unit
// or the size changed): the drawing, the copy and the loupe all read it, and
// none of them changes it. Places are pixels of the ruler widget.
struct QtRulerMeasurement
{
    // How the drawing lay in the widget when it was measured.
    QtRulerFrame frame;
    // Where the pointer was, as its last movement reported it.
    QPointF ptPointer;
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
    // The marker's distance from the zero, while one is set.
    std::optional<double> optMarker;
    // The distance from the marker (from the zero while none is set), in
    // logical pixels and whichever side: the span a custom scale is set
    // from.
    double rSpan = 0.0;
    // What that distance reads in the unit in effect, signed, and its whole
    // pixel count (counted at 100 % when that is chosen).
    double rValue = 0.0;
    int nPixels = 0;
    // The reading as copied, "Δ 2.6 cm"; in hundreds of pixels the whole
    // pixel count, "Δ 100 px".
    QString strCopied;
    // The reading with its pixel count, "Δ 2.6 cm | 100 px"; in hundreds of
    // pixels the pixel count alone, "Δ 100 px".
    QString strText;
    // A line the value box shows instead of the reading (a command that
    // could not measure says why); empty for none.
    QString strNotice;
    // The mark of the edge the indicator snapped to; empty when it did not.
    QPolygonF polySnapMark;
    // The value box with the reading or the notice, laid out.
    QtValueBox box;
};

Q_DECLARE_METATYPE(QtRulerMeasurement)
