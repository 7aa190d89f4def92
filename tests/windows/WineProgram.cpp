/*
 * Runs a Windows executable under Wine and observes its windows from outside, through xdotool and
 * xprop on the X server. The constructor sets up a separate Wine prefix and a copy of the
 * executable; start() refuses to run unless that succeeded, then launches the copy and waits for a
 * window with the expected title. Every Wine process gets its variables from environment(), which
 * ties it to the same prefix, so a registry value set beforehand is there for the program. The
 * destructor ends the program first and then everything else in the prefix.
 */
#include "WineProgram.h"

#include "support/X11Session.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

namespace {

constexpr int kPrefixTimeoutMs = 120000;
constexpr int kStartTimeoutMs = 30000;
constexpr int kPollMs = 100;
// Wine maps helper windows of 1x1 pixels (input method, tray messages).
constexpr int kSmallestWindow = 4;
// The opacity property is a 32-bit number whose highest value, 2^32 - 1, means fully opaque.
constexpr double kOpaque = 4294967295.0;
// The title of the ruler's window, the program's name.
const char *const kMainWindowName = "Tavimet";
// Wine's own fonts: Tahoma stands in for Windows' dialog font ("MS Shell Dlg
// 2" is Tahoma on Windows too). Debian's Wine does not find them where the
// package puts them, so a fresh prefix has none and dialog text falls back to
// whatever the system has, a serif face.
const char *const kWineFonts = "/usr/share/wine/fonts";

} // namespace

// Each early return skips the last line, which sets m_bValid. With an empty path only the prefix
// is prepared, enough for running Wine's own commands.
WineProgram::WineProgram(const QString &strExecutable)
{
    if (!m_dirPrefix.isValid() || !m_dirProgram.isValid())
        return;
    if (!strExecutable.isEmpty()) {
        m_strExecutable = m_dirProgram.filePath(QFileInfo(strExecutable).fileName());
        if (!QFile::copy(strExecutable, m_strExecutable))
            return;
    }
    // The overrides keep Wine from offering to install Mono and Gecko.
    if (wine({QStringLiteral("wineboot"), QStringLiteral("--init")}) != 0)
        return;
    // wineboot can return while the prefix's server is still running; waiting for the server to
    // end lets the prefix settle before fonts are added.
    QProcess server;
    server.setProcessEnvironment(environment());
    server.start(QStringLiteral("wineserver"), {QStringLiteral("--wait")});
    server.waitForFinished(kPrefixTimeoutMs);

    const QDir fonts(QString::fromLatin1(kWineFonts));
    const QString strTarget = m_dirPrefix.filePath(QStringLiteral("drive_c/windows/Fonts"));
    QDir().mkpath(strTarget);
    // Links avoid copying the fonts. A name that already exists in the prefix is left as it is,
    // because link() does not overwrite.
    for (const QString &strFont : fonts.entryList(QDir::Files))
        QFile::link(fonts.filePath(strFont), strTarget + QLatin1Char('/') + strFont);
    m_bValid = true;
}

// The server's --kill also ends programs begun with startOther(), which kill() does not know. This
// body runs before the members are destroyed, so the prefix's path can still be used.
WineProgram::~WineProgram()
{
    kill();
    QProcess server;
    server.setProcessEnvironment(environment());
    server.start(QStringLiteral("wineserver"), {QStringLiteral("--kill")});
    server.waitForFinished(kPrefixTimeoutMs);
}

// Only the last suffix is replaced: "a.b.exe" gives "a.b.ini", next to the copied executable.
QString WineProgram::iniFile() const
{
    return m_dirProgram.filePath(QFileInfo(m_strExecutable).completeBaseName() +
                                 QStringLiteral(".ini"));
}

// Writes to this prefix's registry only. The /f switch overwrites an existing value without a
// question that nobody would answer.
bool WineProgram::setLogicalDpi(int nDpi)
{
    return wine({QStringLiteral("reg"), QStringLiteral("add"),
                 QStringLiteral("HKCU\\Control Panel\\Desktop"), QStringLiteral("/v"),
                 QStringLiteral("LogPixels"), QStringLiteral("/t"), QStringLiteral("REG_DWORD"),
                 QStringLiteral("/d"), QString::number(nDpi), QStringLiteral("/f")}) == 0;
}

bool WineProgram::start()
{
    return start({}, QString::fromLatin1(kMainWindowName));
}

bool WineProgram::start(const QStringList &listArguments, const QString &strWindowName)
{
    if (!m_bValid)
        return false;
    // Cleared first, so that a failed second start does not leave the previous run's window id
    // behind.
    m_strWindowId.clear();
    m_process.setProcessEnvironment(environment());
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    m_process.setWorkingDirectory(m_dirProgram.path());
    m_process.start(QStringLiteral("wine"), QStringList{m_strExecutable} + listArguments);
    if (!m_process.waitForStarted())
        return false;
    m_strWindowId = waitForWindowNamed(strWindowName);
    if (m_strWindowId.isEmpty())
        reportMissingWindow(strWindowName);
    return !m_strWindowId.isEmpty();
}

