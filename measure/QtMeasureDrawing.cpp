/*
 * Paints measurements onto a picture and works out which area each one covers. draw() picks the
 * shape by tool and puts the label on top; region() derives the area from the same helpers, so a
 * change to how something is drawn has to be matched there. render() runs draw() over a copy of a
 * picture. Unit, fonts and picture size are fixed at construction, and labels are kept inside that
 * size.
 */
#include "measure/QtMeasureDrawing.h"

#include "measure/QtMeasureGeometry.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Lengths in the picture's pixels.
constexpr double kBar = 7.0;
constexpr double kLabelGap = 12.0;
constexpr double kLabelPadding = 4.0;
constexpr double kLabelRounding = 3.0;
constexpr double kHandle = 4.0;
// The arc's radius is a share of the shorter arm, held between the smallest arc and this; see
// arcRadius().
constexpr double kArcRadius = 40.0;
constexpr double kArcShare = 0.4;
constexpr double kSmallestArc = 8.0;
// Ticks are drawn at half the ruler's length; minor ones only where they
// stand apart.
constexpr double kTickScale = 0.5;
constexpr double kSmallestTickSpacing = 3.0;
constexpr double kTickNumberGap = 2.0;
constexpr double kTickFontShare = 0.8;
// Smoothed lines may touch a pixel more on each side.
constexpr double kRegionMargin = 2.0;
constexpr double kHalf = 0.5;
constexpr double kHalfTurn = 180.0;
constexpr double kFullTurn = 360.0;
// QPainter takes the angles of an arc in sixteenths of a degree.
constexpr int kArcUnitsPerDegree = 16;
constexpr int kLabelGroundAlpha = 225;

// The middle of the pixel at a place.
QPointF middleOf(const QPointF &pt)
{
    // Whole coordinates name a pixel's top left corner, so pixel (10, 20) has its middle at (10.5,
    // 20.5). A smoothed line one pixel wide through there fills one row instead of smearing over
    // two.
    return pt + QPointF(kHalf, kHalf);
}

QPointF unitVector(const QPointF &ptFrom, const QPointF &ptTo)
{
    const double rLength = QtMeasureGeometry::length(ptFrom, ptTo);
    // Two equal points have no direction; pointing right avoids a division by zero and still gives
    // callers a vector of length 1.
    return rLength > 0.0 ? (ptTo - ptFrom) / rLength : QPointF(1.0, 0.0);
}

QRectF around(const QPointF &pt, double rHalf)
{
    return QRectF(pt.x() - rHalf, pt.y() - rHalf, 2 * rHalf, 2 * rHalf);
}

// The turn from one direction to another the short way, in (-180, 180].
double turn(double rFrom, double rTo)
{
    // fmod() keeps the sign and stays within a full turn, so one correction is enough: from 350 to
    // 10 gives -340, then 20.
    double rTurn = std::fmod(rTo - rFrom, kFullTurn);
    if (rTurn > kHalfTurn)
        rTurn -= kFullTurn;
    else if (rTurn <= -kHalfTurn)
        rTurn += kFullTurn;
    return rTurn;
}

} // namespace

const QColor QtMeasureDrawing::kLineColour = QColor(255, 0, 150);
const QColor QtMeasureDrawing::kLabelGround = QColor(24, 24, 28, kLabelGroundAlpha);
const QColor QtMeasureDrawing::kLabelText = QColor(255, 255, 255);

QtMeasureDrawing::QtMeasureDrawing(const QtMeasureUnit &unit, const QFont &font,
                                   const QSize &sizePicture)
    : m_unit(unit), m_font(font), m_fontTicks(font), m_sizePicture(sizePicture)
{
    // QFontInfo also gives pixels for a font sized in points. Fixing the size in pixels keeps the
    // text the same size whatever the resolution of the device painted on.
    const int nPixels = QFontInfo(font).pixelSize();
    m_font.setPixelSize(nPixels);
    // A 15 pixel font gives 12 pixel tick numbers. The lower bound matters because Qt refuses a
    // pixel size of 0.
    m_fontTicks.setPixelSize(std::max(1, int(std::lround(nPixels * kTickFontShare))));
}

