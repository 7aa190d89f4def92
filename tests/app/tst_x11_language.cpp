#include "support/TestSupport.h"
#include "support/X11Session.h"

#include "windows/ScreenText.h"

#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QTranslator>
#include <QtTest>

// The built program in another language, as a person meets it: its context
// menu and its settings dialog read off the screen under a German locale,
// and Chinese chosen in its settings, which wins over the locale. What the
// program shows is compared with its built-in translation.
class TestX11Language : public QObject
{
    Q_OBJECT

private slots:
    void germanMenuAndSettings();
    void chosenOverLocale_data();
    void chosenOverLocale();
};

namespace {

constexpr int kReadMs = 20000;
constexpr int kPollMs = 200;
// The menu's icon column, left out of the recognition.
constexpr int kMenuIconColumns = 20;
const QString kGermanRecognition = QStringLiteral("deu");
// Each try reads at another enlargement.
const int kScales[] = {ScreenText::kScale, ScreenText::kScale - 1, ScreenText::kScale + 1};

struct Text
{
    const char *pszContext;
    const char *pszSource;
};

// Entries of the context menu and labels of the settings dialog.
const Text kMenuTexts[] = {{"QtRulerMenu", "Toggle orientation"},
                           {"QtRulerMenu", "Copy reading"},
                           {"QtRulerMenu", "Settings..."},
                           {"QtRulerMenu", "Measure gap"},
                           {"QtRulerMenu", "Close"}};
const Text kDialogTexts[] = {{"QtDialogSettings", "Font:"},
                             {"QtDialogSettings", "Opacity:"},
                             {"QtDialogSettings", "Stay on top"},
                             {"QtDialogSettings", "Edge tolerance:"},
                             {"QtDialogSettings", "Language:"}};

// The translation's text as the screen shows it, without the ellipsis and
// a trailing colon, which recognition reads in several ways.
QString shown(const QTranslator &translator, const Text &text)
{
    QString strText = translator.translate(text.pszContext, text.pszSource);
    while (strText.endsWith(QLatin1Char('.')) || strText.endsWith(QLatin1Char(':')) ||
           strText.endsWith(QChar(0xff1a)))
        strText.chop(1);
    return strText;
}

// Reads the window until every text shows in it somewhere; the texts not
// found at the deadline.
QStringList missingIn(const QString &strWindow, const QStringList &listTexts,
                      const QString &strLanguage, int nColumnsToSkip, QString &strRead)
{
    QDeadlineTimer deadline(kReadMs);
    QStringList listMissing;
    for (int nTry = 0;; ++nTry) {
        const ScreenText text(X11Session::screenshot(X11Session::windowGeometry(strWindow)),
                              nColumnsToSkip, kScales[nTry % std::size(kScales)], strLanguage);
        listMissing.clear();
        for (const QString &strText : listTexts) {
            if (!text.findContaining(strText))
                listMissing << strText;
        }
        strRead = text.text();
        if (listMissing.isEmpty() || deadline.hasExpired())
            return listMissing;
        QTest::qWait(kPollMs);
    }
}

// LANG alone names the language, as on a desktop set up in German.
void underGermanLocale(X11Session &session)
{
    for (const char *pszVariable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        session.setEnvironmentVariable(QLatin1String(pszVariable), QString());
    session.setEnvironmentVariable(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
}

} // namespace

// German from the locale: the menu's entries and the settings dialog's
// labels read off the screen.
void TestX11Language::germanMenuAndSettings()
{
    if (QStandardPaths::findExecutable(QStringLiteral("tesseract")).isEmpty())
        QSKIP("tesseract is not installed");
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("tavimet_de"), QStringLiteral(":/i18n")));
    X11Session session;
    underGermanLocale(session);
    QVERIFY(session.start());

    // The menu, opened with the right button.
    const QStringList listBefore = session.visibleWindows();
    X11Session::xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"),
                         session.windowId(), QStringLiteral("200"), QStringLiteral("40"),
                         QStringLiteral("click"), QStringLiteral("3")});
    QTRY_VERIFY_WITH_TIMEOUT(session.visibleWindows().size() > listBefore.size(), kReadMs);
    QString strMenu;
    for (const QString &strWindow : session.visibleWindows()) {
        if (!listBefore.contains(strWindow))
            strMenu = strWindow;
    }
    QStringList listTexts;
    for (const Text &text : kMenuTexts)
        listTexts << shown(translator, text);
    QString strRead;
    QStringList listMissing =
        missingIn(strMenu, listTexts, kGermanRecognition, kMenuIconColumns, strRead);
    QVERIFY2(listMissing.isEmpty(), qPrintable(listMissing.join(QStringLiteral(", ")) +
                                               QStringLiteral(" not in:\n") + strRead));
    X11Session::keys({QStringLiteral("Escape")});
    QTRY_COMPARE(session.visibleWindows(), listBefore);

    // The settings dialog.
    QVERIFY(
        session.chooseMenuEntry(TestSupport::menuEntryNumber(QStringLiteral("actionSettings"))));
    const QString strDialog = session.waitForDialog();
    QVERIFY(!strDialog.isEmpty());
    listTexts.clear();
    for (const Text &text : kDialogTexts)
        listTexts << shown(translator, text);
    listMissing = missingIn(strDialog, listTexts, kGermanRecognition, 0, strRead);
    QVERIFY2(listMissing.isEmpty(), qPrintable(listMissing.join(QStringLiteral(", ")) +
                                               QStringLiteral(" not in:\n") + strRead));
    X11Session::keys({QStringLiteral("Escape")});
    QTRY_COMPARE(session.visibleWindows().size(), 1);
    QCOMPARE(session.terminate(), 0);
}

void TestX11Language::chosenOverLocale_data()
{
    QTest::addColumn<QString>("strEntry");
    QTest::addColumn<QString>("strContext");
    QTest::addColumn<QString>("strTitle");
    QTest::newRow("calibration") << "actionCalibrate"
                                 << "QtDialogCalibration"
                                 << "Calibrate";
    QTest::newRow("scale") << "actionSetScale"
                           << "QtDialogCustomScale"
                           << "Set scale";
}

// Chinese chosen in the settings wins over the German locale: the menu's
// entries open dialogs whose titles, as the window system has them, are the
// built-in translation's. (Text recognition reads Chinese at a dialog's
// size too unreliably to compare.)
void TestX11Language::chosenOverLocale()
{
    QFETCH(QString, strEntry);
    QFETCH(QString, strContext);
    QFETCH(QString, strTitle);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("tavimet_zh_CN"), QStringLiteral(":/i18n")));
    const QString strExpected = translator.translate(qPrintable(strContext), qPrintable(strTitle));
    QVERIFY(!strExpected.isEmpty());
    X11Session session;
    QVERIFY(session.writeSettings("[General]\nm_strLanguage=zh_CN\n"));
    underGermanLocale(session);
    QVERIFY(session.start());
    QVERIFY(session.chooseMenuEntry(TestSupport::menuEntryNumber(strEntry)));
    const QString strDialog = session.waitForDialog();
    QVERIFY(!strDialog.isEmpty());
    QCOMPARE(
        X11Session::run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), strDialog})
            .trimmed(),
        strExpected);
    X11Session::keys({QStringLiteral("Escape")});
    QTRY_COMPARE(session.visibleWindows().size(), 1);
    QCOMPARE(session.terminate(), 0);
}

TAVIMET_TEST_MAIN(TestX11Language)
#include "tst_x11_language.moc"
