/*
 * Compares the program's translation files with the texts that an extraction run finds in its
 * sources, and checks the rules for that comparison on fixed examples. The extraction runs once,
 * before the tests, and leaves its messages in a list that the completeness test looks up in each
 * language's file by context, source and comment. A second test walks the finished messages of
 * each file and matches regular expressions against source and translation, with the toolkit's
 * translation for that language installed first, since key names are accepted in its words. Both
 * tests gather their problems and fail once at the end, so one run names them together.
 */
#include "platform/QtTranslators.h"

#include <QKeySequence>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

// The translations in translations/*.ts against the program's sources: every
// text the sources hand to the translation functions has a finished
// translation in every language, and each translation keeps what the program
// or the user relies on: placeholders, the accelerator, key names, unit
// symbols after a number, file name patterns.
class TestTranslationFiles : public QObject
{
    Q_OBJECT

private slots:
    void marks_data();
    void marks();
    // Qt Test runs this slot before the others whatever its place here, and runs none of them if
    // it fails, so complete() can rely on m_listUsed.
    void initTestCase();
    void complete_data();
    void complete();
    void keepsMarks_data();
    void keepsMarks();

private:
    // One message element of a .ts file. An empty strType stands for a finished translation;
    // otherwise it holds the type attribute, such as "unfinished" or "vanished".
    struct Message
    {
        QString strContext{};
        QString strSource{};
        QString strComment{};
        QString strType{};
        // One entry for a plain text, or one for each numerusform of a plural. A translation
        // element without text gives one empty entry, which complete() looks for.
        QStringList listTranslations{};

        QString key() const
        {
            // The separator keeps the three parts apart, so "ab" + "c" and "a" + "bc" give
            // different keys. XML 1.0 does not allow this control character, so it cannot come
            // from a text in the file.
            return strContext + QLatin1Char('\x1f') + strSource + QLatin1Char('\x1f') + strComment;
        }
        QString where() const
        {
            // For reports only: the comment is left out, so two messages that differ in nothing
            // else read alike here.
            return strContext + QStringLiteral(": \"") + strSource + QLatin1Char('"');
        }
    };

    // Appends to listMessages without clearing it, so callers pass an empty list. On failure it
    // returns false with the reason in strError, and the list may already hold the messages read
    // before the error.
    static bool read(const QString &strFile, QString &strLanguage, QVector<Message> &listMessages,
                     QString &strError);
    static QString fileOf(const QString &strLanguage);

    // Filled by initTestCase() and only read afterwards. An empty list would let complete() pass
    // without comparing anything, which is why the extraction is checked for one known text.
    QVector<Message> m_listUsed{};
    QTemporaryDir m_dirWork{};
};

