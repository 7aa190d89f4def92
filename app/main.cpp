#include "app/QtApplication.h"
#include "window/MainWindow.h"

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
