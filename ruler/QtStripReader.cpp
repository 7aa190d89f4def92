/*
 * Works out a strip beside a window, has the screen source grab it, and records how the image lies
 * along the ruler. A strip wholly off the screen is told apart from a grab that gave nothing.
 */
#include "ruler/QtStripReader.h"

#include "platform/QtScreenSource.h"

#include <QGuiApplication>
#include <QScreen>

QRect QtStripReader::stripRect(const QRect &rectWindow, Qt::Orientation eOrientation, Side eSide,
                               const QRect &rectScreen)
{
    QRect rect;
    if (eOrientation == Qt::Horizontal) {
        // QRect's bottom() is the last row inside, hence the one added: top 100 and height 50 give
        // rows 150 to 153 after the window, and 96 to 99 before it.
        const int nTop =
            eSide == Side::Before ? rectWindow.top() - kDepth : rectWindow.bottom() + 1;
        rect = QRect(rectWindow.left(), nTop, rectWindow.width(), kDepth);
    } else {
        const int nLeft =
            eSide == Side::Before ? rectWindow.left() - kDepth : rectWindow.right() + 1;
        rect = QRect(nLeft, rectWindow.top(), kDepth, rectWindow.height());
    }
    return rect.intersected(rectScreen);
}

QtStripReader::Strip QtStripReader::read(const QRect &rectWindow, Qt::Orientation eOrientation,
                                         Side eSide) const
{
    Strip strip;
    QScreen *pScreen = QGuiApplication::screenAt(rectWindow.center());
    if (!pScreen)
        pScreen = QGuiApplication::primaryScreen();
    if (!pScreen)
        return strip;
    const QRect rect = stripRect(rectWindow, eOrientation, eSide, pScreen->geometry());
    if (rect.isEmpty()) {
        strip.bBeyondScreen = true;
        return strip;
    }
    strip.image = m_source.area(pScreen, rect);
    const bool bHorizontal = eOrientation == Qt::Horizontal;
    // Above zero only where the screen's edge cut off the strip's beginning: a window at -30 on a
    // screen from 0 gives 30.
    strip.rStart = bHorizontal ? rect.left() - rectWindow.left() : rect.top() - rectWindow.top();
    const int nImageLength = bHorizontal ? strip.image.width() : strip.image.height();
    // A null image has length 0 and leaves rPixel at 1.
    if (nImageLength > 0)
        strip.rPixel = double(bHorizontal ? rect.width() : rect.height()) / nImageLength;
    return strip;
}