namespace {

constexpr int kExtractTimeoutMs = 120000;

// Matches %1 to %99, %n and the localised forms such as %L1. The percent sign in "100 %" is
// followed by neither a digit nor n, so it is no placeholder.
const QRegularExpression kPlaceholder(QStringLiteral("%L?(?:\\d{1,2}|n)"));
// One & before a character that is no space (&& is an ampersand).
const QRegularExpression kAccelerator(QStringLiteral("&(?=[^\\s&])"));
// One or more modifiers, then a function key, a capitalised word such as Arrow, a single letter or
// digit, or one of - + =. "Ctrl+Shift+C" is found as one match, not as two.
const QRegularExpression kKeys(QStringLiteral(
    "\\b(?:(?:Ctrl|Shift|Alt|Meta)\\+)+(?:F\\d{1,2}\\b|[A-Z][a-z]+|[A-Za-z0-9]\\b|[-+=])"));
// A unit symbol after a number or a placeholder; "in" only where no word or
// placeholder follows, which would make it the preposition.
const QRegularExpression kUnit(QStringLiteral(
    "(?:\\d|%L?\\d{1,2}|%n)\\s?(px|cm|mm|dpi|pt|°|%(?!L?\\d|n)|in(?!\\s*[\\w%]))(?!\\w)"));
// Takes everything from "(*." to the closing bracket, so a change of an extension or of its case
// counts as a difference.
const QRegularExpression kFilePattern(QStringLiteral("\\(\\*\\.[^)]*\\)"));

// Sorted, so that comparing two results ignores word order but not number: "%1: %2" equals "%2:
// %1", while "%1 %1" differs from "%1". nGroup picks a capture group; 0 is the whole match.
QStringList matches(const QRegularExpression &expression, const QString &strText, int nGroup = 0)
{
    QStringList listFound;
    QRegularExpressionMatchIterator it = expression.globalMatch(strText);
    while (it.hasNext())
        listFound << it.next().captured(nGroup);
    listFound.sort();
    return listFound;
}

int acceleratorCount(QString strText)
{
    // The pairs must go first: in "R&&D" the second & stands before a letter and would otherwise
    // count as an accelerator.
    strText.replace(QStringLiteral("&&"), QString());
    return matches(kAccelerator, strText).size();
}

// A key name may stand in the translation as written or as the toolkit
// writes it in the language installed ("Strg+O" in German).
QStringList acceptedKeyForms(const QString &strKeys)
{
    QStringList listForms{strKeys};
    // The native text depends on the translation installed at the time of the call, so the caller
    // installs the language first. A name that is no key, such as Arrow, parses as unknown and
    // adds nothing here.
    const QKeySequence sequence = QKeySequence::fromString(strKeys, QKeySequence::PortableText);
    if (sequence.count() == 1 && sequence[0] != Qt::Key_unknown)
        listForms << sequence.toString(QKeySequence::NativeText);
    // Translates the modifiers alone and keeps the last part as written. This covers names the
    // toolkit cannot parse: with German installed, "Ctrl+Shift+Arrow" gives "Strg+Umschalt+Arrow".
    QStringList listParts = strKeys.split(QLatin1Char('+'));
    const QString strKey = listParts.takeLast();
    for (QString &strPart : listParts)
        strPart = QCoreApplication::translate("QShortcut", qPrintable(strPart));
    listForms << (listParts + QStringList{strKey}).join(QLatin1Char('+'));
    return listForms;
}

// What the translation loses of the source's marks.
QStringList lostMarks(const QString &strSource, const QString &strTranslation)
{
    // Placeholders, accelerators, units and file patterns are compared both ways, so an extra one
    // in the translation is reported as well as a missing one.
    QStringList listLost;
    if (matches(kPlaceholder, strSource) != matches(kPlaceholder, strTranslation))
        listLost << QStringLiteral("placeholders");
    if (acceleratorCount(strSource) != acceleratorCount(strTranslation))
        listLost << QStringLiteral("the accelerator");
    // Keys are checked in one direction only: each one in the source must occur in the translation
    // in one of its accepted forms. The report names the key as the source writes it.
    for (const QString &strKeys : matches(kKeys, strSource)) {
        const QStringList listForms = acceptedKeyForms(strKeys);
        if (std::none_of(listForms.cbegin(), listForms.cend(),
                         [&](const QString &strForm) { return strTranslation.contains(strForm); }))
            listLost << strKeys;
    }
    // Group 1 is the symbol without its number, so "2.9 cm" and "2,9 cm" agree although the
    // decimal sign differs.
    if (matches(kUnit, strSource, 1) != matches(kUnit, strTranslation, 1))
        listLost << QStringLiteral("unit symbols");
    if (matches(kFilePattern, strSource) != matches(kFilePattern, strTranslation))
        listLost << QStringLiteral("file name patterns");
    return listLost;
}

} // namespace

