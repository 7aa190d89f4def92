/*
 * Puts the window back on a kept place and then tracks where it goes. The constructor chooses the
 * start place, restore() applies it once the ruler exists, and from then on window events and
 * turns of the ruler lead to report(). That method tells the store, if there is one, and emits
 * placeChanged() when the place differs from the last one seen. Tracking cannot start before
 * restore(), since placeOn() reads the orientation from the ruler handed over there.
 */
#include "window/QtPlaceKeeper.h"

#include "platform/QtMonitorIdentity.h"
#include "platform/QtScreenMetrics.h"
#include "ruler/QtRuler.h"
#include "ruler/QtRulerModel.h"
#include "settings/QtRulerPlaceStore.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

QtPlaceKeeper::QtPlaceKeeper(QWidget *pWindow, QtRulerPlaceStore *pStore)
    : QObject(pWindow), m_pWindow(pWindow), m_pStore(pStore)
{
    setObjectName(QStringLiteral("QtPlaceKeeper"));
    // Nothing kept: no screen needs naming.
    if (!pStore || pStore->places().isEmpty())
        return;
    // The same list serves choose() and the lookup below: screens() keeps its order, so
    // m_start.screen() is an index into it.
    const QList<QScreen *> listScreens = QGuiApplication::screens();
    m_start = QtStartPlace::choose(pStore->places(), pStore->lastScreen(), screens(listScreens));
    if (!m_start.isValid())
        return;
    m_pStartScreen = listScreens.at(m_start.screen());
    m_pWindow->setGeometry(m_start.rect());
}

QVector<QtStartPlace::Screen> QtPlaceKeeper::screens(const QList<QScreen *> &listScreens)
{
    QVector<QtStartPlace::Screen> vScreens;
    for (QScreen *pScreen : listScreens) {
        // Rounded as widgets round the screen's resolution.
        const QSize sizeInch(qRound(pScreen->logicalDotsPerInchX()),
                             qRound(pScreen->logicalDotsPerInchY()));
        vScreens.append({screenId(pScreen), pScreen->geometry(), sizeInch,
                         pScreen == QGuiApplication::primaryScreen()});
    }
    return vScreens;
}

void QtPlaceKeeper::moveTo(const QString &strScreenId, const QtRulerPlace &place)
{
    const QtStartPlace start = QtStartPlace::choose({{strScreenId, place}}, strScreenId,
                                                    screens(QGuiApplication::screens()));
    if (!start.isValid())
        return;
    m_pWindow->resize(start.rect().size());
    m_pWindow->move(start.rect().topLeft());
}

QtPlaceKeeper::~QtPlaceKeeper() = default;

Qt::Orientation QtPlaceKeeper::startOrientation() const
{
    return m_start.isValid() ? m_start.orientation() : Qt::Horizontal;
}

void QtPlaceKeeper::restore(const QtRuler *pRuler)
{
    m_pRuler = pRuler;
    QScreen *pScreen = m_pStartScreen;
    QRect rect = m_start.rect();
    // The QPointer reads null if the start screen was removed after the constructor ran; the
    // window is then centred too.
    if (!m_start.isValid() || !pScreen) {
        pScreen = QGuiApplication::primaryScreen();
        if (!pScreen)
            return;
        rect = QRect(QtStartPlace::centred(m_pWindow->size(), pScreen->availableGeometry()),
                     m_pWindow->size());
    }
    m_pWindow->resize(rect.size());
    m_pWindow->move(rect.topLeft());
    if (m_pStore)
        m_pStore->setStart(screenId(pScreen), placeOn(pScreen));

    m_pWindow->installEventFilter(this);
    // A turn that leaves the window's size as it was (one inch square).
    connect(m_pRuler->model(), &QtRulerModel::orientationChanged, this, &QtPlaceKeeper::report);
}

bool QtPlaceKeeper::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    switch (pEvent->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    // report() skips a hidden window, so a move made while hidden is picked up when the window is
    // shown.
    case QEvent::Show:
        report();
        break;
    default:
        break;
    }
    return QObject::eventFilter(pWatched, pEvent);
}

QScreen *QtPlaceKeeper::currentScreen() const
{
    if (QScreen *pScreen = QGuiApplication::screenAt(m_pWindow->frameGeometry().center()))
        return pScreen;
    // The centre can lie on no screen, as when the window is dragged partly off the desktop. The
    // native window's screen is used then; before that window is created there is none.
    const QWindow *pWindow = m_pWindow->windowHandle();
    return pWindow ? pWindow->screen() : nullptr;
}

// The output and its monitor, without the size: a place on a screen whose
// resolution has changed is pulled onto it.
QString QtPlaceKeeper::screenId(QScreen *pScreen)
{
    // A QPointer turns null when its screen is deleted, so a new screen at the same address is not
    // given the old name.
    if (pScreen != m_pNamedScreen) {
        m_pNamedScreen = pScreen;
        const QtMonitorIdentity monitor = QtMonitorIdentity::of(pScreen);
        m_strNamedId = QtScreenMetrics::monitorKey(pScreen->name(), monitor.manufacturer(),
                                                   monitor.model(), monitor.serialNumber());
    }
    return m_strNamedId;
}

QtRulerPlace QtPlaceKeeper::placeOn(const QScreen *pScreen) const
{
    const Qt::Orientation eOrientation = m_pRuler->model()->orientation();
    const QSize size = m_pWindow->size();
    // The position is relative to the screen's corner: a window at (2120, 300) on a screen
    // starting at (1920, 0) gives (200, 300). If it is horizontal and 800 by 60, the length is
    // 800.
    return QtRulerPlace(m_pWindow->pos() - pScreen->geometry().topLeft(),
                        eOrientation == Qt::Horizontal ? size.width() : size.height(),
                        eOrientation);
}

// A hidden window (in the tray) or a minimised one is not where the user
// left it on the screen.
void QtPlaceKeeper::report()
{
    if (!m_pWindow->isVisible() || m_pWindow->isMinimized())
        return;
    QScreen *pScreen = currentScreen();
    if (!pScreen)
        return;
    const QString strScreen = screenId(pScreen);
    const QtRulerPlace place = placeOn(pScreen);
    if (m_pStore)
        m_pStore->setPlace(strScreen, place);
    // Only the signal depends on a change; the store has been told either way.
    if (strScreen == m_strScreen && place == m_place)
        return;
    // Set before the signal, so that a slot reading place() and screenId() gets the new values.
    m_strScreen = strScreen;
    m_place = place;
    emit placeChanged();
}
