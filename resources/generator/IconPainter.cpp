/*
 * Paints every picture from vector shapes with QPainter. Each public function makes a transparent
 * image, opens an antialiased painter on it, calls the shared drawing helpers and returns the
 * image. The helpers set their own pen and brush and leave them set, so a caller sets its own
 * again before drawing directly. Those that move, scale or turn the coordinates restore the
 * painter afterwards. Nothing is kept between calls except the constants, so the pictures can be
 * drawn in any order, but within one picture later shapes cover earlier ones.
 */
#include "IconPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

const QColor kBackground1(0xff, 0xff, 0x00);
const QColor kBackground2(0xff, 0xff, 0x7f);
const QColor kOutline(0x6b, 0x6b, 0x00);
const QColor kTick(0x00, 0x00, 0x00);
const QColor kIndicator(0xe0, 0x10, 0x10);
const QColor kArrow(0x1e, 0x64, 0xc8);
const QColor kLetter(0x20, 0x20, 0x20);
const QColor kCard(0x1e, 0x64, 0xc8);
const QColor kCardStripe(0xd8, 0xe6, 0xf8);
const QColor kSheet(0xff, 0xff, 0xff);
const QColor kSheetOutline(0x60, 0x60, 0x60);
const QColor kToolkitGreen(0x41, 0xcd, 0x52);
const QColor kToolkitLetters(0xff, 0xff, 0xff);

constexpr qreal kHalfPixel = 0.5;
constexpr qreal kCornerShare = 0.12;
constexpr int kTicksPerLong = 10;
constexpr int kTicksPerMedium = 5;
// Tick lengths as shares of the ruler's height. Ticks grow from both long edges, so a share must
// stay below 0.5: two long ticks take 0.84 and leave 0.16 free in the middle.
constexpr qreal kLongTick = 0.42;
constexpr qreal kMediumTick = 0.30;
constexpr qreal kShortTick = 0.17;

constexpr int kTrayWidth = 130;
constexpr int kTrayHeight = 64;
constexpr int kRulerIconWidth = 106;
constexpr int kRulerIconHeight = 28;
constexpr int kMenuIconSize = 64;
constexpr int kLogoSize = 600;
constexpr int kDesktopIconSize = 128;

// Distances between ticks in the painter's units, which are pixels unless the painter is scaled,
// as it is for the tilted ruler.
constexpr qreal kSmallTickStep = 4;
constexpr qreal kTinyTickStep = 3;
constexpr qreal kDesktopTickStep = 5;
// The ruler across the lower part of a menu icon, and the marks that reach
// down to it.
constexpr qreal kMenuMargin = 4 + kHalfPixel;
constexpr qreal kMenuRulerTop = 40;
constexpr qreal kMenuRulerThickness = 18;
constexpr qreal kMarkWidth = 3;

constexpr int kGearTeeth = 8;
constexpr qreal kFullTurn = 360;

} // namespace

// The fill is needed because a new QImage holds uninitialised pixels, and whatever is not painted
// over has to stay transparent.
QImage IconPainter::blankImage(int nWidth, int nHeight)
{
    QImage image(nWidth, nHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The body goes first, since its filled gradient would cover the ticks.
void IconPainter::drawRuler(QPainter &painter, const QRectF &rect, qreal rTickStep)
{
    drawRulerBody(painter, rect);
    drawRulerTicks(painter, rect, rTickStep);
}

// The gradient runs from the top edge to the bottom one. The corner radius follows the shorter
// side: a body of 129 x 47 gets 47 * 0.12 = 5.64. The outline is centred on rect, so rect has to
// lie on half pixels for a crisp border.
void IconPainter::drawRulerBody(QPainter &painter, const QRectF &rect)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, kBackground1);
    gradient.setColorAt(1, kBackground2);
    const qreal rRadius = qMin(rect.width(), rect.height()) * kCornerShare;
    painter.setPen(QPen(kOutline, 1));
    painter.setBrush(gradient);
    painter.drawRoundedRect(rect, rRadius, rRadius);
}