// The rules of keepsMarks() on translations the files may come to hold.
void TestTranslationFiles::marks_data()
{
    QTest::addColumn<QString>("strSource");
    QTest::addColumn<QString>("strTranslation");
    QTest::addColumn<QStringList>("listLost");

    const QStringList listNone;
    const QStringList listPlaceholders{QStringLiteral("placeholders")};
    const QStringList listAccelerator{QStringLiteral("the accelerator")};
    const QStringList listUnits{QStringLiteral("unit symbols")};
    QTest::newRow("placeholders moved") << QStringLiteral("Could not save %1: %2")
                                        << QStringLiteral("%1 konnte nicht: %2") << listNone;
    QTest::newRow("placeholder lost")
        << QStringLiteral("Could not save %1: %2") << QStringLiteral("Nicht gespeichert: %2")
        << listPlaceholders;
    QTest::newRow("placeholder doubled")
        << QStringLiteral("Saved %1") << QStringLiteral("%1 %1 gespeichert") << listPlaceholders;
    QTest::newRow("plural") << QStringLiteral("%n pixel(s)") << QStringLiteral("%n Pixel")
                            << listNone;
    // The singular must keep %n too; writing the number out as a word counts as a loss.
    QTest::newRow("plural lost") << QStringLiteral("%n pixel(s)") << QStringLiteral("ein Pixel")
                                 << listPlaceholders;
    // "%L1" and "%1" are different strings to the comparison. Both count as a number before px, so
    // the unit is not reported as well.
    QTest::newRow("localised number")
        << QStringLiteral("%L1 px") << QStringLiteral("%1 px") << listPlaceholders;
    QTest::newRow("accelerator moved")
        << QStringLiteral("&Settings...") << QStringLiteral("&Einstellungen ...") << listNone;
    // Only the number of accelerators is compared, not the letter or its place, so one in brackets
    // after the text is accepted.
    QTest::newRow("accelerator after the text")
        << QStringLiteral("&Settings...") << QStringLiteral("设置(&S)...") << listNone;
    QTest::newRow("accelerator lost")
        << QStringLiteral("&Close") << QStringLiteral("Schließen") << listAccelerator;
    // Once "&&" is removed, the remaining & stands before a space, which gives 0 on both sides.
    QTest::newRow("ampersand is no accelerator")
        << QStringLiteral("Copy && paste, A & B") << QStringLiteral("Kopieren und einfügen")
        << listNone;
    QTest::newRow("key kept") << QStringLiteral("Toggle orientation (Ctrl+O)")
                              << QStringLiteral("Ausrichtung wechseln (Ctrl+O)") << listNone;
    QTest::newRow("key in the toolkit's words")
        << QStringLiteral("Close (Ctrl+F4)") << QStringLiteral("Schließen (Strg+F4)") << listNone;
    QTest::newRow("modifiers in the toolkit's words")
        << QStringLiteral("Ctrl+Shift+Arrow") << QStringLiteral("Strg+Umschalt+Arrow") << listNone;
    // Accepted would be "Ctrl+Shift+C" or "Strg+Umschalt+C"; the translation ends in F, so neither
    // is contained in it.
    QTest::newRow("key changed") << QStringLiteral("Copy colour (Ctrl+Shift+C)")
                                 << QStringLiteral("Farbe kopieren (Strg+Umschalt+F)")
                                 << QStringList{QStringLiteral("Ctrl+Shift+C")};
    QTest::newRow("units kept") << QStringLiteral("1 cm = %1 px on this screen")
                                << QStringLiteral("1 cm = %1 px auf diesem Bildschirm") << listNone;
    // The source has the units % and px, the translation only %, because "Pixel" is no symbol.
    QTest::newRow("unit translated") << QStringLiteral("%1 px (at 100 %)")
                                     << QStringLiteral("%1 Pixel (bei 100 %)") << listUnits;
    QTest::newRow("percent lost") << QStringLiteral("%1 px (at 100 %)")
                                  << QStringLiteral("%1 px (bei 100 Prozent)") << listUnits;
    QTest::newRow("inch") << QStringLiteral("Δ 2.9 in") << QStringLiteral("Δ 2,9 Zoll")
                          << listUnits;
    // A placeholder follows "in", so it is not taken for inches and the translation need not keep
    // it.
    QTest::newRow("the preposition in") << QStringLiteral("Saved %1 in %2")
                                        << QStringLiteral("%1 unter %2 gespeichert") << listNone;
    QTest::newRow("file pattern") << QStringLiteral("PNG pictures (*.png)")
                                  << QStringLiteral("PNG-Bilder (*.PNG)")
                                  << QStringList{QStringLiteral("file name patterns")};
}

