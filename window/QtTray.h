#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QVector>

#include <memory>

class QAction;
class QMenu;
class QWidget;

// The program's one notification-area icon and its menu, whatever the
// number of rulers: "Minimize to tray" in any ruler hides them all and
// shows the icon; a double click on it shows them all again, where they
// were. The menu holds "Measure on screen" of the first ruler still open.
//
// The icon is made when it is first needed: making it asks the desktop
// (over D-Bus) whether it hosts notification-area icons, which a start need
// not wait for.
class QtTray : public QObject
{
    Q_OBJECT

public:
    explicit QtTray(QObject *parent = nullptr);
    ~QtTray() override;

    // A ruler's window and its "Measure on screen" command. A window leaves
    // the tray when it is destroyed, or by removeWindow().
    void addWindow(QWidget *pWindow, QAction *pMeasure);
    void removeWindow(QWidget *pWindow);
    // The windows, in the order they came.
    QList<QWidget *> windows() const;

    // Hides every window and shows the icon. Without a notification area the
    // icon could never be clicked: the windows are minimised instead, so
    // that the task bar brings them back.
    void minimize();

    // The icon, made now if nothing has needed it yet.
    QSystemTrayIcon *icon();

private:
    struct Entry
    {
        QPointer<QWidget> pWindow;
        QPointer<QAction> pMeasure;
    };

    void createIcon();
    void restore(QSystemTrayIcon::ActivationReason eReason);
    // The menu's entry follows the first window.
    void updateMenu();

    QVector<Entry> m_vEntries;
    QSystemTrayIcon *m_pIcon = nullptr;
    std::unique_ptr<QMenu> m_pMenu;
};
