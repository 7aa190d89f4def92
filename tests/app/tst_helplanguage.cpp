/*
 * Runs the built program as a child process, once per table row, and checks its exit code and the
 * text it prints, so that the real environment picks the language and not the test's own process.
 * answers_data() gives for a row the variables to set, the arguments, the expected exit code and
 * the texts to look for; answers() builds the environment, starts the program and searches its
 * output. initTestCase() comes first and finds the program: if it fails, Qt Test runs none of the
 * rows.
 */
#include "app/QtCommandLine.h"

#include <QProcess>
#include <QtTest>

// The built program ($TAVIMET_EXE) answers its command line in the language
// the environment asks for, as a user's shell would start it: its own texts
// and the toolkit's, English where there is no translation.
class TestHelpLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void answers_data();
    void answers();

private:
    QString m_strProgram{};
};

namespace {

// A program that hangs fails its row after 30 seconds instead of blocking the whole test.
constexpr int kRunTimeoutMs = 30000;
// What decides the language; each row sets its own.
const char *const kLanguageVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

} // namespace

// An unset variable gives an empty path, which does not exist either, so a missing setting ends
// the test here with a clear message and not as a failed start in every row.
void TestHelpLanguage::initTestCase()
{
    m_strProgram = qEnvironmentVariable("TAVIMET_EXE");
    QVERIFY2(QFileInfo::exists(m_strProgram), "TAVIMET_EXE names no program");
}

// Variables are written as NAME=value. The texts are searched for as parts of the output, so a row
// lists only a few telling pieces and does not depend on line breaks or the order of the options.
void TestHelpLanguage::answers_data()
{
    QTest::addColumn<QStringList>("listVariables");
    QTest::addColumn<QStringList>("listArguments");
    QTest::addColumn<int>("nExitCode");
    QTest::addColumn<QStringList>("listTexts");

    const QStringList listHelp = {QStringLiteral("--help")};
    // The usage line and the option descriptions are the program's own
    // texts, the heading above the options is the toolkit's.
    QTest::newRow("German")
        << QStringList{QStringLiteral("LANG=de_DE.UTF-8")} << listHelp << 0
        << QStringList{
               QStringLiteral("Aufruf: Tavimet [Optionen]"),
               QStringLiteral("Ein Bildschirmlineal, das in Pixeln, Zentimetern oder Zoll misst."),
               QStringLiteral("Optionen:"),
               QStringLiteral("Zeigt Hilfe zu den Kommandozeilenoptionen an."),
               QStringLiteral("Zeigt Versionsinformationen an.")};
    QTest::newRow("Spanish") << QStringList{QStringLiteral("LANG=es_ES.UTF-8")} << listHelp << 0
                             << QStringList{
                                    QStringLiteral("Uso: Tavimet [opciones]"),
                                    QStringLiteral("Opciones:"),
                                    QStringLiteral("Muestra la información de la versión.")};
    QTest::newRow("French") << QStringList{QStringLiteral("LANG=fr_FR.UTF-8")} << listHelp << 0
                            << QStringList{QStringLiteral("Utilisation : Tavimet [options]"),
                                           QStringLiteral("Options :"),
                                           QStringLiteral("Affiche les informations de version.")};
    QTest::newRow("Brazilian Portuguese")
        << QStringList{QStringLiteral("LANG=pt_BR.UTF-8")} << listHelp << 0
        << QStringList{QStringLiteral("Uso: Tavimet [opções]"), QStringLiteral("Opções:"),
                       QStringLiteral("Mostra informações sobre a versão.")};
    QTest::newRow("Russian") << QStringList{QStringLiteral("LANG=ru_RU.UTF-8")} << listHelp << 0
                             << QStringList{QStringLiteral("Использование: Tavimet [параметры]"),
                                            QStringLiteral("Параметры:"),
                                            QStringLiteral("Вывод сведений о версии.")};
    QTest::newRow("Simplified Chinese")
        << QStringList{QStringLiteral("LANG=zh_CN.UTF-8")} << listHelp << 0
        << QStringList{QStringLiteral("用法：Tavimet [选项]"), QStringLiteral("选项："),
                       QStringLiteral("显示版本信息。")};

    // Which variable decides.
    QTest::newRow("LANGUAGE before LANG")
        << QStringList{QStringLiteral("LANGUAGE=fr:de"), QStringLiteral("LANG=de_DE.UTF-8")}
        << listHelp << 0 << QStringList{QStringLiteral("Affiche les informations de version.")};
    // LANGUAGE is a list in order of preference, separated by colons. Polish has no translation,
    // as the row "no translation" below shows, so the search has to go on to Russian and not stop
    // at English.
    QTest::newRow("LANGUAGE's first with a translation")
        << QStringList{QStringLiteral("LANGUAGE=pl:ru"), QStringLiteral("LANG=pl_PL.UTF-8")}
        << listHelp << 0 << QStringList{QStringLiteral("Вывод сведений о версии.")};
    QTest::newRow("LC_ALL before LANG")
        << QStringList{QStringLiteral("LC_ALL=de_DE.UTF-8"), QStringLiteral("LANG=fr_FR.UTF-8")}
        << listHelp << 0 << QStringList{QStringLiteral("Zeigt Versionsinformationen an.")};
    QTest::newRow("LC_MESSAGES before LANG")
        << QStringList{QStringLiteral("LC_MESSAGES=ru_RU.UTF-8"),
                       QStringLiteral("LANG=fr_FR.UTF-8")}
        << listHelp << 0 << QStringList{QStringLiteral("Вывод сведений о версии.")};

    // English, the source texts, where nothing fits.
    const QStringList listEnglish = {QStringLiteral("Usage: Tavimet [options]"),
                                     QStringLiteral("Options:"),
                                     QStringLiteral("Displays version information.")};
    QTest::newRow("no translation")
        << QStringList{QStringLiteral("LANG=pl_PL.UTF-8")} << listHelp << 0 << listEnglish;
    QTest::newRow("unknown language")
        << QStringList{QStringLiteral("LANG=xx_YY.UTF-8")} << listHelp << 0 << listEnglish;
    // The C locale switches translation off altogether, so neither the German in LANGUAGE nor the
    // one in LANG may show.
    QTest::newRow("LC_ALL=C outweighs LANGUAGE")
        << QStringList{QStringLiteral("LANGUAGE=de"), QStringLiteral("LC_ALL=C"),
                       QStringLiteral("LANG=de_DE.UTF-8")}
        << listHelp << 0 << listEnglish;
    // With an empty list the child has none of the four variables, whatever the machine running
    // the test has set.
    QTest::newRow("nothing set") << QStringList() << listHelp << 0 << listEnglish;

    // Errors: the toolkit's message and the program's own.
    QTest::newRow("German unknown option")
        << QStringList{QStringLiteral("LANG=de_DE.UTF-8")} << QStringList{QStringLiteral("--bogus")}
        << QtCommandLine::kUsageError
        << QStringList{QStringLiteral("Tavimet: Unbekannte Option 'bogus'.")};
    QTest::newRow("German argument")
        << QStringList{QStringLiteral("LANG=de_DE.UTF-8")}
        << QStringList{QStringLiteral("file.txt")} << QtCommandLine::kUsageError
        << QStringList{QStringLiteral("Tavimet: Unerwartetes Argument „file.txt“.")};
}

