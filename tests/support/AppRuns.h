#pragma once

#include "app/QtApplication.h"

#include <QByteArray>
#include <QString>

#include <memory>

// Runs of the program's application object one after the other, as starts
// of the program would be, on the settings file of this test process: for
// tests of what one run leaves in the file for the next.
class AppRuns
{
public:
    explicit AppRuns(char *argv0) : m_argv0(argv0) {}

    // A new run; it saves when the pointer lets it go.
    std::unique_ptr<QtApplication> start();
    QString iniFile() const;
    QByteArray fileContent() const;
    void removeFile() const;

private:
    char *m_argv0 = nullptr;
    int m_argc = 1;
    char *m_argv[2] = {nullptr, nullptr};
};
