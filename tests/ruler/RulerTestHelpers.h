#pragma once

#include "app/QtApplication.h"
#include "base/QtRulerScale.h"
#include "ruler/QtRuler.h"
#include "ruler/QtRulerModel.h"
#include "support/RecordingPaintDevice.h"

#include <QVector>
#include <QWidget>
#include <QtMath>

namespace RulerTest {

// A tick as the scale lays it out: position along the scale from its
// starting edge, length across, and whether it carries a number.
struct Tick
{
    double rPosition = 0.0;
    double rLength = 0.0;
    bool bNumbered = false;
};

// The ticks of a scale of the given length, laid out from the arithmetic:
// from the zero, one spacing further each time, up to 4 mm before the end.
inline QVector<Tick> expectedTicks(const QtRulerScale &scale, int eMetric,
                                   Qt::Orientation eOrientation, double rLength)
{
    const double rMargin = scale.margin(eOrientation);
    const double rSpacing = scale.spacing(Metric(eMetric), eOrientation);
    const QVector<double> vLengths = scale.ticks(Metric(eMetric), eOrientation);
    QVector<Tick> vTicks;
    int nTick = 0;
    for (double rPosition = rMargin; rPosition < rLength - rMargin; rPosition += rSpacing) {
        const int nIndex = nTick++ % vLengths.size();
        vTicks.append({rPosition, vLengths.at(nIndex), nIndex == 0});
    }
    return vTicks;
}

inline QtRulerScale scaleOf(const QWidget &widget)
{
    return QtRulerScale(widget.logicalDpiX(), widget.logicalDpiY());
}

// Dark enough to be the black of ticks and text on the light gradient.
inline bool isInk(QRgb rgb)
{
    constexpr int kInkGray = 128;
    return qGray(rgb) < kInkGray;
}

// The ruler painted as a paint event paints it, onto an opaque image.
inline QImage renderRuler(QtRuler &ruler)
{
    QImage image(ruler.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    ruler.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// What one paint event of the ruler draws.
inline void recordPaint(QtRuler &ruler, RecordingPaintDevice *pDevice)
{
    ruler.render(pDevice, QPoint(), QRegion(), QWidget::RenderFlags());
}

// The part of the main window that the ruler fills: all of it but the
// visible resize grip.
inline QSize rulerArea(const QWidget &window)
{
    QSize size = window.size();
    const auto *pRight = window.findChild<QWidget *>(QStringLiteral("QtBevelRight"));
    const auto *pBottom = window.findChild<QWidget *>(QStringLiteral("QtBevelBottom"));
    if (pRight && pRight->isVisible())
        size.rwidth() -= pRight->width();
    if (pBottom && pBottom->isVisible())
        size.rheight() -= pBottom->height();
    return size;
}

} // namespace RulerTest
