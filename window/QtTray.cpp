/*
 * Keeps a list of windows, each with its measuring action, and hides or shows them all together
 * around one tray icon. Each change to the list rebuilds the icon's menu, which does not exist
 * until the icon is first asked for.
 */
#include "window/QtTray.h"

#include "TavimetVersion.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QWidget>

QtTray::QtTray(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("QtTray"));
}

QtTray::~QtTray() = default;

void QtTray::addWindow(QWidget *pWindow, QAction *pMeasure)
{
    m_vEntries.append({pWindow, pMeasure});
    connect(pWindow, &QObject::destroyed, this, [this, pWindow] { removeWindow(pWindow); });
    updateMenu();
}

void QtTray::removeWindow(QWidget *pWindow)
{
    // Runs backwards so that a removal shifts only entries already checked.
    for (int i = m_vEntries.size() - 1; i >= 0; --i) {
        // When destroyed() arrives the QPointer is already null, so the null test is what drops
        // that entry; the address matches only for a live window.
        if (!m_vEntries.at(i).pWindow || m_vEntries.at(i).pWindow == pWindow)
            m_vEntries.remove(i);
    }
    updateMenu();
}

QList<QWidget *> QtTray::windows() const
{
    QList<QWidget *> listWindows;
    for (const Entry &entry : m_vEntries) {
        if (entry.pWindow)
            listWindows.append(entry.pWindow);
    }
    return listWindows;
}

void QtTray::minimize()
{
    const QList<QWidget *> listWindows = windows();
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        for (QWidget *pWindow : listWindows)
            pWindow->showMinimized();
        return;
    }
    icon()->show();
    for (QWidget *pWindow : listWindows)
        pWindow->setVisible(false);
}

QSystemTrayIcon *QtTray::icon()
{
    if (!m_pIcon)
        createIcon();
    return m_pIcon;
}

void QtTray::createIcon()
{
    m_pIcon = new QSystemTrayIcon(this);
    m_pIcon->setIcon(QIcon(QStringLiteral(":/Tavimet.ico")));
    m_pIcon->setToolTip(QStringLiteral(TAVIMET_PRODUCT_NAME));
    connect(m_pIcon, &QSystemTrayIcon::activated, this, &QtTray::restore);
    // setContextMenu() does not take ownership, so the menu is held here.
    m_pMenu = std::make_unique<QMenu>();
    m_pMenu->setObjectName(QStringLiteral("trayMenu"));
    m_pIcon->setContextMenu(m_pMenu.get());
    // Windows added earlier found no menu to fill.
    updateMenu();
}

void QtTray::restore(QSystemTrayIcon::ActivationReason eReason)
{
    // Single clicks and context-menu requests arrive here too.
    if (eReason != QSystemTrayIcon::DoubleClick)
        return;
    const QList<QWidget *> listWindows = windows();
    for (QWidget *pWindow : listWindows)
        pWindow->show();
    m_pIcon->hide();
}

void QtTray::updateMenu()
{
    if (!m_pMenu)
        return;
    // addAction() leaves ownership alone, so clear() only detaches the window's action.
    m_pMenu->clear();
    for (const Entry &entry : qAsConst(m_vEntries)) {
        if (entry.pWindow && entry.pMeasure) {
            m_pMenu->addAction(entry.pMeasure);
            return;
        }
    }
}