void TestTranslationFiles::marks()
{
    QFETCH(QString, strSource);
    QFETCH(QString, strTranslation);
    QFETCH(QStringList, listLost);
    // The toolkit's German names of the keys.
    QtTranslators translators;
    // Must come before lostMarks(); without it, rows with "Strg" would be reported as having lost
    // their key.
    translators.install(QStringLiteral("de"));
    QCOMPARE(lostMarks(strSource, strTranslation), listLost);
}

QString TestTranslationFiles::fileOf(const QString &strLanguage)
{
    // The macros for paths and names must be string literals, because they are joined with the
    // neighbouring text at compile time.
    return QStringLiteral(TAVIMET_TS_DIR "/tavimet_%1.ts").arg(strLanguage);
}

bool TestTranslationFiles::read(const QString &strFile, QString &strLanguage,
                                QVector<Message> &listMessages, QString &strError)
{
    QFile file(strFile);
    if (!file.open(QIODevice::ReadOnly)) {
        strError = file.errorString();
        return false;
    }
    QXmlStreamReader reader(&file);
    QString strContext;
    Message message;
    while (!reader.atEnd()) {
        reader.readNext();
        const QStringRef name = reader.name();
        if (reader.isStartElement()) {
            if (name == QLatin1String("TS")) {
                strLanguage = reader.attributes().value(QLatin1String("language")).toString();
            } else if (name == QLatin1String("name")) {
                // Stays in force for the messages that follow, until the next context gives its
                // name.
                strContext = reader.readElementText();
            } else if (name == QLatin1String("message")) {
                message = Message();
                message.strContext = strContext;
            } else if (name == QLatin1String("source")) {
                // With its default behaviour readElementText() raises an error on a child element,
                // so an unexpected one in a source text makes the whole read fail.
                message.strSource = reader.readElementText();
            } else if (name == QLatin1String("comment")) {
                message.strComment = reader.readElementText();
            } else if (name == QLatin1String("translation")) {
                message.strType = reader.attributes().value(QLatin1String("type")).toString();
                // Either text, or a numerus form for each plural.
                QString strText;
                reader.readNext();
                // The error check ends the loop on a broken or cut-off file, where the closing tag
                // never comes. The name is asked of the reader again each time, as it has moved on
                // since the start tag.
                while (!reader.hasError() &&
                       (!reader.isEndElement() || reader.name() != QLatin1String("translation"))) {
                    if (reader.isCharacters())
                        strText += reader.text();
                    else if (reader.isStartElement() &&
                             reader.name() == QLatin1String("numerusform"))
                        message.listTranslations << reader.readElementText();
                    reader.readNext();
                }
                // With plural forms, strText holds only the white space between them and is
                // dropped.
                if (message.listTranslations.isEmpty())
                    message.listTranslations << strText.trimmed();
            }
        } else if (reader.isEndElement() && name == QLatin1String("message")) {
            // Added at the closing tag, when source, comment and translation have all been read.
            listMessages << message;
        }
    }
    strError = reader.errorString();
    return !reader.hasError();
}

// What the sources hand to the translation functions, extracted afresh as
// the update target does.
void TestTranslationFiles::initTestCase()
{
    QVERIFY(m_dirWork.isValid());
    const QString strExtract = m_dirWork.filePath(QStringLiteral("used.ts"));
    QStringList listArguments{QStringLiteral("-silent"), QStringLiteral("-locations"),
                              QStringLiteral("none"), QStringLiteral("-I"),
                              QStringLiteral(TAVIMET_SOURCE_DIR)};
    // The directories come as one list separated by commas: "a,b" adds the directories a and b
    // below the source directory.
    for (const QString &strDir :
         QString::fromLatin1(TAVIMET_TRANSLATED_DIRS).split(QLatin1Char(',')))
        listArguments << QStringLiteral(TAVIMET_SOURCE_DIR "/") + strDir;
    listArguments << QStringLiteral("-ts") << strExtract;
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::ForwardedChannels);
    lupdate.start(QStringLiteral(TAVIMET_LUPDATE), listArguments);
    // False when the tool could not be started as well as when it runs longer than the two minutes
    // allowed.
    QVERIFY(lupdate.waitForFinished(kExtractTimeoutMs));
    QCOMPARE(lupdate.exitCode(), 0);
    QString strLanguage;
    QString strError;
    QVERIFY2(read(strExtract, strLanguage, m_listUsed, strError), qPrintable(strError));
    // The command line's texts are among them: the extraction sees the code.
    QVERIFY(std::any_of(m_listUsed.cbegin(), m_listUsed.cend(), [](const Message &message) {
        return message.strContext == QLatin1String("QtCommandLine") &&
               message.strSource == QLatin1String("Displays version information.");
    }));
}