// Needs a positive rTickStep: with zero the position would not advance and the loop would not end.
// The ticks start on rect's edges, over the outline drawn before.
void IconPainter::drawRulerTicks(QPainter &painter, const QRectF &rect, qreal rTickStep)
{
    painter.setPen(QPen(kTick, 1, Qt::SolidLine, Qt::FlatCap));
    // Starting at 1 and stopping half a step before the right end keeps ticks off the short sides
    // of the outline. For a rect from 0.5 to 105.5 and a step of 3, the limit is 104, so the last
    // tick is number 34 at 102.5.
    for (int i = 1; rect.left() + i * rTickStep < rect.right() - rTickStep / 2; ++i) {
        const qreal rX = rect.left() + i * rTickStep;
        // Tens are tested first because they are multiples of five too: tick 10 is long, ticks 5
        // and 15 are medium, tick 7 is short.
        const qreal rShare = i % kTicksPerLong == 0
                                 ? kLongTick
                                 : (i % kTicksPerMedium == 0 ? kMediumTick : kShortTick);
        const qreal rLength = rect.height() * rShare;
        painter.drawLine(QPointF(rX, rect.top()), QPointF(rX, rect.top() + rLength));
        painter.drawLine(QPointF(rX, rect.bottom() - rLength), QPointF(rX, rect.bottom()));
    }
}

