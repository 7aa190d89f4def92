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

namespace {

#if defined(Q_OS_LINUX)
const char *const kXcbGlIntegration = "QT_XCB_GL_INTEGRATION";
#endif

// The program paints with QPainter only and never with OpenGL, yet on X11 the
// toolkit loads its OpenGL integration (and with it the whole OpenGL driver)
// for every window: most of a start and of the memory. Without an explicit
// choice in the environment, which still wins, the program does without.
// Returns whether it set the variable.
bool withoutOpenGLIntegration()
{
#if defined(Q_OS_LINUX)
    if (qEnvironmentVariableIsSet(kXcbGlIntegration))
        return false;
    qputenv(kXcbGlIntegration, "none");
    return true;
#else
    return false;
#endif
}

// The integration is chosen once the first window exists; the programs that
// this one opens (a browser for the About dialog's link) keep the user's
// environment.
void restoreEnvironment(bool bSet)
{
#if defined(Q_OS_LINUX)
    if (bSet)
        qunsetenv(kXcbGlIntegration);
#else
    Q_UNUSED(bSet)
#endif
}

} // namespace

int main(int argc, char **argv)
{
    const bool bSetGlIntegration = withoutOpenGLIntegration();
    QtApplication app(argc, argv);
    Q_INIT_RESOURCE(Tavimet);

    MainWindow *pWindow = MainWindow::instance();
    pWindow->show();
    restoreEnvironment(bSetGlIntegration);
    const int nResult = app.exec();
    delete pWindow;
    return nResult;
}
