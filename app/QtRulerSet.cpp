#include "app/QtRulerSet.h"

#include "platform/QtScreenGrab.h"
#include "platform/QtSystemClock.h"
#include "ruler/QtRuler.h"
#include "ruler/QtRulerModel.h"
#include "window/MainWindow.h"

QtRulerSet::QtRulerSet(QtSettings *pSettings, QObject *parent)
    : QObject(parent), m_pSettings(pSettings), m_pSource(std::make_unique<QtScreenGrab>()),
      m_pClock(std::make_unique<QtSystemClock>())
{
    setObjectName(QStringLiteral("QtRulerSet"));
    add(new MainWindow(m_pSettings, *m_pSource, *m_pClock));
}

QtRulerSet::~QtRulerSet()
{
    qDeleteAll(m_listRulers);
}

MainWindow *QtRulerSet::addCrossing(MainWindow *pRuler)
{
    const auto *pOther = pRuler->findChild<QtRuler *>();
    const Qt::Orientation eOrientation =
        pOther && pOther->model()->orientation() == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal;
    MainWindow *pNew = add(new MainWindow(m_pSettings, *m_pSource, *m_pClock, eOrientation));
    pNew->move(pRuler->pos());
    pNew->show();
    return pNew;
}

// A ruler the user closed is gone; the last one's close ends the program
// as before, and main() deletes it with the set.
MainWindow *QtRulerSet::add(MainWindow *pRuler)
{
    m_listRulers.append(pRuler);
    connect(pRuler, &MainWindow::newRulerRequested, this, [this, pRuler] { addCrossing(pRuler); });
    connect(pRuler, &MainWindow::closed, this, [this, pRuler] {
        if (m_listRulers.size() <= 1)
            return;
        m_listRulers.removeOne(pRuler);
        pRuler->deleteLater();
    });
    return pRuler;
}
