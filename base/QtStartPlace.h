#pragma once

#include "base/QtRulerPlace.h"

#include <QMap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

// Where the ruler's window starts, apart from any widget. It comes back to
// the screen it was left on when that screen is there; when it is not (a
// monitor unplugged, a laptop undocked), to a screen present where it was
// left before, the primary one first; with none of them, it starts centred.
// It never starts off its screen: a place partly or wholly beyond the
// screen (a screen that has become smaller, a hand-edited file) is pulled
// onto it, and a length beyond the screen is shortened to the screen's.
class QtStartPlace
{
public:
    // A screen as the window system has it now.
    struct Screen
    {
        // The name the settings file keeps its place under.
        QString strId;
        QRect rect;
        // One logical inch: the ruler's thickness and its shortest length.
        QSize sizeInch;
        bool bPrimary = false;
    };

    // No place: the window starts centred.
    QtStartPlace() = default;

    // The place kept for one of the screens, if any: mapPlaces by screen,
    // strLastScreen the screen the window was last left on.
    static QtStartPlace choose(const QMap<QString, QtRulerPlace> &mapPlaces,
                               const QString &strLastScreen, const QVector<Screen> &vScreens);
    // The window's rectangle for a place on a screen: the length between one
    // inch and the screen's length along the ruler, the whole window on it.
    static QRect fitted(const QtRulerPlace &place, const Screen &screen);
    // The top-left corner of a window of a size centred in an area (the
    // screen without its task bars), on the area where the window fits.
    static QPoint centred(const QSize &size, const QRect &rectArea);

    bool isValid() const { return m_nScreen >= 0; }
    // The chosen screen's index in the list it was chosen from.
    int screen() const { return m_nScreen; }
    QRect rect() const { return m_rect; }
    Qt::Orientation orientation() const { return m_eOrientation; }

private:
    QtStartPlace(int nScreen, const QRect &rect, Qt::Orientation eOrientation);

    // One coordinate of the window, so that it lies on the screen.
    static int within(int nStart, int nExtent, int nScreenStart, int nScreenExtent);

    int m_nScreen = -1;
    QRect m_rect;
    Qt::Orientation m_eOrientation = Qt::Horizontal;
};
