/*
 * Picks the rectangle the ruler's window opens in, from the places kept per screen and the screens
 * present now. choose() settles on a screen, fitted() turns its kept place into a size and a
 * corner, and within() clamps each coordinate. centred() uses the same clamp for a size and area
 * given by the caller.
 */
#include "base/QtStartPlace.h"

#include <QtGlobal>

#include <functional>

QtStartPlace::QtStartPlace(int nScreen, const QRect &rect, Qt::Orientation eOrientation)
    : m_nScreen(nScreen), m_rect(rect), m_eOrientation(eOrientation)
{
}

QtStartPlace QtStartPlace::choose(const QMap<QString, QtRulerPlace> &mapPlaces,
                                  const QString &strLastScreen, const QVector<Screen> &vScreens)
{
    // A screen missing from the map yields a default-built place, so isValid() is asked about that
    // too.
    const auto hasPlace = [&](const Screen &screen) {
        return mapPlaces.value(screen.strId).isValid();
    };
    // The last screen first, then the primary one, then any other.
    const QVector<std::function<bool(const Screen &)>> vPreferences = {
        [&](const Screen &screen) { return screen.strId == strLastScreen; },
        [](const Screen &screen) { return screen.bPrimary; }, [](const Screen &) { return true; }};
    // Preferences form the outer loop, so a stronger one wins over list order: with the last
    // screen gone, a primary at index 1 beats another at index 0.
    for (const auto &fnPreferred : vPreferences) {
        for (int i = 0; i < vScreens.size(); ++i) {
            const Screen &screen = vScreens.at(i);
            if (!fnPreferred(screen) || !hasPlace(screen))
                continue;
            const QtRulerPlace place = mapPlaces.value(screen.strId);
            return QtStartPlace(i, fitted(place, screen), place.orientation());
        }
    }
    return QtStartPlace();
}

QRect QtStartPlace::fitted(const QtRulerPlace &place, const Screen &screen)
{
    const bool bHorizontal = place.orientation() == Qt::Horizontal;
    const int nInchAlong = bHorizontal ? screen.sizeInch.width() : screen.sizeInch.height();
    const int nThickness = bHorizontal ? screen.sizeInch.height() : screen.sizeInch.width();
    const int nScreenAlong = bHorizontal ? screen.rect.width() : screen.rect.height();
    // The screen's length is applied last and wins over the one-inch minimum: at 96 per inch on
    // 1920, 50 becomes 96 and 3000 becomes 1920.
    const int nLength = qMin(nScreenAlong, qMax(nInchAlong, place.length()));
    const QSize size = bHorizontal ? QSize(nLength, nThickness) : QSize(nThickness, nLength);
    // The offset counts from the screen's own corner, so the place follows a screen rearranged on
    // the desktop.
    const QPoint ptWanted = screen.rect.topLeft() + place.offset();
    const QPoint ptTopLeft(
        within(ptWanted.x(), size.width(), screen.rect.x(), screen.rect.width()),
        within(ptWanted.y(), size.height(), screen.rect.y(), screen.rect.height()));
    return QRect(ptTopLeft, size);
}

QPoint QtStartPlace::centred(const QSize &size, const QRect &rectArea)
{
    const QPoint ptCentred = rectArea.topLeft() + QPoint((rectArea.width() - size.width()) / 2,
                                                         (rectArea.height() - size.height()) / 2);
    return QPoint(within(ptCentred.x(), size.width(), rectArea.x(), rectArea.width()),
                  within(ptCentred.y(), size.height(), rectArea.y(), rectArea.height()));
}

// A window larger than the screen begins at the screen's start.
int QtStartPlace::within(int nStart, int nExtent, int nScreenStart, int nScreenExtent)
{
    // On a screen from 0 to 1920, a 400-wide window wanted at 1800 starts at 1520.
    return qMax(nScreenStart, qMin(nStart, nScreenStart + nScreenExtent - nExtent));
}