void QtMeasureDrawing::draw(QPainter *pPainter, const QtMeasurement &measurement) const
{
    if (!measurement.isValid())
        return;
    // The shapes change pen, brush, font and smoothing; saving keeps that from reaching the caller
    // or the next measurement.
    pPainter->save();
    switch (measurement.tool()) {
    case MeasureTool::Spacing:
        drawSpacing(pPainter, measurement);
        break;
    case MeasureTool::Box:
        drawBox(pPainter, measurement);
        break;
    case MeasureTool::Line:
        drawLine(pPainter, measurement);
        break;
    case MeasureTool::Angle:
        drawAngle(pPainter, measurement);
        break;
    }
    drawLabel(pPainter, measurement);
    pPainter->restore();
}

// The space's two lines through the pixel, each with a bar across at both
// ends on the last pixels inside the space.
QVector<QRectF> QtMeasureDrawing::straightPieces(const QtMeasurement &measurement) const
{
    // The right and bottom of a QRectF are left + width and top + height, so the last pixel inside
    // starts one before them.
    const QRectF rect = measurement.rect();
    if (measurement.tool() == MeasureTool::Spacing) {
        const QPointF ptPixel = measurement.points().first();
        // Half of 7 rounded down is 3, so a bar covers the pixel's own row or column and three on
        // each side.
        const double rBarStart = -std::floor(kBar * kHalf);
        return {QRectF(rect.left(), ptPixel.y(), rect.width(), 1.0),
                QRectF(ptPixel.x(), rect.top(), 1.0, rect.height()),
                QRectF(rect.left(), ptPixel.y() + rBarStart, 1.0, kBar),
                QRectF(rect.right() - 1.0, ptPixel.y() + rBarStart, 1.0, kBar),
                QRectF(ptPixel.x() + rBarStart, rect.top(), kBar, 1.0),
                QRectF(ptPixel.x() + rBarStart, rect.bottom() - 1.0, kBar, 1.0)};
    }
    // A box's sides on its outermost pixels.
    return {QRectF(rect.left(), rect.top(), rect.width(), 1.0),
            QRectF(rect.left(), rect.bottom() - 1.0, rect.width(), 1.0),
            QRectF(rect.left(), rect.top(), 1.0, rect.height()),
            QRectF(rect.right() - 1.0, rect.top(), 1.0, rect.height())};
}

void QtMeasureDrawing::drawSpacing(QPainter *pPainter, const QtMeasurement &measurement) const
{
    // region() uses the same pieces, so the area reported follows what is filled here.
    for (const QRectF &rect : straightPieces(measurement))
        pPainter->fillRect(rect, kLineColour);
}

void QtMeasureDrawing::drawBox(QPainter *pPainter, const QtMeasurement &measurement) const
{
    const QRectF rect = measurement.rect();
    // Under a pixel wide or high, opposite sides would overlap or cross.
    if (rect.width() < 1.0 || rect.height() < 1.0)
        return;
    for (const QRectF &rectPiece : straightPieces(measurement))
        pPainter->fillRect(rectPiece, kLineColour);
}

// The line from pixel middle to pixel middle, a bar across each end and
// the ticks on its right-hand side (below a line drawn to the right).
void QtMeasureDrawing::drawLine(QPainter *pPainter, const QtMeasurement &measurement) const
{
    const QPointF ptFrom = middleOf(measurement.points().at(0));
    const QPointF ptTo = middleOf(measurement.points().at(1));
    pPainter->setRenderHint(QPainter::Antialiasing);
    pPainter->setPen(QPen(kLineColour, 1.0));
    pPainter->drawLine(ptFrom, ptTo);
    const QPointF ptUnit = unitVector(ptFrom, ptTo);
    // The direction turned by a quarter and scaled to half a bar: a line to the right has (1, 0),
    // which gives (0, 3.5), so each bar reaches 3.5 pixels to both sides.
    const QPointF ptAcross(-ptUnit.y() * kBar * kHalf, ptUnit.x() * kBar * kHalf);
    pPainter->drawLine(ptFrom - ptAcross, ptFrom + ptAcross);
    pPainter->drawLine(ptTo - ptAcross, ptTo + ptAcross);
    drawTicks(pPainter, ptFrom, ptTo);
}

