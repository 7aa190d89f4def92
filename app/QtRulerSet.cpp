/*
 * Keeps the open rulers in a list whose order matters: the entry at the front is the one saved as
 * the first ruler. Every ruler enters through add(), which wires its signals back to the set, so
 * that opening, closing and moving lead to addCrossing(), remove() and keepPlaces(). The rulers
 * borrow the screen source, clock and tray from the set and must therefore be gone before those
 * members are destroyed.
 */
#include "app/QtRulerSet.h"

#include "platform/QtScreenGrab.h"
#include "platform/QtSystemClock.h"
#include "settings/QtRulerPlaceStore.h"
#include "settings/QtSettings.h"
#include "window/MainWindow.h"
#include "window/QtPlaceKeeper.h"
#include "window/QtTray.h"

QtRulerSet::QtRulerSet(QtSettings *pSettings, QObject *parent)
    : QObject(parent), m_pSettings(pSettings), m_pSource(std::make_unique<QtScreenGrab>()),
      m_pClock(std::make_unique<QtSystemClock>()), m_pTray(std::make_unique<QtTray>())
{
    setObjectName(QStringLiteral("QtRulerSet"));
    add(new MainWindow(m_pSettings, m_pSource.get(), m_pClock.get(), m_pTray.get(), std::nullopt));
    restoreFurther();
}

QtRulerSet::~QtRulerSet()
{
    // Set before any deletion, so that a signal arriving meanwhile neither alters the list being
    // walked nor overwrites the stored places.
    m_bEnding = true;
    qDeleteAll(m_listRulers);
    for (const QPointer<MainWindow> &pClosed : qAsConst(m_listClosed))
        delete pClosed.data();
}

void QtRulerSet::show()
{
    for (MainWindow *pRuler : qAsConst(m_listRulers))
        pRuler->show();
}

MainWindow *QtRulerSet::addCrossing(MainWindow *pRuler)
{
    const Qt::Orientation eOrientation =
        pRuler->orientation() == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal;
    MainWindow *pNew = add(
        new MainWindow(m_pSettings, m_pSource.get(), m_pClock.get(), m_pTray.get(), eOrientation));
    pNew->move(pRuler->pos());
    pNew->show();
    return pNew;
}

void QtRulerSet::restoreFurther()
{
    // A copy of its own: add() connects each ruler to keepPlaces(), which replaces the store's
    // list and could do so during this loop.
    const QVector<QtRulerPlaceStore::Further> vFurther = m_pSettings->placeStore()->furtherRulers();
    for (const QtRulerPlaceStore::Further &further : vFurther) {
        MainWindow *pRuler = add(new MainWindow(m_pSettings, m_pSource.get(), m_pClock.get(),
                                                m_pTray.get(), further.place.orientation()));
        pRuler->placeKeeper()->moveTo(further.strScreen, further.place);
    }
}

// A ruler the user closed is gone; the last one's close ends the program
// as before, and main() deletes it with the set.
MainWindow *QtRulerSet::add(MainWindow *pRuler)
{
    m_listRulers.append(pRuler);
    connect(pRuler, &MainWindow::newRulerRequested, this, [this, pRuler] { addCrossing(pRuler); });
    connect(pRuler, &MainWindow::closed, this, [this, pRuler] { remove(pRuler); });
    connect(pRuler->placeKeeper(), &QtPlaceKeeper::placeChanged, this, &QtRulerSet::keepPlaces);
    return pRuler;
}

void QtRulerSet::remove(MainWindow *pRuler)
{
    // The last ruler stays in the list, so first() remains valid and its place is kept.
    if (m_bEnding || m_listRulers.size() <= 1)
        return;
    m_listRulers.removeOne(pRuler);
    m_listClosed.removeAll(nullptr);
    m_listClosed.append(pRuler);
    // This runs inside the ruler's own closed signal, so deleting it at once would destroy an
    // object whose code is still running.
    pRuler->deleteLater();
    keepPlaces();
}

// A ruler not yet shown (the measuring layer alone) has no place to keep,
// nor one on a screen without a name.
void QtRulerSet::keepPlaces()
{
    if (m_bEnding)
        return;
    QtRulerPlaceStore *pStore = m_pSettings->placeStore();
    QVector<QtRulerPlaceStore::Further> vFurther;
    for (const MainWindow *pRuler : qAsConst(m_listRulers)) {
        const QtPlaceKeeper *pKeeper = pRuler->placeKeeper();
        if (!pKeeper->place().isValid() || pKeeper->screenId().isEmpty())
            continue;
        // With rulers A, B and C open, closing A makes B the front entry: B goes to setPlace() and
        // only C to the further ones. If the front ruler was skipped above, the next one does not
        // take its role.
        if (pRuler == m_listRulers.first())
            pStore->setPlace(pKeeper->screenId(), pKeeper->place());
        else
            vFurther.append({pKeeper->screenId(), pKeeper->place()});
    }
    pStore->setFurtherRulers(vFurther);
}
