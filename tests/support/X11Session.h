#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>

#include <csignal>

// Runs the built program for real under the test's X server: a copy of the
// executable in a fresh directory (so it has a settings file of its own),
// found on screen with xdotool and looked at with screenshots.
class X11Session
{
public:
    // The copy takes the executable's own name, or strName (the Debian
    // package's command is "tavimet", say).
    explicit X11Session(const QString &strName = QString());
    ~X11Session();

    X11Session(const X11Session &) = delete;
    X11Session &operator=(const X11Session &) = delete;

    bool isValid() const;
    QString directory() const;
    // Copies the program into the directory again (after a file system was
    // mounted on it, say).
    bool copyExecutable();
    QString iniFile() const;
    bool writeSettings(const QByteArray &content) const;

    // Adds to the program's environment; takes effect at start().
    void setEnvironmentVariable(const QString &strName, const QString &strValue);
    // Keeps what the program writes on standard error for standardError()
    // instead of passing it on; takes effect at start().
    void captureStandardError() { m_bCaptureErrors = true; }
    QString standardError();

    // Starts the program and waits until its window is mapped.
    bool start();
    QString windowId() const { return m_strWindowId; }
    QProcess &process() { return m_process; }

    // The program's visible top-level windows, most recently mapped last.
    QStringList visibleWindows() const;
    static QRect windowGeometry(const QString &windowId);
    QRect geometry() const { return windowGeometry(m_strWindowId); }

    // Opens the context menu over the ruler and chooses its n-th entry with
    // the keyboard (a negative n counts from the end: -1 is the last);
    // returns false when no menu opened.
    bool chooseMenuEntry(int nEntry);
    // The program's visible window that is not the ruler window, once it is
    // shown (a dialog); empty when none came.
    QString waitForDialog();

    // Sends a signal (SIGTERM unless given) and waits for the program to end;
    // returns its exit code, or -1 when it did not end normally.
    int terminate(int nSignal = SIGTERM);
    // Waits for the program to end by itself; returns its exit code or -1.
    int waitForExit(int msecs);

    // The whole screen, or only the given region of it (quicker).
    static QImage screenshot(const QRect &rect = QRect());
    // True while the window is mapped and all its ancestors are too.
    static bool isViewable(const QString &windowId);
    // The window manager's client windows, bottom-most first, as decimal ids
    // (the form xdotool prints).
    static QStringList stackingOrder();
    // Runs a helper program (xdotool, xprop, ...) and returns its output.
    static QString run(const QString &program, const QStringList &arguments,
                       int *pExitCode = nullptr);
    static void xdotool(const QStringList &arguments);
    // Types keys (xdotool key names) one after the other.
    static void keys(const QStringList &listKeys);
    // Moves the pointer to a place on the screen and waits until it is there.
    static void mouseMove(const QPoint &pt);
    // The text on the clipboard, as another program pastes it.
    static QString clipboardText();

private:
    QTemporaryDir m_dir;
    // The program's file name in the directory; empty for the built one's.
    QString m_strName;
    QString m_strExecutable;
    QString m_strWindowId;
    QProcess m_process;
    QProcessEnvironment m_environment;
    bool m_bCaptureErrors = false;
};