void QtMeasureDrawing::drawTicks(QPainter *pPainter, const QPointF &ptFrom,
                                 const QPointF &ptTo) const
{
    const double rLength = QtMeasureGeometry::length(ptFrom, ptTo);
    const double rSpacing = m_unit.tickSpacing();
    const QVector<double> vTicks = m_unit.ticks();
    // Also protects what follows: a spacing of 0 would never end the loop, and an empty cycle
    // would divide by zero.
    if (rSpacing <= 0.0 || vTicks.isEmpty())
        return;
    const QPointF ptUnit = unitVector(ptFrom, ptTo);
    const QPointF ptAcross(-ptUnit.y(), ptUnit.x());
    const int nCycle = vTicks.size();
    // vTicks holds the tick lengths of one cycle. With 10 ticks spaced 2 pixels apart only every
    // tenth is drawn, 20 pixels from the next.
    const int nStep = rSpacing < kSmallestTickSpacing ? nCycle : 1;
    const QFontMetricsF metrics(m_fontTicks);
    const double rLabelled = rSpacing * nCycle;
    pPainter->setFont(m_fontTicks);
    // Starts after the first point, where the end bar already stands. Each place is computed from
    // i rather than summed up, so rounding errors don't build up along the line.
    for (int i = nStep; i * rSpacing <= rLength; i += nStep) {
        const QPointF pt = ptFrom + ptUnit * (i * rSpacing);
        const double rTick = vTicks.at(i % nCycle) * kTickScale;
        pPainter->setPen(QPen(kLineColour, 1.0));
        pPainter->drawLine(pt, pt + ptAcross * rTick);
        // Only the tick that begins a cycle is numbered: with 10 ticks to a cycle, i = 20 asks for
        // number 2.
        if (i % nCycle != 0)
            continue;
        const QString strNumber = m_unit.tickNumber(i / nCycle);
        const QSizeF sizeText(metrics.horizontalAdvance(strNumber), metrics.height());
        // A number that would run into the next is left out: 18 pixels of text plus two gaps of 2
        // make 22, too much where numbered ticks are 20 apart.
        if (sizeText.width() + 2 * kTickNumberGap > rLabelled)
            continue;
        // Only the centre follows the line's direction; the text itself stays upright.
        const QPointF ptCentre =
            pt + ptAcross * (rTick + kTickNumberGap + sizeText.height() * kHalf);
        const QRectF rectText(ptCentre - QPointF(sizeText.width(), sizeText.height()) * kHalf,
                              sizeText);
        pPainter->fillRect(rectText, kLabelGround);
        pPainter->setPen(kLabelText);
        pPainter->drawText(rectText, Qt::AlignCenter, strNumber);
    }
}

// Needs all three points, so callers check isComplete() first. A shorter arm of 50 pixels gives a
// radius of 20; one of 200 would give 80 and is cut to 40; one of 10 would give 4 and is raised to
// 8.
double QtMeasureDrawing::arcRadius(const QtMeasurement &measurement) const
{
    const QVector<QPointF> &vPoints = measurement.points();
    const double rShorter = std::min(QtMeasureGeometry::length(vPoints.at(0), vPoints.at(1)),
                                     QtMeasureGeometry::length(vPoints.at(0), vPoints.at(2)));
    return std::max(kSmallestArc, std::min(kArcRadius, rShorter * kArcShare));
}

// The arms drawn so far, the arc between them once both are there, and a
// handle on every point.
void QtMeasureDrawing::drawAngle(QPainter *pPainter, const QtMeasurement &measurement) const
{
    const QVector<QPointF> &vPoints = measurement.points();
    const QPointF ptVertex = middleOf(vPoints.first());
    pPainter->setRenderHint(QPainter::Antialiasing);
    pPainter->setPen(QPen(kLineColour, 1.0));
    for (int i = 1; i < vPoints.size(); ++i)
        pPainter->drawLine(ptVertex, middleOf(vPoints.at(i)));
    if (measurement.isComplete()) {
        const double rStart = QtMeasureGeometry::direction(vPoints.at(0), vPoints.at(1));
        const double rSpan =
            turn(rStart, QtMeasureGeometry::direction(vPoints.at(0), vPoints.at(2)));
        // drawArc() counts counter-clockwise from three o'clock, and a negative span runs
        // clockwise. The start is passed on unchanged, so direction() has to measure the same way.
        pPainter->drawArc(around(ptVertex, arcRadius(measurement)),
                          int(std::lround(rStart * kArcUnitsPerDegree)),
                          int(std::lround(rSpan * kArcUnitsPerDegree)));
    }
    // Without smoothing the handles keep sharp edges on whole pixels.
    pPainter->setRenderHint(QPainter::Antialiasing, false);
    for (const QPointF &pt : vPoints)
        drawHandle(pPainter, pt);
}

