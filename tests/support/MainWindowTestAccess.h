#pragma once

#include "window/MainWindow.h"

#include <QSystemTrayIcon>

// Looks inside the main window for tests: the tray icon, made on first use.
class MainWindowTestAccess
{
public:
    // The tray icon, made now if nothing has needed it yet.
    static QSystemTrayIcon *trayIcon(MainWindow &window) { return window.trayIcon(); }
};
