#pragma once

#include "ruler/QtRuler.h"

#include <QImage>
#include <QPainter>

#include <functional>
#include <utility>

// Looks inside a ruler for tests and benchmarks: the cached image, the scale
// state and the installed painters.
class QtRulerTestAccess
{
public:
    static const QImage &image(const QtRuler &ruler) { return ruler.m_image.image(); }
    static QPointF pointer(const QtRuler &ruler) { return ruler.m_ptPointer; }
    static Qt::MouseButton button(const QtRuler &ruler) { return ruler.m_eButton; }
    static const QVector<double> &ticks(const QtRuler &ruler)
    {
        return ruler.m_scaleDrawing.ticks();
    }
    static double spacing(const QtRuler &ruler) { return ruler.m_scaleDrawing.spacing(); }
    static bool hasMarker(const QtRuler &ruler) { return ruler.m_reading.hasMarker(); }
    static double marker(const QtRuler &ruler) { return ruler.m_reading.marker(); }
    static double value(const QtRuler &ruler, double rDistance)
    {
        return ruler.m_fnValue(rDistance);
    }

    static void setPointer(QtRuler &ruler, const QPointF &ptPointer)
    {
        ruler.m_ptPointer = ptPointer;
        ruler.measure();
    }
    // Runs the scale painter on a painter of the caller's choice.
    static void paintScale(QtRuler &ruler, QPainter *pPainter) { ruler.m_fnScale(pPainter); }
    // Installs another indicator painter, one that draws nothing say, and
    // returns the one it replaces.
    static std::function<void(QPainter *)>
    swapIndicatorPainter(QtRuler &ruler, std::function<void(QPainter *)> fnIndicator)
    {
        std::swap(ruler.m_fnIndicator, fnIndicator);
        return fnIndicator;
    }
    // Redraws the cached image, as a change of colour would.
    static void renderImage(QtRuler &ruler) { ruler.renderImage(); }
};
