#pragma once

#include <QString>

// Shows the command line's answer (help, version, an error) where the user
// started the program. On Linux: standard output, or standard error for an
// error. On Windows, where a GUI program has no console of its own: the
// standard handle when it is redirected, else the console of the process
// that started the program, else a message box.
class ConsoleText
{
public:
    static void show(const QString &strText, bool bError);
};