void TestTranslationFiles::complete_data()
{
    QTest::addColumn<QString>("strLanguage");
    for (const QString &strLanguage :
         QString::fromLatin1(TAVIMET_LANGUAGES).split(QLatin1Char(',')))
        QTest::newRow(qPrintable(strLanguage)) << strLanguage;
}

// Every text in use has a finished translation; one marked vanished or
// obsolete (gone from the sources when the file was last updated) does not
// count.
void TestTranslationFiles::complete()
{
    QFETCH(QString, strLanguage);
    QString strFileLanguage;
    QVector<Message> listMessages;
    QString strError;
    QVERIFY2(read(fileOf(strLanguage), strFileLanguage, listMessages, strError),
             qPrintable(strError));
    // Language and script are compared but not the country, so "de" and "de_DE" agree, while
    // simplified and traditional Chinese do not.
    QCOMPARE(QLocale(strFileLanguage).language(), QLocale(strLanguage).language());
    QCOMPARE(QLocale(strFileLanguage).script(), QLocale(strLanguage).script());

    QHash<QString, Message> hashByKey;
    // If a key occurs twice in the file, the later message replaces the earlier one.
    for (const Message &message : qAsConst(listMessages))
        hashByKey.insert(message.key(), message);
    QStringList listProblems;
    for (const Message &used : qAsConst(m_listUsed)) {
        const auto it = hashByKey.constFind(used.key());
        // Each text is reported once, for the first reason that applies. The last case compares
        // whole entries, so a single empty plural form is enough to report the text.
        if (it == hashByKey.constEnd())
            listProblems << QStringLiteral("missing: ") + used.where();
        else if (!it->strType.isEmpty())
            listProblems << it->strType + QStringLiteral(": ") + used.where();
        else if (it->listTranslations.contains(QString()))
            listProblems << QStringLiteral("empty: ") + used.where();
    }
    QVERIFY2(listProblems.isEmpty(), qPrintable(fileOf(strLanguage) + QStringLiteral("\n  ") +
                                                listProblems.join(QStringLiteral("\n  "))));
}

void TestTranslationFiles::keepsMarks_data()
{
    // The same rows, one for each language, so a language added to the build's list is covered by
    // both tests.
    complete_data();
}

void TestTranslationFiles::keepsMarks()
{
    QFETCH(QString, strLanguage);
    // The toolkit's words for the keys in this language.
    QtTranslators translators;
    translators.install(strLanguage);
    QString strFileLanguage;
    QVector<Message> listMessages;
    QString strError;
    QVERIFY2(read(fileOf(strLanguage), strFileLanguage, listMessages, strError),
             qPrintable(strError));
    QStringList listProblems;
    for (const Message &message : qAsConst(listMessages)) {
        // Goes through the messages of the file rather than m_listUsed; those with a type are left
        // to complete().
        if (!message.strType.isEmpty())
            continue;
        // Each plural form is held against the same source, so every form has to keep all the
        // marks by itself.
        for (const QString &strTranslation : message.listTranslations) {
            const QStringList listLost = lostMarks(message.strSource, strTranslation);
            if (!listLost.isEmpty())
                listProblems << message.where() + QStringLiteral(" -> \"") + strTranslation +
                                    QStringLiteral("\" loses ") +
                                    listLost.join(QStringLiteral(", "));
        }
    }
    QVERIFY2(listProblems.isEmpty(), qPrintable(fileOf(strLanguage) + QStringLiteral("\n  ") +
                                                listProblems.join(QStringLiteral("\n  "))));
}

QTEST_MAIN(TestTranslationFiles)
#include "tst_translationfiles.moc"
