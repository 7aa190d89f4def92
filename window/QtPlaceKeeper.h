#pragma once

#include "base/QtStartPlace.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QScreen;
class QWidget;
class QtRuler;
class QtRulerPlaceStore;

// Brings the ruler's window back to where it was left (QtStartPlace
// chooses the place, QtRulerPlaceStore keeps it in the settings), and tells
// the store where the window is each time it moves, changes its length or
// turns, so that the place is at hand whenever the settings are saved,
// also after the window is gone.
class QtPlaceKeeper : public QObject
{
    Q_OBJECT

public:
    // Chooses where the window starts, among the places the store keeps.
    // The window is put on that place's screen at once, and the ruler, made
    // after this, takes startOrientation(), so that it is laid out for both.
    QtPlaceKeeper(QWidget *pWindow, QtRulerPlaceStore *pStore);
    ~QtPlaceKeeper() override;

    // The orientation of the place chosen; horizontal where none was kept.
    Qt::Orientation startOrientation() const;

    // Once the ruler has laid the window out: gives the window its length
    // and position, or centres it on the primary screen where no place was
    // kept, and from then on follows it and the ruler's orientation.
    void restore(const QtRuler *pRuler);

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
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
};
