#pragma once

#include "base/QtLoupePlacement.h"
#include "ruler/QtLoupeDrawing.h"
#include "support/X11Session.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <functional>

// A fixture of known pixels for the loupe's real-window tests, and what the
// loupe must show of it.
namespace LoupeTest {

constexpr int kFixtureWidth = 400;
constexpr int kFixtureDepth = 120;

inline void mouseMove(const QPoint &pt)
{
    X11Session::xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"),
                         QString::number(pt.x()), QString::number(pt.y())});
}

// The text on the clipboard, as another program pastes it.
inline QString clipboardText()
{
    return X11Session::run(
        QStringLiteral("xclip"),
        {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
}

// A pixel of the fixture, from its own coordinates: a distinct colour for
// every pixel in reach, the blue channel a checkerboard.
inline QRgb fixtureColour(int x, int y)
{
    return qRgb((x * 37) % 256, (y * 53 + 11) % 256, (x + y) % 2 ? 220 : 30);
}

// A window of our own with that pattern, where it is put. Mapped after the
// loupe, it lies above it where they meet: a fixture that must not hide the
// loupe is made no deeper than the area the loupe reads.
class Fixture : public QWidget
{
public:
    explicit Fixture(const QPoint &pt, int nDepth = kFixtureDepth)
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::BypassWindowManagerHint)
    {
        setGeometry(QRect(pt, QSize(kFixtureWidth, nDepth)));
        m_image = QImage(size(), QImage::Format_RGB32);
        for (int y = 0; y < height(); ++y) {
            for (int x = 0; x < width(); ++x)
                m_image.setPixel(x, y, fixtureColour(x, y));
        }
    }

    QRgb colourAt(const QPoint &ptGlobal) const
    {
        const QPoint pt = ptGlobal - geometry().topLeft();
        return fixtureColour(pt.x(), pt.y());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, m_image);
    }

private:
    QImage m_image;
};

// The loupe beside a horizontal ruler with the pointer on its lower half, as
// a person works it out from the ruler's place and the screen's resolution:
// the area read, the window's width and the marked pixel.
struct Expected
{
    QRect rectSource;
    int nWindowWidth = 0;
    QPoint ptMarked;
};

inline Expected expected(const QRect &rectRuler, int nPointerX, int nMagnification, int nDpi)
{
    const int nPixels = QtLoupePlacement::sourcePixels(nMagnification, nDpi);
    Expected e;
    e.rectSource =
        QRect(nPointerX - nPixels / 2, rectRuler.bottom() + 1 - nPixels / 4, nPixels, nPixels);
    e.nWindowWidth = nPixels * nMagnification + 2 * QtLoupeDrawing::kMargin;
    e.ptMarked = QPoint(nPointerX, rectRuler.bottom() + 1);
    return e;
}

// Every pixel of a part of the area the loupe reads (global pixels) shows
// in a picture of the loupe's window as a block of exactly the colour that
// fnColour gives it, but for the block's last row and column, which carry
// the grid.
inline bool blocksShowIn(const QImage &image, const std::function<QRgb(const QPoint &)> &fnColour,
                         const QRect &rectPart, const QRect &rectSource, int nMagnification,
                         QByteArray *pMessage)
{
    const QPoint ptView(QtLoupeDrawing::kMargin, QtLoupeDrawing::kMargin);
    const int nCore = nMagnification - 1;
    for (int y = rectPart.top(); y <= rectPart.bottom(); ++y) {
        for (int x = rectPart.left(); x <= rectPart.right(); ++x) {
            const QRgb rgb = fnColour(QPoint(x, y)) & RGB_MASK;
            const QPoint ptBlock = ptView + (QPoint(x, y) - rectSource.topLeft()) * nMagnification;
            for (int dy = 0; dy < nCore; ++dy) {
                for (int dx = 0; dx < nCore; ++dx) {
                    const QPoint pt = ptBlock + QPoint(dx, dy);
                    const QRgb rgbSeen = image.pixel(pt) & RGB_MASK;
                    if (rgbSeen == rgb)
                        continue;
                    *pMessage = QStringLiteral("pixel %1,%2 shows %3 at %4,%5, not %6")
                                    .arg(x)
                                    .arg(y)
                                    .arg(QColor(rgbSeen).name(), QString::number(pt.x()),
                                         QString::number(pt.y()), QColor(rgb).name())
                                    .toLatin1();
                    return false;
                }
            }
        }
    }
    return true;
}

// The same in the loupe's window as the screen shows it.
inline bool blocksShow(const std::function<QRgb(const QPoint &)> &fnColour, const QRect &rectPart,
                       const QRect &rectSource, const QRect &rectLoupe, int nMagnification,
                       QByteArray *pMessage)
{
    return blocksShowIn(X11Session::screenshot(rectLoupe), fnColour, rectPart, rectSource,
                        nMagnification, pMessage);
}

// Every fixture pixel of the area beyond the ruler's edge shows in the
// loupe's window as a block of exactly its colour.
inline bool blocksMatch(const Fixture &fixture, const QRect &rectRuler, const Expected &e,
                        const QRect &rectLoupe, int nMagnification, QByteArray *pMessage)
{
    const QRect rectBeyond(QPoint(e.rectSource.left(), rectRuler.bottom() + 1),
                           e.rectSource.bottomRight());
    return blocksShow([&fixture](const QPoint &pt) { return fixture.colourAt(pt); }, rectBeyond,
                      e.rectSource, rectLoupe, nMagnification, pMessage);
}

// The ruler's own rows of the area show in the loupe as the screen shows
// them (with the ruler opaque): the indicator, the snap mark and the ticks
// where they are now.
inline bool rulerRowsMatch(const QRect &rectRuler, const QRect &rectSource, const QRect &rectLoupe,
                           int nMagnification, QByteArray *pMessage)
{
    const QRect rectRows = rectSource.intersected(rectRuler);
    const QImage imageScreen = X11Session::screenshot(rectRows);
    return blocksShow([&](const QPoint &pt) { return imageScreen.pixel(pt - rectRows.topLeft()); },
                      rectRows, rectSource, rectLoupe, nMagnification, pMessage);
}

} // namespace LoupeTest
