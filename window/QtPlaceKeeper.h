#pragma once

#include "base/QtStartPlace.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

class QScreen;
class QWidget;
class QtRuler;
class QtRulerPlaceStore;

// Brings the ruler's window back to where it was left (QtStartPlace
// chooses the place, QtRulerPlaceStore keeps it in the settings), and tells
// the store where the window is each time it moves, changes its length or
// turns, so that the place is at hand whenever the settings are saved,
// also after the window is gone. A keeper without a store (a further
// ruler's) only follows the window: whoever keeps the rulers reads its
// place when it changes.
class QtPlaceKeeper : public QObject
{
    Q_OBJECT

public:
    // Chooses where the window starts, among the places the store keeps
    // (none without a store). The window is put on that place's screen at
    // once, and the ruler, made after this, takes startOrientation(), so
    // that it is laid out for both.
    QtPlaceKeeper(QWidget *pWindow, QtRulerPlaceStore *pStore);
    ~QtPlaceKeeper() override;

    // The orientation of the place chosen; horizontal where none was kept.
    Qt::Orientation startOrientation() const;

    // Once the ruler has laid the window out: gives the window its length
    // and position, or centres it on the primary screen where no place was
    // kept, and from then on follows it and the ruler's orientation.
    void restore(const QtRuler *pRuler);
    // After restore(): puts the window on a place of a screen, fitted onto
    // it; nothing where that screen is not there.
    void moveTo(const QString &strScreenId, const QtRulerPlace &place);

    // Where the window was last seen shown (an invalid place before).
    QString screenId() const { return m_strScreen; }
    QtRulerPlace place() const { return m_place; }

signals:
    // The window was seen at another place, length or orientation.
    void placeChanged();

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
    // The screens as the window system has them now, named.
    QVector<QtStartPlace::Screen> screens(const QList<QScreen *> &listScreens);
    // The screen that holds the window's centre.
    QScreen *currentScreen() const;
    QString screenId(QScreen *pScreen);
    QtRulerPlace placeOn(const QScreen *pScreen) const;
    void report();

    QWidget *m_pWindow = nullptr;
    QtRulerPlaceStore *m_pStore = nullptr;
    const QtRuler *m_pRuler = nullptr;
    QtStartPlace m_start;
    QPointer<QScreen> m_pStartScreen;
    // The screen last named and its name: naming one asks the system for
    // its monitor (on Windows), which a drag should not do at every step.
    QPointer<QScreen> m_pNamedScreen;
    QString m_strNamedId;
    QString m_strScreen;
    QtRulerPlace m_place;
};
