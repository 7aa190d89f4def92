#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QVector>

#include <functional>

class QPaintDevice;
class QPainter;
class QRectF;
class QtRulerFrame;

// Draws a graduated scale along a painter's x axis, across a ruler of a
// thickness: ticks inward from both long edges, the number of every
// numbered tick beside it at both edges, and the unit's label once, from
// the zero, half-way across. The painter's transformation turns it for
// each orientation and direction.
class QtScaleDrawing
{
public:
    // The tick pattern (its first entry the numbered tick) and the distance
    // between ticks, in pixels.
    void setTicks(const QVector<double> &vTicks, double rSpacing);
    const QVector<double> &ticks() const { return m_vTicks; }
    double spacing() const { return m_rSpacing; }
    // The colour of ticks and text, the numbers' font and the unit's label.
    void setStyle(const QColor &cText, const QFont &font, const QString &strLabel);
    // The text of the n-th numbered tick; n itself while none is given.
    void setNumberText(const std::function<QString(int)> &fnNumberText);

    // Ticks from the zero at rStart while they stand before rEnd, and the
    // label unless it is left out.
    void draw(QPainter *pPainter, double rStart, double rEnd, double rThickness,
              bool bLabel = true) const;
    // The same along the whole of a ruler's frame, turned as it lies in the
    // widget: from its zero to its far end, as thick as the ruler.
    void draw(QPainter *pPainter, const QtRulerFrame &frame, bool bLabel = true) const;
    // Everything the label may touch, along the painter's x axis, as drawn
    // on a device.
    QRectF labelRect(const QPaintDevice *pDevice, double rStart, double rThickness) const;

private:
    static void drawTicks(QPainter *pPainter, double rX, double rLength, double rThickness);
    static void drawNumbers(QPainter *pPainter, double rX, double rLength, double rThickness,
                            const QString &strNumber);
    void drawLabel(QPainter *pPainter, double rStart, double rThickness) const;
    QFont labelFont() const;

    QVector<double> m_vTicks;
    double m_rSpacing = 0.0;
    QColor m_cText;
    QFont m_font;
    QString m_strLabel;
    std::function<QString(int)> m_fnNumberText;
};
