/*
 * Checks language selection in three steps that feed one another.
 * QtDesktopLanguages::fromEnvironment() turns environment variables into an ordered list of wanted
 * languages, QtTranslators::choose() settles on one name from that list and the user's choice, and
 * install() makes the running application use it. The first two steps are table-driven and get
 * their whole input from the rows, so the tester's own locale plays no part. The third changes the
 * translators of the whole application, and its effect is seen by translating known texts before
 * and after.
 */
#include "platform/QtDesktopLanguages.h"
#include "platform/QtTranslators.h"

#include <QDialogButtonBox>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QtTest>

// Which language the program speaks: what the desktop asks for, how that
// finds one of the translations, and the translators installed for it (the
// program's and the toolkit's), switched while the program runs.
class TestTranslators : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data: the latter fills the
    // table first, then the slot runs once for each row.
    void desktopLanguages_data();
    void desktopLanguages();
    void choice_data();
    void choice();
    void everyTranslationBuiltIn();
    void installsProgramAndToolkit_data();
    void installsProgramAndToolkit();
    void switchesWhileRunning();
};

namespace {

// Texts of the program's command line and of the toolkit, as a way to see
// which translations are installed.
const char *const kProgramContext = "QtCommandLine";
// Must match the source text in its context character for character. A lookup that finds nothing
// returns the source text itself, so a stale string here would look just like English.
const char *const kProgramText = "Displays version information.";
const char *const kToolkitContext = "QCommandLineParser";
const char *const kToolkitText = "Options:";

// Looks the text up anew on each call, so the result follows the translators installed at that
// moment.
QString programText()
{
    return QCoreApplication::translate(kProgramContext, kProgramText);
}

QString toolkitText()
{
    return QCoreApplication::translate(kToolkitContext, kToolkitText);
}

QProcessEnvironment environmentOf(const QStringList &listVariables)
{
    // Starts out empty rather than as a copy of the system's environment, so a variable a row
    // doesn't list is unset.
    QProcessEnvironment environment;
    for (const QString &strVariable : listVariables) {
        // Each entry needs an '='; the first one divides it. "LC_ALL=" gives the name "LC_ALL"
        // with an empty value, which is set but empty, not absent.
        const int nEquals = strVariable.indexOf(QLatin1Char('='));
        environment.insert(strVariable.left(nEquals), strVariable.mid(nEquals + 1));
    }
    return environment;
}

} // namespace

// The environment read as gettext reads it for messages.
void TestTranslators::desktopLanguages_data()
{
    QTest::addColumn<QStringList>("listVariables");
    QTest::addColumn<QStringList>("listExpected");

    // The expected names keep their country and codeset: taking "de_DE.UTF-8" down to "de" is left
    // to choose().
    const QString strGerman = QStringLiteral("de_DE.UTF-8");
    QTest::newRow("LANG") << QStringList{QStringLiteral("LANG=de_DE.UTF-8")}
                          << QStringList{strGerman};
    QTest::newRow("LC_MESSAGES before LANG")
        << QStringList{QStringLiteral("LANG=de_DE.UTF-8"),
                       QStringLiteral("LC_MESSAGES=fr_FR.UTF-8")}
        << QStringList{QStringLiteral("fr_FR.UTF-8")};
    QTest::newRow("LC_ALL before LC_MESSAGES")
        << QStringList{QStringLiteral("LC_ALL=ru_RU.UTF-8"),
                       QStringLiteral("LC_MESSAGES=fr_FR.UTF-8"),
                       QStringLiteral("LANG=de_DE.UTF-8")}
        << QStringList{QStringLiteral("ru_RU.UTF-8")};
    QTest::newRow("an empty LC_ALL counts as unset")
        << QStringList{QStringLiteral("LC_ALL="), QStringLiteral("LANG=de_DE.UTF-8")}
        << QStringList{strGerman};
    // LANGUAGE replaces the locale instead of going in front of it: ru_RU.UTF-8 isn't in the
    // expected list.
    QTest::newRow("LANGUAGE before all")
        << QStringList{QStringLiteral("LANGUAGE=pt_BR:de"), QStringLiteral("LC_ALL=ru_RU.UTF-8")}
        << QStringList{QStringLiteral("pt_BR"), QStringLiteral("de")};
    // Split at the colons, ":fr::" gives "", "fr", "" and "". Only "fr" stays, and LANG doesn't
    // fill the gaps.
    QTest::newRow("LANGUAGE's empty parts")
        << QStringList{QStringLiteral("LANGUAGE=:fr::"), QStringLiteral("LANG=de_DE.UTF-8")}
        << QStringList{QStringLiteral("fr")};
    QTest::newRow("an empty LANGUAGE")
        << QStringList{QStringLiteral("LANGUAGE="), QStringLiteral("LANG=de_DE.UTF-8")}
        << QStringList{strGerman};
    // LC_ALL=C asks for the untranslated program (as scripts do), whatever
    // the session's LANGUAGE says; C.UTF-8 is another locale.
    QTest::newRow("C outweighs LANGUAGE")
        << QStringList{QStringLiteral("LANGUAGE=de"), QStringLiteral("LC_ALL=C"),
                       QStringLiteral("LANG=de_DE.UTF-8")}
        << QStringList{QStringLiteral("C")};
    // POSIX is reported as "C", so whoever reads the list meets one name for both.
    QTest::newRow("POSIX outweighs LANGUAGE")
        << QStringList{QStringLiteral("LANGUAGE=de"), QStringLiteral("LANG=POSIX")}
        << QStringList{QStringLiteral("C")};
    QTest::newRow("nothing set is C")
        << QStringList{QStringLiteral("LANGUAGE=de")} << QStringList{QStringLiteral("C")};
    QTest::newRow("C.UTF-8 leaves LANGUAGE in force")
        << QStringList{QStringLiteral("LANGUAGE=de"), QStringLiteral("LANG=C.UTF-8")}
        << QStringList{QStringLiteral("de")};
}

