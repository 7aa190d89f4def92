#pragma once

#include <QString>
#include <QtGlobal>

// Started where no display can be opened (no DISPLAY, or one that cannot be
// reached), the toolkit's platform plug-in aborts the program with a core
// dump and several lines that suggest reinstalling it. While this guard
// lives, that failure instead ends the program with kExitCode and one line
// saying that no display could be opened. The plug-in's other messages are
// held back meanwhile and passed on when the guard goes.
//
// It is made just before the application object and goes once that
// object exists.
class QtNoDisplayGuard
{
public:
    static constexpr int kExitCode = 1;

    // strProgram begins the line, as the program's other lines begin.
    explicit QtNoDisplayGuard(const QString &strProgram);
    ~QtNoDisplayGuard();

    QtNoDisplayGuard(const QtNoDisplayGuard &) = delete;
    QtNoDisplayGuard &operator=(const QtNoDisplayGuard &) = delete;

    // The line, without its end.
    static QString message(const QString &strProgram);

private:
    static void handle(QtMsgType eType, const QMessageLogContext &context,
                       const QString &strMessage);
};
