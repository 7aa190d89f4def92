#pragma once

#include <QBrush>
#include <QImage>

#include <memory>

class QColor;
class QSize;
class QtIndicatorDrawing;
class QtRulerFrame;
class QtScaleDrawing;

// The ruler's cached image: the background's gradient with the scale drawn
// over it, made once for a size, resolution and style; a paint copies from
// it what it needs.
class QtRulerImage
{
public:
    QtRulerImage();
    ~QtRulerImage();

    // A fresh image of a size; the numbers are drawn at the ruler's
    // resolution, whichever screen is the primary one.
    void resize(const QSize &size, double rDpiX, double rDpiY);
    bool hasSize(const QSize &size) const;
    const QImage &image() const { return *m_pImage; }

    // The gradient from one background to the other across the image.
    void setBackground(const QColor &cBackground1, const QColor &cBackground2);
    const QBrush &gradient() const { return m_brushGradient; }

    // Fills the gradient and paints the scale over it; tells the indicator
    // drawing the pixels of the label's place as they are without the label,
    // for a value box that reaches it.
    void render(const QtScaleDrawing &drawing, const QtRulerFrame &frame,
                QtIndicatorDrawing &indicatorDrawing);

private:
    std::unique_ptr<QImage> m_pImage;
    // Kept from one redraw to the next, so that a pointer movement builds
    // no brush.
    QBrush m_brushGradient;
};
