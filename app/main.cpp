#include "TavimetVersion.h"
#include "app/QtApplication.h"
#include "app/QtCommandLine.h"
#include "app/QtNoDisplayGuard.h"
#include "app/QtRulerSet.h"
#include "platform/ConsoleText.h"
#include "platform/QtTranslators.h"
#include "settings/QtSettings.h"
#include "window/MainWindow.h"

#include <QFileInfo>
#include <QTimer>

#include <memory>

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

// The program's name as the toolkit gives it, before the application
// object exists: the executable's file name without its extension.
QString programName(int argc, char **argv)
{
    return argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).completeBaseName() : QString();
}

// --help, --version or a wrong option: answered before the application
// object exists, so that no display is needed and no settings are touched,
// in the desktop's language.
// Returns whether the program is to end, with the exit code in nExitCode;
// bMeasure says whether the run only measures on the screen (--measure).
bool answerCommandLine(int &argc, char **argv, QtTranslators &translators, int &nExitCode,
                       bool &bMeasure)
{
    const QCoreApplication core(argc, argv);
    translators.install(QtTranslators::kSystem);
    const QtCommandLine commandLine(QCoreApplication::arguments());
    bMeasure = commandLine.measures();
    if (!commandLine.exits())
        return false;
    ConsoleText::show(commandLine.text(), commandLine.isError());
    nExitCode = commandLine.exitCode();
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVIMET_VERSION));
    // Installed in each application object in turn; outlives both.
    QtTranslators translators;
    int nExitCode = 0;
    bool bMeasure = false;
    if (answerCommandLine(argc, argv, translators, nExitCode, bMeasure))
        return nExitCode;
    const bool bSetGlIntegration = withoutOpenGLIntegration();
    auto pNoDisplayGuard = std::make_unique<QtNoDisplayGuard>(programName(argc, argv));
    QtApplication app(argc, argv);
    pNoDisplayGuard.reset();
    // The language chosen in the settings, else the desktop's.
    translators.install(app.settings()->value(Settings::kLanguage));
    Q_INIT_RESOURCE(Tavimet);

    QtRulerSet rulers(app.settings());
    MainWindow *pWindow = rulers.first();
    // --measure: the layer alone, and the run ends with it.
    if (bMeasure) {
        QObject::connect(pWindow, &MainWindow::measureClosed, &app, &QCoreApplication::quit);
        pWindow->measureOnScreen();
    } else {
        rulers.show();
    }
    restoreEnvironment(bSetGlIntegration);
    // A settings file that could not be read, or that needs mending, is
    // reported once the ruler shows (a program started from a menu, and
    // any on Windows, has no console for the line).
    QTimer::singleShot(0, &app, [&app, pWindow] { app.reportLoadProblem(pWindow); });
    return app.exec();
}
