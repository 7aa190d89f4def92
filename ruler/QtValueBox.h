#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>

class QTextLayout;

// The value box as it was laid out for one reading, in the drawing's frame
// (along the scale, across the ruler): its place, its text's line, laid out
// once, where that line is drawn and everything its glyphs may touch.
// Copies share the laid-out line; nothing changes it once it is laid out.
struct QtValueBox
{
    // The reading, or the notice shown instead of it.
    QString strText;
    QRectF rect;
    // Where the laid-out line is drawn from, centred in the box.
    QPointF ptText;
    QRectF rectInk;
    std::shared_ptr<const QTextLayout> pLayout;
};
