#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The program's command line: --help (or Windows' /?), --version, and the
// toolkit's own options, which pass through to it. Anything else is an error
// named in one line. Reading it needs an application object (a
// QCoreApplication is enough, so that --help and --version work without a
// display). Its texts speak the language of the translators installed in
// that application object.
class QtCommandLine
{
    Q_DECLARE_TR_FUNCTIONS(QtCommandLine)

public:
    static constexpr int kUsageError = 2;

    // The arguments as the program got them, the program's path first.
    explicit QtCommandLine(const QStringList &listArguments);

    // The program is to end at once, showing text() with exitCode().
    bool exits() const { return m_bExits; }
    int exitCode() const { return m_nExitCode; }
    QString text() const { return m_strText; }
    // text() is an error message rather than requested output.
    bool isError() const { return m_nExitCode != 0; }

    // "Tavimet 1.0.0".
    static QString versionText();

private:
    bool m_bExits = false;
    int m_nExitCode = 0;
    QString m_strText{};
};
