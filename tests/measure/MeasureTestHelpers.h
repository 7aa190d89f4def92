#pragma once

#include "measure/QtMeasureLayer.h"
#include "measure/QtMeasureUnit.h"
#include "measure/QtScreenPictureSource.h"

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

// Hands out one fixed picture for every screen, or none.
class FixedPictures : public QtScreenPictureSource
{
public:
    explicit FixedPictures(const QImage &image) : m_image(image) {}
    QImage picture(QScreen *) override
    {
        ++m_nCalls;
        return m_image;
    }
    int calls() const { return m_nCalls; }

private:
    QImage m_image;
    int m_nCalls = 0;
};

inline QtMeasureUnit unit(Metric eMetric, double rDpi, std::optional<double> optFactor = {},
                          const QtCustomScale &custom = QtCustomScale())
{
    QtRulerUnit::Choice choice;
    choice.eMetric = eMetric;
    choice.custom = custom;
    return QtMeasureUnit(choice, rDpi, rDpi, optFactor);
}

} // namespace MeasureTest
