#pragma once

#include "window/MainWindow.h"
#include "window/QtTray.h"

#include <QSystemTrayIcon>

// Looks inside the main window for tests: the tray icon, made on first use.
class MainWindowTestAccess
{
public:
    // The tray icon of the window's tray, made now if nothing has needed it
    // yet.
    static QSystemTrayIcon *trayIcon(MainWindow &window) { return window.m_pTray->icon(); }
};
