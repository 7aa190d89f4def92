/*
 * Turns the argument list into a result the caller reads back: carry on, or end with a text and an
 * exit code. The constructor does the work: it registers its own options and the toolkit's,
 * parses, and takes the first case that fits, errors before help and help before version. Nothing
 * is printed and the process is not ended here. When no case fits, the fields keep their defaults.
 */
#include "app/QtCommandLine.h"

#include "TavimetVersion.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace {

const QString kProduct = QStringLiteral("Tavimet");

// The options QGuiApplication and QApplication take for themselves; they are
// accepted here and left to the toolkit.
const char *const kToolkitValueOptions[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "qmljsdebugger"};

// The names QCommandLineParser gives its own help and version options.
const QStringList kHelpNames = {
#if defined(Q_OS_WIN)
    QStringLiteral("?"),
#endif
    QStringLiteral("h"), QStringLiteral("help")};
const QString kHelpAll = QStringLiteral("help-all");
const QStringList kVersionNames = {QStringLiteral("v"), QStringLiteral("version")};

const char *const kToolkitFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Windows programs answer "/?" with their help.
const QString kWindowsHelp = QStringLiteral("/?");

QStringList withWindowsHelp(QStringList listArguments)
{
    // Index 0 is the program's path rather than an argument, so it is left as it is.
    for (int i = 1; i < listArguments.size(); ++i) {
        if (listArguments.at(i) == kWindowsHelp)
            listArguments[i] = QStringLiteral("--help");
    }
    return listArguments;
}

// The placeholder for an option's value.
QString valueName()
{
    return QtCommandLine::tr("value",
                             "the placeholder for an option's value, as in -style <value>");
}

void addToolkitOptions(QCommandLineParser &parser)
{
    // The value name tells the parser that the next word belongs to the option. Without it, the
    // second word of "-style fusion" would count as a positional argument, which the constructor
    // rejects.
    for (const char *pszName : kToolkitValueOptions) {
        QCommandLineOption option(QString::fromLatin1(pszName), QString(), valueName());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *pszName : kToolkitFlagOptions) {
        QCommandLineOption option(QString::fromLatin1(pszName));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The usage line as QCommandLineParser writes it, with the command's own
// name (which needs an application object there).
QString helpText(const QCommandLineParser &parser, const QString &strProgram)
{
    // The parser's first line is its usage line. The text from the first line break on is kept,
    // break included, behind a line built from the bare file name: /opt/bin/ruler gives "Usage:
    // ruler [options]".
    QString strHelp = parser.helpText();
    const int nEndOfUsage = strHelp.indexOf(QLatin1Char('\n'));
    const QString strUsage =
        QtCommandLine::tr("Usage: %1 [options]").arg(QFileInfo(strProgram).fileName());
    return strUsage + strHelp.mid(nEndOfUsage);
}

// --help-all: the help and the toolkit's options that pass through.
QString toolkitOptionsText()
{
    QStringList listOptions;
    for (const char *pszName : kToolkitValueOptions)
        listOptions << QStringLiteral("-%1 <%2>").arg(QString::fromLatin1(pszName), valueName());
    for (const char *pszName : kToolkitFlagOptions)
        listOptions << QStringLiteral("-%1").arg(QString::fromLatin1(pszName));
    return QStringLiteral("\n%1\n  %2\n")
        .arg(QtCommandLine::tr("Toolkit options (passed to Qt):"),
             listOptions.join(QStringLiteral("\n  ")));
}

} // namespace

QtCommandLine::QtCommandLine(const QStringList &listArguments)
{
    QCommandLineParser parser;
    // Makes -style one long option; by default the parser would read it as the short options s, t,
    // y, l and e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        tr("An on-screen ruler that measures in pixels, centimetres or inches."));
    // The parser's own help and version options, with texts of ours, so that
    // they speak every language the program does.
    const QCommandLineOption optionHelp(kHelpNames, tr("Displays help on commandline options."));
    const QCommandLineOption optionHelpAll(kHelpAll,
                                           tr("Displays help including Qt specific options."));
    const QCommandLineOption optionVersion(kVersionNames, tr("Displays version information."));
    parser.addOptions({optionHelp, optionHelpAll, optionVersion});
    addToolkitOptions(parser);

    // parse() only reports, where process() would print and exit by itself. The options must all
    // be added before it, since an unknown name makes it fail.
    if (!parser.parse(withWindowsHelp(listArguments))) {
        m_bExits = true;
        m_nExitCode = kUsageError;
        m_strText = QStringLiteral("%1: %2").arg(kProduct, parser.errorText());
    } else if (!parser.positionalArguments().isEmpty()) {
        // A stray word wins over a help request: "ruler --help extra" ends here with code 2 and
        // names extra.
        m_bExits = true;
        m_nExitCode = kUsageError;
        m_strText = tr("%1: Unexpected argument '%2'.")
                        .arg(kProduct, parser.positionalArguments().constFirst());
    } else if (parser.isSet(optionHelp) || parser.isSet(optionHelpAll)) {
        // The exit code stays 0 here and for the version, so isError() is false.
        m_bExits = true;
        m_strText = helpText(parser, listArguments.value(0, kProduct));
        if (parser.isSet(optionHelpAll))
            m_strText += toolkitOptionsText();
    } else if (parser.isSet(optionVersion)) {
        m_bExits = true;
        m_strText = versionText();
    }
    // The check avoids an extra blank line after a text that already ends with a line break.
    if (m_bExits && !m_strText.endsWith(QLatin1Char('\n')))
        m_strText += QLatin1Char('\n');
}

QString QtCommandLine::versionText()
{
    return QStringLiteral("%1 %2").arg(kProduct, QStringLiteral(TAVIMET_VERSION));
}