void TestTranslators::desktopLanguages()
{
    QFETCH(QStringList, listVariables);
    QFETCH(QStringList, listExpected);
    // The lists are compared element by element, so the order of preference counts as well as the
    // names.
    QCOMPARE(QtDesktopLanguages::fromEnvironment(environmentOf(listVariables)), listExpected);
}

void TestTranslators::choice_data()
{
    QTest::addColumn<QString>("strChoice");
    QTest::addColumn<QStringList>("listDesktop");
    QTest::addColumn<QStringList>("listAvailable");
    QTest::addColumn<QString>("strExpected");

    const QString strSystem = QtTranslators::kSystem;
    const QString strEnglish = QtTranslators::kEnglish;
    // Portuguese and Chinese are here only with a country, so their rows test how a name finds a
    // relative, not just how its country is cut off.
    const QStringList listSix = {QStringLiteral("de"), QStringLiteral("es"),
                                 QStringLiteral("fr"), QStringLiteral("pt_BR"),
                                 QStringLiteral("ru"), QStringLiteral("zh_CN")};
    // Adds a row that offers these six translations; the rows that need another list call newRow()
    // themselves.
    auto row = [&](const char *pszName, const QString &strChoice, const QStringList &listDesktop,
                   const QString &strExpected) {
        QTest::newRow(pszName) << strChoice << listDesktop << listSix << strExpected;
    };
    row("a locale's name", strSystem, {QStringLiteral("de_DE.UTF-8")}, QStringLiteral("de"));
    row("Windows' form", strSystem, {QStringLiteral("ru-RU")}, QStringLiteral("ru"));
    row("another country", strSystem, {QStringLiteral("de_AT.UTF-8@euro")}, QStringLiteral("de"));
    row("language alone", strSystem, {QStringLiteral("fr")}, QStringLiteral("fr"));
    // Portugal has no translation of its own here, so the one for Brazil serves, being the same
    // language.
    row("Portuguese of Portugal", strSystem, {QStringLiteral("pt-PT")}, QStringLiteral("pt_BR"));
    row("Simplified Chinese", strSystem, {QStringLiteral("zh-Hans-CN")}, QStringLiteral("zh_CN"));
    row("Chinese of Singapore", strSystem, {QStringLiteral("zh_SG")}, QStringLiteral("zh_CN"));
    // The shared language code isn't enough for Chinese: zh_CN is on offer, yet a reader of
    // Traditional Chinese gets English.
    row("Traditional Chinese", strSystem, {QStringLiteral("zh-TW")}, strEnglish);
    // The desktop's order decides, not that of the translations: pl has none, es_MX finds "es",
    // and "de" isn't reached although it stands before "es" in listSix.
    row("first with a translation", strSystem,
        {QStringLiteral("pl_PL"), QStringLiteral("es_MX"), QStringLiteral("de")},
        QStringLiteral("es"));
    row("unknown names skipped", strSystem, {QStringLiteral("xx_YY"), QStringLiteral("fr_CA")},
        QStringLiteral("fr"));
    // English first: the user prefers the untranslated program to the next
    // language in the list.
    row("English first", strSystem, {QStringLiteral("en-GB"), QStringLiteral("de-DE")}, strEnglish);
    row("C", strSystem, {QStringLiteral("C")}, strEnglish);
    row("C.UTF-8", strSystem, {QStringLiteral("C.UTF-8")}, strEnglish);
    row("no translation", strSystem, {QStringLiteral("pl_PL.UTF-8")}, strEnglish);
    row("nothing known", strSystem, {}, strEnglish);
    row("system in any case", QStringLiteral("system"), {QStringLiteral("ru")},
        QStringLiteral("ru"));
    row("empty choice follows the desktop", QString(), {QStringLiteral("ru")},
        QStringLiteral("ru"));
    row("chosen language", QStringLiteral("zh_CN"), {QStringLiteral("de")},
        QStringLiteral("zh_CN"));
    // English is a valid choice although it isn't among the translations; treated as unknown, it
    // would fall through to the desktop's German.
    row("chosen English", strEnglish, {QStringLiteral("de")}, strEnglish);
    // A choice edited by hand, or one a later version no longer has.
    row("chosen without a translation", QStringLiteral("pl"), {QStringLiteral("de")},
        QStringLiteral("de"));
    row("unknown choice", QStringLiteral("klingon"), {QStringLiteral("fr_FR")},
        QStringLiteral("fr"));
    row("unknown choice, English desktop", QStringLiteral("xx"), {QStringLiteral("en_US")},
        strEnglish);
    // A choice is matched as loosely as a desktop name: pt_PT finds pt_BR before the desktop's
    // German is considered.
    row("chosen country", QStringLiteral("pt_PT"), {QStringLiteral("de")}, QStringLiteral("pt_BR"));
    // pt_BR stands first in the list, so taking the first translation of the same language would
    // fail here; the exact country has to win.
    QTest::newRow("own country first")
        << strSystem << QStringList{QStringLiteral("pt_PT")}
        << QStringList{QStringLiteral("pt_BR"), QStringLiteral("pt_PT")} << QStringLiteral("pt_PT");
    QTest::newRow("no translations")
        << strSystem << QStringList{QStringLiteral("de")} << QStringList() << strEnglish;
}