// Runs one row. The first check that fails ends the row, so the checks go from "has it finished"
// through "did it end normally" to the code and the texts.
void TestHelpLanguage::answers()
{
    QFETCH(QStringList, listVariables);
    QFETCH(QStringList, listArguments);
    QFETCH(int, nExitCode);
    QFETCH(QStringList, listTexts);

    // The rest of the environment is kept, since the program may need it to start at all, for
    // example to find its libraries.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // All four go first, not just those the row sets: with LANGUAGE=fr left over from the machine,
    // a row that sets only LANG=de_DE.UTF-8 would get French.
    for (const char *pszVariable : kLanguageVariables)
        environment.remove(QString::fromLatin1(pszVariable));
    for (const QString &strVariable : listVariables) {
        // Cuts at the first equals sign: "LANG=de_DE.UTF-8" has it at 4, which gives the name
        // "LANG" and, from 5 on, the value "de_DE.UTF-8". Every entry needs one.
        const int nEquals = strVariable.indexOf(QLatin1Char('='));
        environment.insert(strVariable.left(nEquals), strVariable.mid(nEquals + 1));
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(m_strProgram, listArguments);
    // False also when the program could not be started, not only when the time is up.
    QVERIFY(process.waitForFinished(kRunTimeoutMs));
    // Checked before the exit code, because that code means nothing after a crash.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), nExitCode);
    // The answer, or the error, in UTF-8 as the locales ask for.
    const QString strOutput = QString::fromUtf8(nExitCode == 0 ? process.readAllStandardOutput()
                                                               : process.readAllStandardError());
    // The message carries the whole output, so that a wrong language can be told from a changed
    // wording.
    for (const QString &strText : listTexts)
        QVERIFY2(strOutput.contains(strText),
                 qPrintable(strText + QStringLiteral(" in:\n") + strOutput));
}

QTEST_GUILESS_MAIN(TestHelpLanguage)
#include "tst_helplanguage.moc"
