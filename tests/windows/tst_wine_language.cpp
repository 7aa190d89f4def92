#include "ScreenText.h"
#include "WineProgram.h"
#include "WineTestMain.h"

#include "support/X11Session.h"

#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QtTest>

#include <cstdio>

// The cross-built Windows program speaks Windows' display language, under
// Wine set through the locale: its command line's help and errors printed in
// a console, the help shown in a message box when it was started without
// one, and its context menu, with the toolkit's texts (built into the
// program) in the same language.
class TestWineLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void printed_data();
    void printed();
    void shownWithoutConsole();
    void germanMenu();

private:
    std::unique_ptr<WineProgram> m_pProgram{};
};

namespace {

constexpr int kSlowMs = 20000;
constexpr int kPollMs = 200;
const QString kGerman = QStringLiteral("de_DE.UTF-8");
const QString kWindowsHelp = QStringLiteral("/?");
// A menu's icon column, left out when its text is read.
constexpr int kMenuIconColumns = 30;

// The visible window of that title; empty when there is none.
QString visibleWindowNamed(const QString &strTitle)
{
    return X11Session::run(QStringLiteral("xdotool"),
                           {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                            QStringLiteral("--name"),
                            QLatin1Char('^') + strTitle + QLatin1Char('$')})
        .section(QLatin1Char('\n'), 0, 0)
        .trimmed();
}

} // namespace

void TestWineLanguage::initTestCase()
{
    m_pProgram = std::make_unique<WineProgram>(qEnvironmentVariable("TAVIMET_WINDOWS_EXE"));
    QVERIFY2(m_pProgram->isValid(), "the Wine prefix could not be set up");
}

void TestWineLanguage::cleanupTestCase()
{
    m_pProgram.reset();
}

void TestWineLanguage::printed_data()
{
    QTest::addColumn<QString>("strLocale");
    QTest::addColumn<QString>("strArgument");
    QTest::addColumn<int>("nExitCode");
    QTest::addColumn<QStringList>("listTexts");

    // The usage line and the options are the program's texts, the heading
    // above the options and the error the toolkit's.
    QTest::newRow("German help")
        << kGerman << kWindowsHelp << 0
        << QStringList{
               QStringLiteral("Aufruf: Tavimet.exe [Optionen]"),
               QStringLiteral("Ein Bildschirmlineal, das in Pixeln, Zentimetern oder Zoll misst."),
               QStringLiteral("Optionen:"), QStringLiteral("Zeigt Versionsinformationen an.")};
    QTest::newRow("Simplified Chinese help")
        << QStringLiteral("zh_CN.UTF-8") << kWindowsHelp << 0
        << QStringList{QStringLiteral("用法：Tavimet.exe [选项]"), QStringLiteral("选项："),
                       QStringLiteral("显示版本信息。")};
    QTest::newRow("German error") << kGerman << QStringLiteral("--bogus") << 2
                                  << QStringList{
                                         QStringLiteral("Tavimet: Unbekannte Option 'bogus'.")};
    QTest::newRow("no translation")
        << QStringLiteral("pl_PL.UTF-8") << kWindowsHelp << 0
        << QStringList{QStringLiteral("Usage: Tavimet.exe [options]"), QStringLiteral("Options:"),
                       QStringLiteral("Displays version information.")};
}

// Standard output and standard error redirected, as into a file from a
// Command Prompt: UTF-8.
void TestWineLanguage::printed()
{
    QFETCH(QString, strLocale);
    QFETCH(QString, strArgument);
    QFETCH(int, nExitCode);
    QFETCH(QStringList, listTexts);
    m_pProgram->setLocale(strLocale);
    QString strOutput;
    QString strErrors;
    QCOMPARE(m_pProgram->wine({m_pProgram->executable(), strArgument}, &strOutput, &strErrors),
             nExitCode);
    strOutput += strErrors;
    for (const QString &strText : listTexts)
        QVERIFY2(strOutput.contains(strText),
                 qPrintable(strText + QStringLiteral(" in:\n") + strOutput));
}

// Started as from Explorer, without a console: the help in a message box.
void TestWineLanguage::shownWithoutConsole()
{
    m_pProgram->setLocale(kGerman);
    QCOMPARE(m_pProgram->wine({QStringLiteral("start"), QStringLiteral("/unix"),
                               m_pProgram->executable(), QStringLiteral("--help")}),
             0);
    QString strBox;
    QTRY_VERIFY_WITH_TIMEOUT(!(strBox = visibleWindowNamed(QStringLiteral("Tavimet"))).isEmpty(),
                             kSlowMs);
    const QRect rectBox = WineProgram::windowGeometry(strBox);
    // Text recognition for English reads German words well enough without
    // their umlauts; these have none.
    const QStringList listTexts = {QStringLiteral("Zeigt Versionsinformationen an"),
                                   QStringLiteral("Optionen:")};
    QDeadlineTimer deadline(kSlowMs);
    auto readsAll = [&](const ScreenText &text) {
        return std::all_of(listTexts.cbegin(), listTexts.cend(),
                           [&](const QString &strText) { return text.findContaining(strText); });
    };
    ScreenText text(X11Session::screenshot(rectBox));
    while (!readsAll(text) && !deadline.hasExpired()) {
        QTest::qWait(kPollMs);
        text = ScreenText(X11Session::screenshot(rectBox));
    }
    QVERIFY2(readsAll(text), qPrintable(text.text()));
    // The box stays until the prefix's processes end with the test.
}

// The ruler's context menu in German, read off the screen: the program's
// entries, and beside "Close" its key as the toolkit's German names it.
void TestWineLanguage::germanMenu()
{
    m_pProgram->setLocale(kGerman);
    QVERIFY(m_pProgram->start());
    const QRect rectRuler = m_pProgram->geometry();
    const QStringList listBefore = m_pProgram->visibleWindows();
    X11Session::mouseMove(rectRuler.topLeft() +
                          QPoint(rectRuler.width() / 3, rectRuler.height() / 2));
    X11Session::xdotool({QStringLiteral("click"), QStringLiteral("3")});
    const QString strMenu = m_pProgram->waitForNewWindow(listBefore);
    QVERIFY(!strMenu.isEmpty());
    const QStringList listTexts = {QStringLiteral("Ausrichtung wechseln"),
                                   QStringLiteral("Messwert kopieren"),
                                   QStringLiteral("Einstellungen"), QStringLiteral("Lupe"),
                                   QStringLiteral("Schließen Strg+F4")};
    auto readsAll = [&](const ScreenText &text) {
        return std::all_of(listTexts.cbegin(), listTexts.cend(),
                           [&](const QString &strText) { return text.findContaining(strText); });
    };
    const QString strGerman = QStringLiteral("deu");
    const QRect rectMenu = WineProgram::windowGeometry(strMenu);
    QDeadlineTimer deadline(kSlowMs);
    ScreenText text(X11Session::screenshot(rectMenu), kMenuIconColumns, ScreenText::kScale,
                    strGerman);
    while (!readsAll(text) && !deadline.hasExpired()) {
        QTest::qWait(kPollMs);
        text = ScreenText(X11Session::screenshot(rectMenu), kMenuIconColumns, ScreenText::kScale,
                          strGerman);
    }
    QVERIFY2(readsAll(text), qPrintable(text.text()));
    m_pProgram->kill();
}

int main(int argc, char **argv)
{
    return runWineTest<QCoreApplication, TestWineLanguage>(argc, argv, {"wine", "tesseract"});
}

#include "tst_wine_language.moc"
