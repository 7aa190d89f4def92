/*
 * Paints the gradient and the scale into one kept image, then paints the label's place a second
 * time without the label and hands that to the indicator drawing. The calls depend on each other:
 * resize() makes the image, setBackground() spans its gradient over that image's size, and
 * render() fills with that brush. After a new size the gradient has to be set again before
 * rendering, or it still ends at the old corner.
 */
#include "ruler/QtRulerImage.h"

#include "base/Metric.h"
#include "base/QtRulerFrame.h"
#include "ruler/QtIndicatorDrawing.h"
#include "ruler/QtScaleDrawing.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr QImage::Format kImageFormat = QImage::Format_RGB32;
constexpr double kMillimetresPerMetre = 1000.0;
constexpr double kInchesPerMetre = kMillimetresPerMetre / kMmPerInch;

} // namespace

QtRulerImage::QtRulerImage() = default;

QtRulerImage::~QtRulerImage() = default;

void QtRulerImage::resize(const QSize &size, double rDpiX, double rDpiY)
{
    m_pImage = std::make_unique<QImage>(size, kImageFormat);
    // QImage keeps its resolution in whole dots per metre, so 96 dpi is stored as 3780.
    m_pImage->setDotsPerMeterX(qRound(rDpiX * kInchesPerMetre));
    m_pImage->setDotsPerMeterY(qRound(rDpiY * kInchesPerMetre));
}

bool QtRulerImage::hasSize(const QSize &size) const
{
    return m_pImage && m_pImage->size() == size;
}

void QtRulerImage::setBackground(const QColor &cBackground1, const QColor &cBackground2)
{
    QLinearGradient gradient(QPointF(0, 0), QPointF(m_pImage->width() - 1, m_pImage->height() - 1));
    gradient.setColorAt(0, cBackground1);
    gradient.setColorAt(1, cBackground2);
    m_brushGradient = QBrush(gradient);
}

void QtRulerImage::render(const QtScaleDrawing &drawing, const QtRulerFrame &frame,
                          QtIndicatorDrawing &indicatorDrawing)
{
    // An image of empty size is null and cannot be painted on; the indicator drawing is not told
    // of a label then.
    if (m_pImage->isNull())
        return;
    {
        QPainter painter(m_pImage.get());
        const QRect rect(QPoint(0, 0), QPoint(m_pImage->width() - 1, m_pImage->height() - 1));
        painter.fillRect(rect, m_brushGradient);
        drawing.draw(&painter, frame);
    }
    // The label's rectangle is mapped from the frame to image pixels, rounded outward and cut to
    // the image.
    const QRect rectLabel =
        frame.transform()
            .mapRect(drawing.labelRect(m_pImage.get(), frame.start(), frame.thickness()))
            .toAlignedRect()
            .intersected(m_pImage->rect());
    QImage image(rectLabel.size(), kImageFormat);
    image.setDotsPerMeterX(m_pImage->dotsPerMeterX());
    image.setDotsPerMeterY(m_pImage->dotsPerMeterY());
    if (!image.isNull()) {
        QPainter painter(&image);
        // Shifted so that both fills use the whole image's coordinates; the gradient and ticks
        // then match the large image pixel for pixel.
        painter.translate(-rectLabel.topLeft());
        painter.fillRect(rectLabel, m_brushGradient);
        drawing.draw(&painter, frame, false);
    }
    indicatorDrawing.setLabel(rectLabel, image);
}
