#include "platform/QtScreenGrab.h"

#include <QCursor>
#include <QPixmap>
#include <QRect>
#include <QScreen>

#include <cmath>

// The toolkit's grab of "the screen" (a window of 0) counts its coordinates
// from the screen's own top-left corner on Windows, where it reads that
// screen alone, and from the desktop's origin on X11, where it reads the
// root window that spans every screen.
QImage QtScreenGrab::area(QScreen *pScreen, const QRect &rectArea)
{
    if (!pScreen || rectArea.isEmpty())
        return QImage();
#ifdef Q_OS_WIN
    const QRect rectRead = rectArea.translated(-pScreen->geometry().topLeft());
#else
    const QRect rectRead = rectArea;
#endif
    return pScreen->grabWindow(0, rectRead.x(), rectRead.y(), rectRead.width(), rectRead.height())
        .toImage();
}

// The toolkit grabs "the whole screen" for a window of 0, but on X11 that is
// the whole desktop, every screen side by side: the screen's own part is cut
// out of it then.
QImage QtScreenGrab::picture(QScreen *pScreen)
{
    if (!pScreen)
        return QImage();
    QImage image = pScreen->grabWindow(0).toImage();
    const double rRatio = pScreen->devicePixelRatio();
    const QRect rectScreen = pScreen->geometry();
    const QSize sizeScreen(int(std::lround(rectScreen.width() * rRatio)),
                           int(std::lround(rectScreen.height() * rRatio)));
    if (image.isNull() || image.size() == sizeScreen)
        return image;
    const QPoint ptOffset = rectScreen.topLeft() - pScreen->virtualGeometry().topLeft();
    const QRect rectPart(
        QPoint(int(std::lround(ptOffset.x() * rRatio)), int(std::lround(ptOffset.y() * rRatio))),
        sizeScreen);
    return image.rect().contains(rectPart) ? image.copy(rectPart) : image;
}

QPoint QtScreenGrab::pointer() const
{
    return QCursor::pos();
}
