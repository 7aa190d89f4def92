/*
 * Feeds argument lists to QtCommandLine and compares its answer: whether the program is to exit,
 * with which code and with what text. Each row of answers_data() is one command line with the
 * answer expected, and answers() checks it without starting the program. A row that does not exit
 * has code 0 and an empty text.
 */
#include "TavimetVersion.h"
#include "app/QtCommandLine.h"

#include <QtTest>

// What the command line answers before the program starts, and what it
// leaves to the program and the toolkit.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
};

void TestCommandLine::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("exits");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("text");

    // The version is joined in by the preprocessor, so TAVIMET_VERSION has to be a string literal.
    const QString strVersion = QStringLiteral("Tavimet " TAVIMET_VERSION "\n");
    const QString strUsage = QStringLiteral("Usage: tavimet [options]\n");
    QTest::newRow("none") << QStringList() << false << 0 << QString();
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << true << 0
                               << strVersion;
    QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << true << 0 << strVersion;
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << true << 0 << strUsage;
    QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << true << 0 << strUsage;
    // Windows' own way of asking, as at a Command Prompt.
    QTest::newRow("/?") << QStringList{QStringLiteral("/?")} << true << 0 << strUsage;
    // Expects the same first line as --help; answers() tells the two apart by the toolkit's
    // options.
    QTest::newRow("--help-all") << QStringList{QStringLiteral("--help-all")} << true << 0
                                << strUsage;
    QTest::newRow("unknown option")
        << QStringList{QStringLiteral("--bogus")} << true << QtCommandLine::kUsageError
        << QStringLiteral("Tavimet: Unknown option 'bogus'.\n");
    // "fusion" is the value of -style and must not be reported as an unexpected argument; the
    // error has to name the x after it.
    QTest::newRow("unknown after a good one")
        << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("-x")}
        << true << QtCommandLine::kUsageError << QStringLiteral("Tavimet: Unknown option 'x'.\n");
    QTest::newRow("argument") << QStringList{QStringLiteral("file.txt")} << true
                              << QtCommandLine::kUsageError
                              << QStringLiteral("Tavimet: Unexpected argument 'file.txt'.\n");
    // The toolkit's own options reach the toolkit, not an error.
    QTest::newRow("toolkit options")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"),
                       QStringLiteral("-style"), QStringLiteral("fusion"),
                       QStringLiteral("-reverse")}
        << false << 0 << QString();
}

void TestCommandLine::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, exits);
    QFETCH(int, exitCode);
    QFETCH(QString, text);

    // The first entry stands for the program's own name, as in argv, and is not taken for an
    // argument.
    const QtCommandLine commandLine(QStringList{QStringLiteral("/usr/bin/tavimet")} + arguments);
    QCOMPARE(commandLine.exits(), exits);
    QCOMPARE(commandLine.exitCode(), exitCode);
    // Help and version also exit, but with code 0, so they are no errors.
    QCOMPARE(commandLine.isError(), exitCode != 0);
    // Help starts with the usage line; everything else is the whole text.
    if (text.startsWith(QStringLiteral("Usage:"))) {
        QVERIFY2(commandLine.text().startsWith(text), qPrintable(commandLine.text()));
        QVERIFY(commandLine.text().contains(QStringLiteral("--version")));
        // Only --help-all lists the toolkit's options; the plain help of the other rows must leave
        // them out.
        QCOMPARE(commandLine.text().contains(QStringLiteral("-platform")),
                 QTest::currentDataTag() == QStringLiteral("--help-all"));
    } else {
        QCOMPARE(commandLine.text(), text);
    }
}

// Needs no display, as no window or GUI application is made.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
