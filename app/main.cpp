#include "app/QtApplication.h"
#include "window/MainWindow.h"

#if defined(QT_STATIC) && defined(Q_OS_WIN)
#include <QtPlugin>
// A static build carries its platform integration, style and image formats.
Q_IMPORT_PLUGIN(QWindowsIntegrationPlugin)
Q_IMPORT_PLUGIN(QWindowsVistaStylePlugin)
Q_IMPORT_PLUGIN(QICOPlugin)
Q_IMPORT_PLUGIN(QGifPlugin)
Q_IMPORT_PLUGIN(QICNSPlugin)
Q_IMPORT_PLUGIN(QJpegPlugin)
Q_IMPORT_PLUGIN(QTgaPlugin)
Q_IMPORT_PLUGIN(QTiffPlugin)
Q_IMPORT_PLUGIN(QWbmpPlugin)
Q_IMPORT_PLUGIN(QWebpPlugin)
#endif

int main(int argc, char **argv)
{
    QtApplication app(argc, argv);
    Q_INIT_RESOURCE(Tavimet);

    MainWindow *pWindow = MainWindow::instance();
    pWindow->show();
    const int nResult = app.exec();
    delete pWindow;
    return nResult;
}
