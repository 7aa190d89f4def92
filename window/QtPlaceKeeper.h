#pragma once

#include "ruler/QtStartPlace.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QScreen;
class QWidget;
class QtApplication;

// Brings the ruler's window back to where it was left (QtStartPlace
// chooses the place, QtRulerPlaceStore keeps it in the settings), and tells
// the store where the window is each time it moves, changes its length or
// turns, so that the place is at hand whenever the settings are saved,
// also after the window is gone.
class QtPlaceKeeper : public QObject
{
    Q_OBJECT

public:
    // Chooses where the window starts. The ruler's orientation is set in the
    // model at once and the window put on that place's screen, so that the
    // ruler, made after this, is laid out for both.
    QtPlaceKeeper(QWidget *pWindow, QtApplication *pApp);
    ~QtPlaceKeeper() override;

    // Once the ruler has laid the window out: gives the window its length
    // and position, or centres it on the primary screen where no place was
    // kept, and from then on follows it.
    void restore();

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
    // The screen that holds the window's centre.
    QScreen *currentScreen() const;
    QString screenId(QScreen *pScreen);
    QtRulerPlace placeOn(const QScreen *pScreen) const;
    void report();

    QWidget *m_pWindow = nullptr;
    QtApplication *m_pApp = nullptr;
    QtStartPlace m_start;
    QPointer<QScreen> m_pStartScreen;
    // The screen last named and its name: naming one asks the system for
    // its monitor (on Windows), which a drag should not do at every step.
    QPointer<QScreen> m_pNamedScreen;
    QString m_strNamedId;
};