// A small square around the point's pixel, white inside.
void QtMeasureDrawing::drawHandle(QPainter *pPainter, const QPointF &pt) const
{
    // For the point (10, 10) this spans 8.5 to 12.5, and the inset below makes it 9 to 12, so the
    // outline lies on whole coordinates.
    const QRectF rect = around(middleOf(pt), kHandle * kHalf);
    // A pen of width 0 is drawn one pixel wide under any scaling of the painter.
    pPainter->setPen(QPen(kLineColour, 0.0));
    pPainter->setBrush(Qt::white);
    pPainter->drawRect(rect.adjusted(kHalf, kHalf, -kHalf, -kHalf));
}

QSizeF QtMeasureDrawing::labelSize(const QStringList &listLines) const
{
    const QFontMetricsF metrics(m_font);
    double rWidth = 0.0;
    for (const QString &strLine : listLines)
        rWidth = std::max(rWidth, metrics.horizontalAdvance(strLine));
    // Rounded up so that no line is cut off and inside() can place the label on whole pixels.
    return QSizeF(std::ceil(rWidth) + 2 * kLabelPadding,
                  std::ceil(metrics.lineSpacing() * listLines.size()) + 2 * kLabelPadding);
}

// Below and right of a place, or on the other side where the picture ends
// there, and inside the picture.
QRectF QtMeasureDrawing::placedLabel(const QPointF &ptAnchor, const QSizeF &size) const
{
    QRectF rect(ptAnchor + QPointF(kLabelGap, kLabelGap), size);
    // The two directions are decided separately. With an anchor at x = 790 in a picture 800 wide,
    // a label 60 wide would end at 862, so its right edge moves to 778.
    if (rect.right() > m_sizePicture.width())
        rect.moveRight(ptAnchor.x() - kLabelGap);
    if (rect.bottom() > m_sizePicture.height())
        rect.moveBottom(ptAnchor.y() - kLabelGap);
    return inside(rect);
}

// Moved inside the picture, on whole pixels.
QRectF QtMeasureDrawing::inside(QRectF rect) const
{
    // The inner max() keeps the upper limit from falling below 0, which std::clamp does not allow.
    // A label wider than the picture therefore starts at its left edge.
    rect.moveLeft(
        std::clamp(rect.left(), 0.0, std::max(0.0, m_sizePicture.width() - rect.width())));
    rect.moveTop(
        std::clamp(rect.top(), 0.0, std::max(0.0, m_sizePicture.height() - rect.height())));
    return QRectF(rect.topLeft().toPoint(), rect.size());
}

// A spacing's label beside its pixel, a line's beside its end, a box's below
// it (above it where the picture ends, inside it where neither has room),
// an angle's beyond its vertex, away from its arms.
QRectF QtMeasureDrawing::labelRect(const QtMeasurement &measurement) const
{
    const QStringList listLines = measurement.labelLines(m_unit);
    // No text gives a null rectangle, which drawLabel() and region() both skip.
    if (listLines.isEmpty())
        return QRectF();
    const QSizeF size = labelSize(listLines);
    const QVector<QPointF> &vPoints = measurement.points();
    switch (measurement.tool()) {
    case MeasureTool::Spacing:
        return placedLabel(vPoints.first(), size);
    case MeasureTool::Line:
        return placedLabel(vPoints.last(), size);
    case MeasureTool::Box: {
        const QRectF rectBox = measurement.rect();
        QRectF rect(
            QPointF(rectBox.center().x() - size.width() * kHalf, rectBox.bottom() + kLabelPadding),
            size);
        // In a picture 600 high, a label 30 high under a box from 10 to 595 would end at 629.
        // Above the box it would start at -24, so it ends up inside, with its bottom at 583.
        if (rect.bottom() > m_sizePicture.height())
            rect.moveBottom(rectBox.top() - kLabelPadding);
        if (rect.top() < 0.0)
            rect.moveBottom(rectBox.bottom() - kLabelGap);
        return inside(rect);
    }
    case MeasureTool::Angle: {
        // Unit vectors count both arms equally, so the sum points midway between them however long
        // each is. This reads the third point and so relies on labelLines() being empty until
        // there is one.
        const QPointF ptBisector =
            unitVector(vPoints.at(0), vPoints.at(1)) + unitVector(vPoints.at(0), vPoints.at(2));
        // Arms in exactly opposite directions cancel out; the label then goes straight down.
        const QPointF ptAway =
            ptBisector.isNull() ? QPointF(0.0, 1.0) : -unitVector(QPointF(), ptBisector);
        // Half the label's longer side keeps it clear of the vertex in every direction: 80 x 30
        // puts the centre 12 + 40 = 52 pixels away.
        const double rDistance = kLabelGap + std::max(size.width(), size.height()) * kHalf;
        const QPointF ptCentre = vPoints.at(0) + ptAway * rDistance;
        return inside(QRectF(ptCentre - QPointF(size.width(), size.height()) * kHalf, size));
    }
    }
    return QRectF();
}

