#pragma once

#include <QImage>

class QPainter;
class QRectF;

// Draws the program's pictures: the ruler in its default yellow, the commands'
// menu icons, the font button's icon and the toolkit's logo. Every picture is
// built from shapes alone, so it comes out the same on any machine.
class IconPainter
{
public:
    static QImage trayIcon(); // 130 x 64
    // The square pictures beside it in the icon file, which the notification
    // area and Windows' Explorer pick: nSize x nSize.
    static QImage squareIcon(int nSize);
    static QImage rulerIcon();       // 106 x 28
    static QImage orientationIcon(); // 64 x 64
    static QImage settingsIcon();    // 64 x 64
    static QImage copyIcon();        // 64 x 64
    static QImage calibrateIcon();   // 64 x 64
    static QImage scaleIcon();       // 64 x 64
    static QImage fontIcon();        // 64 x 64
    static QImage toolkitLogo();     // 600 x 600
    static QImage desktopIcon();     // 128 x 128

private:
    static QImage blankImage(int nWidth, int nHeight);
    // A horizontal ruler filling rect: body, outline and ticks along both long
    // edges, one tick every rTickStep pixels.
    static void drawRuler(QPainter &painter, const QRectF &rect, qreal rTickStep);
    static void drawRulerBody(QPainter &painter, const QRectF &rect);
    // The ruler across the lower part of a menu icon, below what is measured.
    static void drawMenuIconRuler(QPainter &painter);
    static void drawRulerTicks(QPainter &painter, const QRectF &rect, qreal rTickStep);
    static void drawIndicator(QPainter &painter, const QRectF &rect, qreal rX);
    // The desktop icon's tilted ruler with its indicator, in a square of
    // rSize pixels.
    static void drawTiltedRuler(QPainter &painter, qreal rSize);
    static void drawTurnArrow(QPainter &painter, const QPointF &ptCentre, qreal rRadius);
    static void drawSheet(QPainter &painter, const QRectF &rect);
    static void drawGear(QPainter &painter, const QPointF &ptCentre, qreal rRadius);
    static void drawCard(QPainter &painter, const QRectF &rect);
    static void drawLetterA(QPainter &painter, const QRectF &rect);
    static void drawToolkitShape(QPainter &painter, const QRectF &rect);
    static void drawToolkitLetters(QPainter &painter, const QRectF &rect);
};
