/*
 * Draws ticks, numbers and the label through a painter, from values the setters stored beforehand.
 * One overload walks along the x axis and hands each tick to the static helpers; the other turns
 * the painter into a ruler's frame and then calls the first. The tick pattern needs at least one
 * entry and the spacing must be above zero, since the walk indexes the pattern modulo its size and
 * advances by the spacing alone.
 */
#include "ruler/QtScaleDrawing.h"

#include "base/QtRulerFrame.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

constexpr double kHalf = 0.5;
constexpr double kSpare = 2.0;

} // namespace

void QtScaleDrawing::setTicks(const QVector<double> &vTicks, double rSpacing)
{
    m_vTicks = vTicks;
    m_rSpacing = rSpacing;
}

void QtScaleDrawing::setStyle(const QColor &cText, const QFont &font, const QString &strLabel)
{
    m_cText = cText;
    m_font = font;
    m_strLabel = strLabel;
}

void QtScaleDrawing::setNumberText(const std::function<QString(int)> &fnNumberText)
{
    m_fnNumberText = fnNumberText;
}

void QtScaleDrawing::draw(QPainter *pPainter, double rStart, double rEnd, double rThickness,
                          bool bLabel) const
{
    pPainter->setPen(m_cText);
    pPainter->setFont(m_font);
    const int nSize = m_vTicks.size();
    int nNumber = 0;
    int nTick = 0;
    // Each return to the pattern's first entry takes the next number: with ten entries, a spacing
    // of 4 and rStart at 10, the ticks at 10, 50 and 90 get 0, 1 and 2. A tick exactly at rEnd is
    // not drawn.
    for (double rX = rStart; rEnd > rX; rX += m_rSpacing, ++nTick) {
        const double rLength = m_vTicks.at(nTick % nSize);
        drawTicks(pPainter, rX, rLength, rThickness);
        if (nTick % nSize == 0) {
            drawNumbers(pPainter, rX, rLength, rThickness,
                        m_fnNumberText ? m_fnNumberText(nNumber) : QString::number(nNumber));
            ++nNumber;
        }
    }
    // The label comes last because drawLabel leaves its bold font on the painter.
    if (bLabel)
        drawLabel(pPainter, rStart, rThickness);
}

void QtScaleDrawing::draw(QPainter *pPainter, const QtRulerFrame &frame, bool bLabel) const
{
    pPainter->save();
    // Combined with the painter's present transformation instead of replacing it; the restore also
    // undoes the pen and font.
    pPainter->setTransform(frame.transform(), true);
    draw(pPainter, frame.start(), frame.length() - frame.start(), frame.thickness(), bLabel);
    pPainter->restore();
}

void QtScaleDrawing::drawTicks(QPainter *pPainter, double rX, double rLength, double rThickness)
{
    pPainter->drawLine(QLineF(rX, 0, rX, rLength));
    pPainter->drawLine(QLineF(rX, rThickness - rLength, rX, rThickness));
}

void QtScaleDrawing::drawNumbers(QPainter *pPainter, double rX, double rLength, double rThickness,
                                 const QString &strNumber)
{
    // The empty rectangle is only an anchor: the text is centred on rX and starts where the tick
    // ends, and Qt::TextDontClip keeps it from being cut to nothing.
    pPainter->drawText(QRectF(rX, rLength, 0, 0),
                       Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, strNumber);
    pPainter->drawText(QRectF(rX, rThickness - rLength, 0, 0),
                       Qt::AlignHCenter | Qt::AlignBottom | Qt::TextDontClip, strNumber);
}

QFont QtScaleDrawing::labelFont() const
{
    QFont fontBold = m_font;
    fontBold.setWeight(QFont::Bold);
    return fontBold;
}

// The line's box as drawText places it, and the glyphs' own bounds, which
// may reach beyond it, with pixels to spare for antialiasing.
QRectF QtScaleDrawing::labelRect(const QPaintDevice *pDevice, double rStart,
                                 double rThickness) const
{
    const QFontMetricsF metrics(labelFont(), pDevice);
    const double rTop = rThickness * kHalf - metrics.height() * kHalf;
    const QRectF rectLine(rStart, rTop, metrics.horizontalAdvance(m_strLabel), metrics.height());
    // The bounds are relative to the baseline, which lies one ascent below the line's top.
    const QRectF rectInk =
        metrics.boundingRect(m_strLabel).translated(rStart, rTop + metrics.ascent());
    return (rectLine | rectInk).adjusted(-kSpare, -kSpare, kSpare, kSpare);
}

void QtScaleDrawing::drawLabel(QPainter *pPainter, double rStart, double rThickness) const
{
    pPainter->setFont(labelFont());
    pPainter->drawText(QRectF(rStart, rThickness * kHalf, 0, 0),
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, m_strLabel);
}