// rX is a coordinate of the painter, not an offset into rect. The pen is two wide, so a whole
// number gives a crisp line: 67 fills columns 66 and 67. The flat caps end the line exactly on
// rect's edges.
void IconPainter::drawIndicator(QPainter &painter, const QRectF &rect, qreal rX)
{
    constexpr qreal kWidth = 2;
    painter.setPen(QPen(kIndicator, kWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(rX, rect.top()), QPointF(rX, rect.bottom()));
}

// Angles are in degrees, counter-clockwise from three o'clock, as QPainterPath counts them. The
// arc runs from 12 to 70 degrees, a sweep of 58, and the head continues beyond its end.
void IconPainter::drawTurnArrow(QPainter &painter, const QPointF &ptCentre, qreal rRadius)
{
    constexpr qreal kStartDegrees = 12;
    constexpr qreal kEndDegrees = 70;
    constexpr qreal kPenWidth = 4;
    constexpr qreal kHeadLength = 12;
    constexpr qreal kHeadHalfWidth = 7;

    const QRectF circle(ptCentre.x() - rRadius, ptCentre.y() - rRadius, 2 * rRadius, 2 * rRadius);
    QPainterPath arc;
    // Without this move the path would begin at (0, 0), and arcTo would first draw a line from
    // there to the arc.
    arc.arcMoveTo(circle, kStartDegrees);
    arc.arcTo(circle, kStartDegrees, kEndDegrees - kStartDegrees);
    painter.setPen(QPen(kArrow, kPenWidth, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arc);

    // The head sits on the arc's end and points along it, counter-clockwise.
    const qreal rAngle = qDegreesToRadians(kEndDegrees);
    const QPointF ptEnd = arc.currentPosition();
    // With y growing downwards, the point at angle a is (cos a, -sin a) from the centre, so the
    // counter-clockwise tangent is (-sin a, -cos a). At 70 degrees that is about (-0.94, -0.34),
    // up and to the left.
    const QPointF ptAlong(-qSin(rAngle), -qCos(rAngle));
    // The radius direction, at right angles to ptAlong and also of length 1, so the head's
    // constants are plain pixel lengths.
    const QPointF ptAcross(qCos(rAngle), -qSin(rAngle));
    // The tip lies 12 pixels ahead of the arc's end and the base is 14 pixels wide, centred on
    // that end, which hides the line's round cap.
    const QPointF head[] = {ptEnd + ptAlong * kHeadLength, ptEnd + ptAcross * kHeadHalfWidth,
                            ptEnd - ptAcross * kHeadHalfWidth};
    painter.setPen(Qt::NoPen);
    painter.setBrush(kArrow);
    painter.drawPolygon(head, 3);
}

// A sheet of paper with a folded corner.
void IconPainter::drawSheet(QPainter &painter, const QRectF &rect)
{
    constexpr qreal kFoldShare = 0.25;
    const qreal rFold = rect.width() * kFoldShare;
    // Clockwise from the top left; the top right corner is replaced by a slanting edge. A sheet 34
    // wide loses 8.5 pixels in both directions there.
    const QPointF corners[] = {rect.topLeft(), QPointF(rect.right() - rFold, rect.top()),
                               QPointF(rect.right(), rect.top() + rFold), rect.bottomRight(),
                               rect.bottomLeft()};
    // The pen is two wide and centred on the edges, so the sheet reaches one pixel beyond rect.
    // The mitred joins keep its corners sharp.
    painter.setPen(QPen(kSheetOutline, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(kSheet);
    painter.drawPolygon(corners, 5);
}

// The stripe has square ends and spans the full width, so it must start below the rounded corners.
// At a height of 28 it starts 6.16 down, past the radius of 3; a card lower than about 13.6 would
// show the stripe's ends outside the rounding.
void IconPainter::drawCard(QPainter &painter, const QRectF &rect)
{
    constexpr qreal kCornerRadius = 3;
    constexpr qreal kStripeTop = 0.22;
    constexpr qreal kStripeHeight = 0.22;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kCard);
    painter.drawRoundedRect(rect, kCornerRadius, kCornerRadius);
    painter.setBrush(kCardStripe);
    painter.drawRect(QRectF(rect.left(), rect.top() + rect.height() * kStripeTop, rect.width(),
                            rect.height() * kStripeHeight));
}

// The gear is built as a single path around the origin and moved to ptCentre when painted. Uniting
// the parts gives one outline around the whole shape, without lines where teeth meet the disc.
void IconPainter::drawGear(QPainter &painter, const QPointF &ptCentre, qreal rRadius)
{
    constexpr qreal kBodyShare = 0.72;
    constexpr qreal kToothWidthShare = 0.32;
    constexpr qreal kHoleShare = 0.30;
    constexpr qreal kOutlineWidth = 2;

    QPainterPath body;
    body.addEllipse(QPointF(0, 0), rRadius * kBodyShare, rRadius * kBodyShare);
    QPainterPath tooth;
    const qreal rToothWidth = rRadius * kToothWidthShare;
    // The tooth starts at the centre rather than at the disc's rim, so it overlaps the disc and
    // the union leaves no gap.
    tooth.addRect(QRectF(-rToothWidth / 2, -rRadius, rToothWidth, rRadius));
    // Each tooth is the upright one turned by a further 45 degrees. kFullTurn is a qreal, so a
    // tooth count that does not divide 360 still spaces them evenly.
    for (int i = 0; i < kGearTeeth; ++i)
        body = body.united(QTransform().rotate(i * kFullTurn / kGearTeeth).map(tooth));
    // Cut out after the teeth are joined, because they reach the centre and would fill the hole
    // again. The hole is left out of the path, so what lies behind the gear shows through.
    QPainterPath hole;
    hole.addEllipse(QPointF(0, 0), rRadius * kHoleShare, rRadius * kHoleShare);
    body = body.subtracted(hole);

    // Given around the origin like the path, so the translation below moves both together.
    QLinearGradient gradient(0, -rRadius, 0, rRadius);
    gradient.setColorAt(0, kBackground1);
    gradient.setColorAt(1, kBackground2);
    // Undoes the translation for the caller, along with the pen and brush.
    painter.save();
    painter.translate(ptCentre);
    painter.setPen(QPen(kOutline, kOutlineWidth));
    painter.setBrush(gradient);
    painter.drawPath(body);
    painter.restore();
}

// rect bounds the centre lines of the strokes, not the ink. The mitred apex rises above it: for a
// rect of 44 x 34 the point stands about 7.4 pixels over the top edge, so the caller must leave
// room there.
void IconPainter::drawLetterA(QPainter &painter, const QRectF &rect)
{
    constexpr qreal kStroke = 8;
    constexpr qreal kBarHeight = 0.62;
    constexpr qreal kBarInset = 0.22;

    QPainterPath legs;
    legs.moveTo(rect.left(), rect.bottom());
    legs.lineTo(rect.center().x(), rect.top());
    legs.lineTo(rect.right(), rect.bottom());
    // At 0.62 of the height a leg's centre line is 0.19 of the width in from the side. An inset of
    // 0.22 therefore ends the bar inside the thick strokes of the legs, where its flat ends do not
    // show.
    const qreal rBarY = rect.top() + rect.height() * kBarHeight;
    const qreal rInset = rect.width() * kBarInset;
    painter.setPen(QPen(kLetter, kStroke, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(legs);
    painter.drawLine(QPointF(rect.left() + rInset, rBarY), QPointF(rect.right() - rInset, rBarY));
}

void IconPainter::drawToolkitShape(QPainter &painter, const QRectF &rect)
{
    constexpr qreal kCutShare = 0.2;
    // The same length is cut along both axes, so the top left and bottom right corners are slanted
    // at 45 degrees. A rect 440 high gives cuts of 88.
    const qreal rCut = rect.height() * kCutShare;
    const QPointF corners[] = {
        QPointF(rect.left() + rCut, rect.top()),     QPointF(rect.right(), rect.top()),
        QPointF(rect.right(), rect.bottom() - rCut), QPointF(rect.right() - rCut, rect.bottom()),
        QPointF(rect.left(), rect.bottom()),         QPointF(rect.left(), rect.top() + rCut)};
    painter.setPen(Qt::NoPen);
    painter.setBrush(kToolkitGreen);
    painter.drawPolygon(corners, 6);
}

// A rounded "Q" with its tail and a "t" with a curved foot, drawn as strokes
// in a box of 600 x 600 units.
void IconPainter::drawToolkitLetters(QPainter &painter, const QRectF &rect)
{
    constexpr qreal kUnits = 600;
    constexpr qreal kStroke = 46;
    constexpr qreal kRoundness = 80;

    // The scale also applies to the pen, so the strokes keep their proportion to the letters at
    // any size. A rect that is not square would stretch them unevenly. Restoring returns the
    // caller's coordinates.
    painter.save();
    painter.translate(rect.topLeft());
    painter.scale(rect.width() / kUnits, rect.height() / kUnits);
    painter.setPen(QPen(kToolkitLetters, kStroke, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);

    painter.drawRoundedRect(QRectF(112, 168, 206, 264), kRoundness, kRoundness);
    painter.drawLine(QPointF(250, 380), QPointF(330, 470));

    QPainterPath stem;
    stem.moveTo(420, 180);
    stem.lineTo(420, 370);
    // The control point is the corner where stem and foot would meet, so the curve leaves the stem
    // vertically and enters the foot horizontally, without a kink.
    stem.quadTo(420, 432, 482, 432);
    stem.lineTo(496, 432);
    painter.drawPath(stem);
    painter.drawLine(QPointF(368, 262), QPointF(490, 262));
    painter.restore();
}

QImage IconPainter::trayIcon()
{
    QImage image = blankImage(kTrayWidth, kTrayHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Reaches from 0.5 to 129.5 across and from 8.5 to 55.5 down. The outline so fills columns 0
    // to 129 and rows 8 to 55, leaving eight transparent rows above and below.
    const QRectF rect(kHalfPixel, 8 + kHalfPixel, kTrayWidth - 1, kTrayHeight - 17);
    drawRuler(painter, rect, kSmallTickStep);
    drawIndicator(painter, rect, 67);
    return image;
}

QImage IconPainter::rulerIcon()
{
    QImage image = blankImage(kRulerIconWidth, kRulerIconHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by half a pixel on each side, so the outline fills the image's outermost rows and
    // columns.
    drawRuler(painter, QRectF(kHalfPixel, kHalfPixel, kRulerIconWidth - 1, kRulerIconHeight - 1),
              kTinyTickStep);
    return image;
}

QImage IconPainter::orientationIcon()
{
    constexpr qreal kThickness = 16;
    constexpr qreal kMargin = 2 + kHalfPixel;
    constexpr qreal kLength = kMenuIconSize - 2 * kMargin;
    constexpr qreal kArrowRadius = 34;

    QImage image = blankImage(kMenuIconSize, kMenuIconSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Stands on the lower margin: 64 - 2.5 - 16 puts its top at 45.5 and its bottom at 61.5, still
    // on half pixels.
    const QRectF horizontal(kMargin, kMenuIconSize - kMargin - kThickness, kLength, kThickness);
    drawRuler(painter, horizontal, kTinyTickStep);

    // The vertical ruler: the same drawing turned a quarter clockwise.
    painter.save();
    // The turn sends the ruler's own y axis to the left, so the origin is put at the right edge of
    // the upright ruler. It then covers 2.5 to 18.5 across and 2.5 to 61.5 down, lying over the
    // horizontal one where they cross.
    painter.translate(kMargin + kThickness, kMargin);
    painter.rotate(90);
    drawRuler(painter, QRectF(0, 0, kLength, kThickness), kTinyTickStep);
    painter.restore();

    // Centred on the inner corner of the two rulers, (18.5, 45.5). With a radius of 34 the arrow's
    // tip comes to about (18.9, 9.4), just right of the upright ruler; a longer head or a wider
    // sweep would run into it.
    drawTurnArrow(painter, QPointF(kMargin + kThickness, horizontal.top()), kArrowRadius);
    return image;
}

QImage IconPainter::settingsIcon()
{
    // Half the gear's outline adds one pixel, so it reaches 30 of the 32 pixels from the centre to
    // the edge.
    constexpr qreal kRadius = 29;
    QImage image = blankImage(kMenuIconSize, kMenuIconSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawGear(painter, QPointF(kMenuIconSize / 2.0, kMenuIconSize / 2.0), kRadius);
    return image;
}

// Two sheets, the front one carrying a piece of ruler with its indicator:
// the reading copied.
QImage IconPainter::copyIcon()
{
    QImage image = blankImage(kMenuIconSize, kMenuIconSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The rear sheet is painted first so that the front one overlaps it, and the ruler last so
    // that it lies across both.
    drawSheet(painter, QRectF(5, 3, 34, 42));
    drawSheet(painter, QRectF(21, 17, 38, 44));
    const QRectF rect(14 + kHalfPixel, 31 + kHalfPixel, 48, 16);
    drawRuler(painter, rect, kTinyTickStep);
    drawIndicator(painter, rect, rect.left() + 30);
    return image;
}

// A bank card laid on a ruler, its ends marked across the ruler: a real
// object measured against the scale.
QImage IconPainter::calibrateIcon()
{
    constexpr qreal kCardTop = 8;
    constexpr qreal kCardHeight = 28;

    QImage image = blankImage(kMenuIconSize, kMenuIconSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawMenuIconRuler(painter);
    // From 8.5 to 55.5 across, while the ruler spans 2.5 to 61.5, so the ruler shows six pixels
    // beyond each end of the card.
    const QRectF card(kMenuMargin + 4, kCardTop, kMenuIconSize - 2 * kMenuMargin - 8, kCardHeight);
    drawCard(painter, card);
    // Drawn last, over both card and ruler. Three pixels wide on a half pixel fills whole columns:
    // the mark at 8.5 covers 7, 8 and 9.
    painter.setPen(QPen(kIndicator, kMarkWidth, Qt::SolidLine, Qt::FlatCap));
    for (qreal rX : {card.left(), card.right()})
        painter.drawLine(QPointF(rX, card.top()), QPointF(rX, kMenuRulerTop + kMenuRulerThickness));
    return image;
}

// A map's scale bar, its segments dark and light in turn, above a ruler,
// the ends of a segment marked across both: a span read in the map's units.
QImage IconPainter::scaleIcon()
{
    constexpr qreal kBarTop = 12 + kHalfPixel;
    constexpr qreal kBarHeight = 10;
    constexpr qreal kMarkAbove = 6;
    constexpr int kSegments = 4;
    constexpr qreal kOutlineWidth = 1.5;

    QImage image = blankImage(kMenuIconSize, kMenuIconSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawMenuIconRuler(painter);
    // 55 / 4 = 13.75, so the four segments fill the width from 4.5 to 59.5 exactly.
    const qreal rSegment = (kMenuIconSize - 2 * kMenuMargin) / kSegments;
    painter.setPen(QPen(kTick, kOutlineWidth));
    for (int i = 0; i < kSegments; ++i) {
        painter.setBrush(i % 2 == 0 ? kTick : kSheet);
        painter.drawRect(QRectF(kMenuMargin + i * rSegment, kBarTop, rSegment, kBarHeight));
    }
    painter.setPen(QPen(kIndicator, kMarkWidth, Qt::SolidLine, Qt::FlatCap));
    // Both ends of the first segment, at 4.5 and 18.25. The marks start six pixels above the bar
    // and run down over the ruler.
    for (qreal rX : {kMenuMargin, kMenuMargin + rSegment})
        painter.drawLine(QPointF(rX, kBarTop - kMarkAbove),
                         QPointF(rX, kMenuRulerTop + kMenuRulerThickness));
    return image;
}

// Two pixels wider than the menu margin on each side: from 2.5 to 61.5 across and from 40.5 to
// 58.5 down.
void IconPainter::drawMenuIconRuler(QPainter &painter)
{
    drawRuler(painter,
              QRectF(kMenuMargin - 2, kMenuRulerTop + kHalfPixel,
                     kMenuIconSize - 2 * kMenuMargin + 4, kMenuRulerThickness),
              kTinyTickStep);
}

QImage IconPainter::fontIcon()
{
    QImage image = blankImage(kMenuIconSize, kMenuIconSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawLetterA(painter, QRectF(10, 12, 44, 34));
    // Only the body, without ticks, as a bar under the letter. It starts at 51.5, clear of the
    // legs' stroke ends, which reach about two pixels below 46.
    drawRulerBody(painter, QRectF(4 + kHalfPixel, 51 + kHalfPixel, 55, 10));
    return image;
}

QImage IconPainter::toolkitLogo()
{
    constexpr qreal kShapeTop = 80;
    QImage image = blankImage(kLogoSize, kLogoSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shape has to come before the letters, which are white strokes on top of it. The letters
    // get the full 600 x 600 square, so their units are pixels here.
    drawToolkitShape(painter, QRectF(20, kShapeTop, kLogoSize - 40, kLogoSize - 2 * kShapeTop));
    drawToolkitLetters(painter, QRectF(0, 0, kLogoSize, kLogoSize));
    return image;
}

// Laid out for a square of 128 units and scaled from there, pens and tick steps included: at 256
// the outline is two pixels wide. Turned by 40 degrees, the rounded corners and outline reach
// about 63.9 of the 64 units to each side, so a longer or thicker ruler would be clipped.
void IconPainter::drawTiltedRuler(QPainter &painter, qreal rSize)
{
    constexpr qreal kLength = 140;
    constexpr qreal kThickness = 36;
    constexpr qreal kTilt = -40;
    constexpr qreal kIndicatorShare = 0.6;

    painter.save();
    // The calls take effect on the shapes in reverse: they are turned about the origin, then
    // scaled, then moved to the middle. Translating last would shift along the tilted axes
    // instead.
    painter.translate(rSize / 2, rSize / 2);
    painter.scale(rSize / kDesktopIconSize, rSize / kDesktopIconSize);
    painter.rotate(kTilt);
    const QRectF rect(-kLength / 2, -kThickness / 2, kLength, kThickness);
    drawRuler(painter, rect, kDesktopTickStep);
    drawIndicator(painter, rect, rect.left() + kLength * kIndicatorShare);
    painter.restore();
}

QImage IconPainter::desktopIcon()
{
    QImage image = blankImage(kDesktopIconSize, kDesktopIconSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawTiltedRuler(painter, kDesktopIconSize);
    return image;
}

// From 64 pixels on, the desktop icon's tilted ruler; below, where its ticks
// would run together, a straight ruler across the square with few, whole-pixel
// ticks and the indicator.
QImage IconPainter::squareIcon(int nSize)
{
    constexpr int kTiltedFrom = 64;
    constexpr qreal kThicknessShare = 0.62;
    constexpr int kTicksAcross = 6;
    constexpr qreal kIndicatorShare = 0.62;

    QImage image = blankImage(nSize, nSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (nSize >= kTiltedFrom) {
        drawTiltedRuler(painter, nSize);
        return image;
    }
    // Rounded to whole pixels so that the edges below fall on half pixels: 16 gives 9.92 and so
    // 10, with the top at 3.5 and a rect of 15 x 9.
    const qreal rThickness = qRound(nSize * kThicknessShare);
    const QRectF rect(kHalfPixel, qRound((nSize - rThickness) / 2) + kHalfPixel, nSize - 1,
                      rThickness - 1);
    drawRulerBody(painter, rect);
    // Off only after the body, whose rounded corners need smoothing. Ticks and indicator would
    // otherwise be blurred at these sizes.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The cast keeps the fraction for rounding: 16 / 6 = 2.67 gives a step of 3, where integer
    // division would give 2. The lower bound of 2 keeps ticks apart and the step above zero in
    // tiny images.
    drawRulerTicks(painter, rect, qMax<qreal>(2, qRound(qreal(nSize) / kTicksAcross)));
    drawIndicator(painter, rect, qRound(nSize * kIndicatorShare));
    return image;
}
