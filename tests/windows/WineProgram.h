#pragma once

#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>

// The cross-built Windows program run as a Windows user would run it, under
// Wine in a throwaway prefix on the test's X server: a copy of the executable
// in a folder of its own (its settings file lands beside it), found on screen
// with xdotool. The prefix lives as long as this object; Wine's processes of
// that prefix are ended with it.
class WineProgram
{
public:
    // Copies the executable and creates the prefix (some seconds). With an
    // empty path only the prefix is made; setExecutable() names the program.
    explicit WineProgram(const QString &strExecutable);
    ~WineProgram();

    WineProgram(const WineProgram &) = delete;
    WineProgram &operator=(const WineProgram &) = delete;

    bool isValid() const { return m_bValid; }
    QString iniFile() const;
    // The program that start() runs, where it lies (an installed one, say).
    void setExecutable(const QString &strPath) { m_strExecutable = strPath; }
    QString executable() const { return m_strExecutable; }
    QString prefixPath() const { return m_dirPrefix.path(); }

    // Runs a Wine command in the prefix; its exit code, or -1. The standard
    // output goes to pOutput when given, the standard error to pErrors.
    int wine(const QStringList &arguments, QString *pOutput = nullptr, QString *pErrors = nullptr);

    // Starts another Windows program in the prefix (one of the test's own)
    // without waiting for it; the caller ends it.
    bool startOther(QProcess &process, const QStringList &arguments) const;
    // A path as the program sees it, on Wine's drive for the root folder.
    static QString windowsPath(const QString &strPath);

    // The logical resolution the prefix gives its programs (Windows' own
    // setting, in the user's desktop settings).
    bool setLogicalDpi(int nDpi);

    // The locale of the Wine commands from now on, such as "de_DE.UTF-8", or
    // the test's own with an empty name; English (C.UTF-8) until set, so
    // that the tests read the English menus and dialogs whatever the
    // machine's language. Wine takes Windows' display language from it
    // (LC_ALL; LANG and LC_MESSAGES only for a locale that the system has
    // generated).
    void setLocale(const QString &strLocale) { m_strLocale = strLocale; }

    // Starts the program and waits until its main window (the ruler's, titled
    // with the program's name) shows.
    bool start();
    // Starts it with arguments and waits for its window of the given name
    // (the measuring layer's, say).
    bool start(const QStringList &listArguments, const QString &strWindowName);
    QString windowId() const { return m_strWindowId; }
    QRect geometry() const { return windowGeometry(m_strWindowId); }
    static QRect windowGeometry(const QString &strWindowId);
    // The program's visible windows, the most recently mapped last; Wine's
    // 1x1 helper windows left out.
    QStringList visibleWindows() const;
    // Waits for a visible window other than the given ones; empty on timeout.
    QString waitForNewWindow(const QStringList &listKnown) const;
    // Waits for the program to end by itself; its exit code, or -1.
    int waitForExit(int msecs);
    // Ends a program still running.
    void kill();

    // The window's opacity as Wine hands it to the X server, or -1.
    static double opacity(const QString &strWindowId);

private:
    QProcessEnvironment environment() const;
    QString waitForWindowNamed(const QString &strName) const;
    void reportMissingWindow(const QString &strName) const;

    QTemporaryDir m_dirPrefix{};
    QTemporaryDir m_dirProgram{};
    QString m_strExecutable{};
    QString m_strWindowId{};
    QString m_strLocale = QStringLiteral("C.UTF-8");
    QProcess m_process{};
    bool m_bValid = false;
};
