#pragma once

#include "base/QtLoupePlacement.h"
#include "ruler/QtLoupeDrawing.h"

#include <QImage>
#include <QRect>
#include <QWidget>

// The loupe on the measuring layer: a small child of a layer window beside
// the pointer that shows the still picture around the pointer's pixel
// magnified, as the ruler's loupe draws the screen (QtLoupeDrawing): each
// pixel a block of exactly its colour, the pointer's pixel marked, and below
// them the measurement being drawn and the pixel's colour.
//
// It reads the picture, never the screen, so it can lie anywhere over it;
// it keeps beside the area it shows, on the side where the window has room.
// It lets the pointer through to the window beneath.
class QtMeasureLoupe : public QWidget
{
    Q_OBJECT

public:
    // The picture in device pixels; rRatio: device pixels per pixel of the
    // window; rDpi: the screen's logical resolution, which sizes the view as
    // the ruler's loupe is sized.
    QtMeasureLoupe(const QImage &picture, double rRatio, double rDpi, QWidget *pParent);

    int magnification() const { return m_nMagnification; }
    void magnify(int nSteps);

    // Centres on a pixel of the picture, the pointer being at ptWidget in the
    // window.
    void follow(const QPoint &ptPixel, const QPoint &ptWidget, const QString &strReading);

    // The picture's pixels shown, and the marked one's colour as "#RRGGBB".
    QRect sourceRect() const { return m_rectSource; }
    QString colourText() const { return m_drawing.colourText(); }

protected:
    void paintEvent(QPaintEvent *pEvent) override;

private:
    void place(const QPoint &ptWidget);

    QImage m_picture;
    double m_rRatio = 1.0;
    double m_rDpi = 0.0;
    int m_nMagnification = QtLoupePlacement::kDefaultMagnification;
    QPoint m_ptPixel;
    QPoint m_ptWidget;
    QString m_strReading;
    QRect m_rectSource;
    QtLoupeDrawing m_drawing;
};