void TestTranslators::choice()
{
    QFETCH(QString, strChoice);
    QFETCH(QStringList, listDesktop);
    QFETCH(QStringList, listAvailable);
    QFETCH(QString, strExpected);
    QCOMPARE(QtTranslators::choose(strChoice, listDesktop, listAvailable), strExpected);
}

// Each language the build lists is built into the program.
void TestTranslators::everyTranslationBuiltIn()
{
    QStringList listLanguages = QString::fromLatin1(TAVIMET_LANGUAGES).split(QLatin1Char(','));
    // The comparison minds the order, so available() has to return its names sorted.
    listLanguages.sort();
    QCOMPARE(QtTranslators::available(), listLanguages);
}

void TestTranslators::installsProgramAndToolkit_data()
{
    QTest::addColumn<QString>("strLanguage");
    // The rows come from the program itself, so a language added to the build is tested without a
    // change here.
    for (const QString &strLanguage : QtTranslators::available())
        QTest::newRow(qPrintable(strLanguage)) << strLanguage;
}

// The program's texts and the toolkit's speak the language; English goes
// back to the source texts.
void TestTranslators::installsProgramAndToolkit()
{
    QFETCH(QString, strLanguage);
    QtTranslators translators;
    QCOMPARE(translators.install(strLanguage), strLanguage);
    QCOMPARE(translators.language(), strLanguage);
    // An untranslated text comes back as its source, so being different is the proof, with no need
    // to spell out each language's wording.
    QVERIFY2(programText() != QLatin1String(kProgramText), qPrintable(programText()));
    QVERIFY2(toolkitText() != QLatin1String(kToolkitText), qPrintable(toolkitText()));

    QCOMPARE(translators.install(QtTranslators::kEnglish), QtTranslators::kEnglish);
    QCOMPARE(programText(), QLatin1String(kProgramText));
    QCOMPARE(toolkitText(), QLatin1String(kToolkitText));
}

// A second install() replaces the first, and a widget on screen sets its
// texts anew at once.
void TestTranslators::switchesWhileRunning()
{
    // Made before the first install(), so the button has to pick up each later language by itself.
    QDialogButtonBox buttons(QDialogButtonBox::Close);
    const QString strEnglish = buttons.button(QDialogButtonBox::Close)->text();
    QtTranslators translators;

    translators.install(QStringLiteral("de"));
    const QString strGerman = programText();
    // Widgets learn of a new language through an event, so the check runs the event loop until the
    // button has changed; programText() needs no such wait.
    QTRY_VERIFY(buttons.button(QDialogButtonBox::Close)->text() != strEnglish);
    const QString strGermanClose = buttons.button(QDialogButtonBox::Close)->text();

    translators.install(QStringLiteral("fr"));
    QVERIFY(programText() != strGerman);
    // Together with the check above, this tells French from German still in force and from no
    // translation at all.
    QVERIFY(programText() != QLatin1String(kProgramText));
    QTRY_VERIFY(buttons.button(QDialogButtonBox::Close)->text() != strGermanClose);

    translators.install(QtTranslators::kEnglish);
    QCOMPARE(programText(), QLatin1String(kProgramText));
    QTRY_COMPARE(buttons.button(QDialogButtonBox::Close)->text(), strEnglish);
}

// Creates the application object before the tests run; the button box and the translators depend
// on it.
QTEST_MAIN(TestTranslators)
#include "tst_translators.moc"
