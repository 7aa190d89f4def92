#include "measure/QtScreenGrab.h"

#include <QPixmap>
#include <QScreen>

#include <cmath>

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