void QtMeasureDrawing::drawLabel(QPainter *pPainter, const QtMeasurement &measurement) const
{
    const QRectF rect = labelRect(measurement);
    if (rect.isEmpty())
        return;
    // Set again because the angle's handles switch smoothing off; the rounded corners need it.
    pPainter->setRenderHint(QPainter::Antialiasing);
    pPainter->setPen(Qt::NoPen);
    pPainter->setBrush(kLabelGround);
    pPainter->drawRoundedRect(rect, kLabelRounding, kLabelRounding);
    pPainter->setFont(m_font);
    pPainter->setPen(kLabelText);
    const QFontMetricsF metrics(m_font);
    // drawText() with a point takes the baseline, not the top of the text, hence the ascent.
    double rBaseline = rect.top() + kLabelPadding + metrics.ascent();
    for (const QString &strLine : measurement.labelLines(m_unit)) {
        pPainter->drawText(QPointF(rect.left() + kLabelPadding, rBaseline), strLine);
        rBaseline += metrics.lineSpacing();
    }
}

QRegion QtMeasureDrawing::region(const QtMeasurement &measurement) const
{
    if (!measurement.isValid())
        return QRegion();
    QRegion region;
    // Widens each part by the margin and then outwards to whole pixels. Null rectangles are
    // skipped, since the margin would turn them into a real area.
    const auto add = [&region](const QRectF &rect) {
        if (rect.isNull())
            return;
        region += rect.adjusted(-kRegionMargin, -kRegionMargin, kRegionMargin, kRegionMargin)
                      .toAlignedRect();
    };
    const QVector<QPointF> &vPoints = measurement.points();
    switch (measurement.tool()) {
    case MeasureTool::Spacing:
    case MeasureTool::Box:
        for (const QRectF &rect : straightPieces(measurement))
            add(rect);
        break;
    case MeasureTool::Line: {
        // The ticks and their numbers reach beside the line.
        double rLongest = kBar;
        for (double rTick : m_unit.ticks())
            rLongest = std::max(rLongest, rTick * kTickScale);
        // Longest tick or bar, the gap and the height of a number. It is added on all four sides
        // because the side the ticks stand on turns with the line.
        const double rReach = rLongest + kTickNumberGap + QFontMetricsF(m_fontTicks).height();
        add(QRectF(vPoints.at(0), vPoints.at(1))
                .normalized()
                .adjusted(-rReach, -rReach, rReach, rReach));
        break;
    }
    case MeasureTool::Angle: {
        // Normalized because an arm may run left or up, which would give a negative width or
        // height.
        for (int i = 1; i < vPoints.size(); ++i)
            add(QRectF(vPoints.first(), vPoints.at(i)).normalized());
        // Twice the handle's half width, which leaves room for its outline.
        for (const QPointF &pt : vPoints)
            add(around(pt, kHandle));
        if (measurement.isComplete())
            add(around(vPoints.first(), arcRadius(measurement)));
        break;
    }
    }
    add(labelRect(measurement));
    return region;
}

QImage QtMeasureDrawing::render(const QImage &picture,
                                const QVector<QtMeasurement> &vMeasurements) const
{
    // The given picture stays as it is: should the conversion share its pixels, QImage copies them
    // once painting begins.
    QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    // Later measurements cover earlier ones where they overlap.
    for (const QtMeasurement &measurement : vMeasurements)
        draw(&painter, measurement);
    // The painter has to let go of the image before it is handed to the caller.
    painter.end();
    return image;
}
