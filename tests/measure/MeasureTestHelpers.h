#pragma once

#include "measure/QtMeasureLayer.h"
#include "measure/QtMeasureUnit.h"
#include "support/FixedScreen.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>

#include <optional>

// What the measuring layer's tests share: a picture of known pixels, a
// source that hands it out instead of the screen, and the units.
namespace MeasureTest {

// The pixels of the fixture: on white, a black one-pixel frame around the
// columns kFrame.left() to kFrame.right() and its rows (inside it 198 x 148
// pixels) and a blue box.
const QRect kFrame(100, 100, 200, 150);
const QRect kBlueBox(400, 300, 100, 80);
const QColor kBlue(40, 60, 220);

inline QImage fixture(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.drawRect(kFrame.adjusted(0, 0, -1, -1));
    painter.fillRect(kBlueBox, kBlue);
    return image;
}

inline QtMeasureUnit unit(Metric eMetric, double rDpi, std::optional<double> optFactor = {},
                          const QtCustomScale &custom = QtCustomScale())
{
    QtRulerUnit::Choice choice;
    choice.eMetric = eMetric;
    choice.custom = custom;
    return QtMeasureUnit(choice, rDpi, rDpi, optFactor);
}

} // namespace MeasureTest