// Why start() found no window: the program ended, or its windows carry
// other names.
void WineProgram::reportMissingWindow(const QString &strName) const
{
    if (m_process.state() == QProcess::NotRunning) {
        qWarning("no window \"%s\": the program ended with status %d", qPrintable(strName),
                 m_process.exitCode());
        return;
    }
    QStringList listNames;
    for (const QString &strId : visibleWindows())
        listNames << X11Session::run(QStringLiteral("xdotool"),
                                     {QStringLiteral("getwindowname"), strId})
                         .trimmed();
    qWarning("no window \"%s\" among the program's visible windows: \"%s\"", qPrintable(strName),
             qPrintable(listNames.join(QStringLiteral("\", \""))));
}

// The loupe's window may map before the ruler's: the ruler is the one that
// carries the program's name.
QString WineProgram::waitForWindowNamed(const QString &strName) const
{
    QDeadlineTimer deadline(kStartTimeoutMs);
    while (!deadline.hasExpired()) {
        for (const QString &strId : visibleWindows()) {
            const QString strWindowName =
                X11Session::run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), strId})
                    .trimmed();
            if (strWindowName == strName)
                return strId;
        }
        // qWait() keeps the event loop running, through which m_process learns that the program
        // has ended.
        QTest::qWait(kPollMs);
    }
    return QString();
}

QRect WineProgram::windowGeometry(const QString &strWindowId)
{
    return X11Session::windowGeometry(strWindowId);
}

QStringList WineProgram::visibleWindows() const
{
    // An ended process has no id left to search by.
    if (m_process.state() == QProcess::NotRunning)
        return QStringList();
    const QStringList listAll =
        X11Session::run(QStringLiteral("xdotool"),
                        {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                         QStringLiteral("--pid"), QString::number(m_process.processId())})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList listWindows;
    for (const QString &strId : listAll) {
        const QString output = X11Session::run(QStringLiteral("xdotool"),
                                               {QStringLiteral("getwindowgeometry"), strId});
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("Geometry: (\\d+)x(\\d+)")).match(output);
        // A window that vanished since the search gives no match; its empty captures convert to 0,
        // so it is dropped along with the helper windows.
        if (match.captured(1).toInt() >= kSmallestWindow &&
            match.captured(2).toInt() >= kSmallestWindow)
            listWindows << strId;
    }
    return listWindows;
}

// listKnown must be taken from visibleWindows() before the action that opens the window. If
// several are new, the last one listed is returned; after the timeout the result is empty.
QString WineProgram::waitForNewWindow(const QStringList &listKnown) const
{
    QDeadlineTimer deadline(kStartTimeoutMs);
    while (!deadline.hasExpired()) {
        QStringList listWindows = visibleWindows();
        for (const QString &strKnown : listKnown)
            listWindows.removeAll(strKnown);
        if (!listWindows.isEmpty())
            return listWindows.last();
        QTest::qWait(kPollMs);
    }
    return QString();
}

// Returns -1 both when the program is still running after msecs and when it crashed; otherwise its
// own exit code.
int WineProgram::waitForExit(int msecs)
{
    if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(msecs))
        return -1;
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

void WineProgram::kill()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    // Waiting here makes the state NotRunning before the caller goes on, for instance to start the
    // program again.
    m_process.waitForFinished();
}

// A value of 3435973836 gives 0.8. A window without the property gives -1, which keeps "never set"
// apart from fully transparent, 0.
double WineProgram::opacity(const QString &strWindowId)
{
    const QString output =
        X11Session::run(QStringLiteral("xprop"), {QStringLiteral("-id"), strWindowId,
                                                  QStringLiteral("_NET_WM_WINDOW_OPACITY")});
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("= (\\d+)")).match(output);
    return match.hasMatch() ? match.captured(1).toDouble() / kOpaque : -1.0;
}

// Runs one Wine command to its end and returns its exit code, or -1 if it could not start, timed
// out or crashed. The output strings are written only when the command finished in time. Without
// pErrors, error output goes to the test's own.
int WineProgram::wine(const QStringList &arguments, QString *pOutput, QString *pErrors)
{
    QProcess process;
    process.setProcessEnvironment(environment());
    if (!pErrors)
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral("wine"), arguments);
    if (!process.waitForFinished(kPrefixTimeoutMs))
        return -1;
    if (pOutput)
        *pOutput = QString::fromLocal8Bit(process.readAllStandardOutput());
    if (pErrors)
        *pErrors = QString::fromLocal8Bit(process.readAllStandardError());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// The caller owns the process and must keep it alive while the program is needed. Its windows do
// not appear in visibleWindows(), which searches by the id of m_process.
bool WineProgram::startOther(QProcess &process, const QStringList &arguments) const
{
    process.setProcessEnvironment(environment());
    process.start(QStringLiteral("wine"), arguments);
    return process.waitForStarted();
}

// Wine maps drive Z: to the root directory, so the path must be absolute: "/tmp/a.txt" becomes
// "Z:\tmp\a.txt".
QString WineProgram::windowsPath(const QString &strPath)
{
    return QStringLiteral("Z:") + QString(strPath).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

QProcessEnvironment WineProgram::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These two variables are meant for the test's own Qt. A Qt program under Wine would read them
    // too, and a forced font DPI would hide the value that setLogicalDpi() wrote.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("QT_FONT_DPI"));
    environment.insert(QStringLiteral("WINEPREFIX"), m_dirPrefix.path());
    environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
    environment.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml="));
    // LC_ALL overrides the other locale variables; with no locale set, the inherited ones stay in
    // force.
    if (!m_strLocale.isEmpty())
        environment.insert(QStringLiteral("LC_ALL"), m_strLocale);
    return environment;
}
