/*
 * Runs the application object through whole lives against a settings file that a case prepares,
 * then reads the file back to see what the run did to it. The slots get their application from
 * makeApp(), mostly inside an inner block, so that leaving the block saves the file before the
 * checks. sectionLines() shows the raw lines of a section, while QSettings gives the parsed
 * values. init() and cleanup() clear the file around each row, so no row sees what another left. A
 * second application is made only after the first is gone, since Qt allows one at a time.
 */
#include "settings/QtSettings.h"
#include "support/TestSupport.h"

#include "ruler/QtRuler.h"
#include "ruler/QtRulerModel.h"
#include "settings/QtSettingsFile.h"
#include "settings/QtSettingsTable.h"
#include "window/MainWindow.h"

#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <array>
#include <charconv>
#include <memory>

// The settings file beside the executable: what a run reads, what it writes
// at exit, and how it copes with any content. Each case runs the program's
// application object from construction (load) to destruction (save).
class TestSettingsFile : public QObject
{
    Q_OBJECT

public:
    // Keeps the pointer, not a copy of the text, so argv0 has to outlive the object; main() passes
    // its own argv[0].
    explicit TestSettingsFile(char *argv0) : m_argv0(argv0) {}

private slots:
    // Qt Test calls init() before and cleanup() after every test function, and for a function with
    // data around each of its rows.
    void init();
    void cleanup();
    void firstStartWritesNineKeys();
    void conversions_data();
    void conversions();
    void opacityFromSliderRoundTrips_data();
    void opacityFromSliderRoundTrips();
    void unknownKeysKeptAndOrientationNeverWritten();
    void hostileFiles_data();
    void hostileFiles();
    void failedSaveIsReported_data();
    void failedSaveIsReported();
    void damagedFileReportedAndKept();
    void anotherCopySavedMeanwhile();
    void showPixelsWrittenOnceUsed_data();
    void showPixelsWrittenOnceUsed();
    void edgeSettingsWrittenOnceUsed_data();
    void edgeSettingsWrittenOnceUsed();
    void measureToolWrittenOnceChanged_data();
    void measureToolWrittenOnceChanged();
    void languageWrittenOnceChosen_data();
    void languageWrittenOnceChosen();

private:
    std::unique_ptr<QtApplication> makeApp();
    // Worked out from argv[0], so the path is known while no application object exists, as in
    // init() and in checks after a run.
    QString iniFile() const { return TestSupport::iniFileOf(m_argv0); }
    QStringList generalLines() const { return sectionLines(QStringLiteral("General")); }
    QStringList sectionLines(const QString &strSection) const;
    static QVariant modelValue(const QtApplication &app, const QString &key);

    char *m_argv0 = nullptr;
    // QApplication takes argc by reference and needs it and argv for as long as it lives. They are
    // members because makeApp() returns while the application goes on using them.
    int m_argc = 1;
    // The second element stays null, the end mark an argv array has by convention.
    char *m_argv[2] = {nullptr, nullptr};
};

namespace {

// Room for any double in its shortest form.
constexpr int kShortestDoubleChars = 32;

// The text with a byte-order mark, in UTF-16 of the given byte order.
QByteArray utf16(const QString &text, QSysInfo::Endian eOrder)
{
    // Each QChar gives two bytes, the mark first. For U+00E9 the high byte is 00 and the low byte
    // E9, so little endian appends E9 00 and big endian 00 E9.
    QByteArray bytes;
    const QString marked = QChar(QChar::ByteOrderMark) + text;
    for (const QChar c : marked) {
        const char hi = char(c.unicode() >> 8);
        const char lo = char(c.unicode() & 0xff);
        bytes.append(eOrder == QSysInfo::BigEndian ? hi : lo);
        bytes.append(eOrder == QSysInfo::BigEndian ? lo : hi);
    }
    return bytes;
}

// Makes a file immutable (even root cannot change or replace it) for the
// length of a test; does nothing where the file system has no such flag.
class Immutable
{
public:
    explicit Immutable(const QString &path) : m_path(path)
    {
        // execute() returns the exit code, or a negative number if chattr cannot be started or
        // crashes, so only a flag that was really set makes the object valid.
        m_bValid = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0;
    }
    ~Immutable()
    {
        // Clears the flag only if this object set it. Left on, it would keep cleanup() from
        // removing the file and spoil the rows that follow.
        if (m_bValid)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
    }
    // With a copy, the first of the two to go would clear the flag while the other still counts on
    // it.
    Immutable(const Immutable &) = delete;
    Immutable &operator=(const Immutable &) = delete;
    bool isValid() const { return m_bValid; }

private:
    QString m_path;
    bool m_bValid = false;
};

} // namespace

std::unique_ptr<QtApplication> TestSettingsFile::makeApp()
{
    // QApplication may change argc and argv when it takes out options of its own, so both are set
    // afresh for each application.
    m_argc = 1;
    m_argv[0] = m_argv0;
    return std::make_unique<QtApplication>(m_argc, m_argv);
}

void TestSettingsFile::init()
{
    QFile::remove(iniFile());
}

void TestSettingsFile::cleanup()
{
    // A case of failedSaveIsReported() puts a directory where the file belongs. QFile::remove()
    // does not delete directories, so that one is removed as a tree first.
    QFileInfo info(iniFile());
    if (info.isDir())
        QDir(info.filePath()).removeRecursively();
    QFile::remove(iniFile());
}

QStringList TestSettingsFile::sectionLines(const QString &strSection) const
{
    // Works on the raw text, as the tests want to see exactly how a value is spelled and which
    // keys are there, which QSettings would hide.
    QStringList lines;
    bool bInSection = false;
    const QStringList all = TestSupport::readTextFile(iniFile()).split(QLatin1Char('\n'));
    for (const QString &line : all) {
        // Every line that opens with a bracket switches collecting on or off, so keys of a later
        // section do not slip in. The header itself and empty lines are left out of the result.
        if (line.startsWith(QLatin1Char('[')))
            bInSection = line == QLatin1Char('[') + strSection + QLatin1Char(']');
        else if (bInSection && !line.isEmpty())
            lines << line;
    }
    return lines;
}

QVariant TestSettingsFile::modelValue(const QtApplication &app, const QString &key)
{
    // A key that the table does not know gives an invalid QVariant instead of a null dereference.
    const QtSettingsTable::Key *pKey = QtSettingsTable::find(key);
    return pKey ? app.settings()->variant(pKey->eSetting) : QVariant();
}

void TestSettingsFile::firstStartWritesNineKeys()
{
    QString fontText;
    {
        auto pApp = makeApp();
        QCOMPARE(pApp->iniFile(), iniFile());
        // Nothing is written while the application runs; the file appears when the block ends and
        // the application is destroyed.
        QVERIFY(!QFile::exists(iniFile()));
        // Taken while the application lives, because the default QFont is the application's font
        // and may differ between machines.
        fontText = QFont().toString();
    }
    // Listed in sorted order, since the lines read are sorted before the comparison. Comparing
    // whole lists also proves that no tenth key, such as m_bShowPixels, is written at a first
    // start.
    const QStringList expected = {
        QStringLiteral("m_bIndicator=true"),
        QStringLiteral("m_bStayOnTop=false"),
        QStringLiteral("m_bVerticalUp=false"),
        QStringLiteral("m_cBackground1=#ffff00"),
        QStringLiteral("m_cBackground2=#ffff7f"),
        QStringLiteral("m_cText=#000000"),
        QStringLiteral("m_eMetric=1"),
        QStringLiteral("m_fontText=\"%1\"").arg(fontText),
        QStringLiteral("m_rOpacity=0.8"),
    };
    QStringList lines = generalLines();
    lines.sort();
    QCOMPARE(lines, expected);
}

void TestSettingsFile::conversions_data()
{
    // A row holds the raw text after the equals sign, the value the settings should then have, and
    // the text a save of that value should give. An invalid loaded value stands for the default
    // font, which conversions() fills in.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QVariant>("loaded");
    QTest::addColumn<QString>("written");

    const QVariant no(false);
    const QVariant yes(true);
    // Empty, 0 and the word false in any mix of cases read as false; other text reads as true,
    // which is why "no" a few rows down switches the setting on.
    QTest::newRow("bool empty") << "m_bIndicator" << QByteArray("") << no << "false";
    QTest::newRow("bool 0") << "m_bIndicator" << QByteArray("0") << no << "false";
    QTest::newRow("bool false") << "m_bIndicator" << QByteArray("false") << no << "false";
    QTest::newRow("bool FALSE") << "m_bStayOnTop" << QByteArray("FALSE") << no << "false";
    QTest::newRow("bool fAlSe") << "m_bVerticalUp" << QByteArray("fAlSe") << no << "false";
    QTest::newRow("bool no") << "m_bVerticalUp" << QByteArray("no") << yes << "true";
    QTest::newRow("bool 1") << "m_bStayOnTop" << QByteArray("1") << yes << "true";
    QTest::newRow("bool TRUE") << "m_bStayOnTop" << QByteArray("TRUE") << yes << "true";
    QTest::newRow("pixels shown") << "m_bShowPixels" << QByteArray("true") << yes << "true";
    QTest::newRow("pixels not shown") << "m_bShowPixels" << QByteArray("0") << no << "false";

    // The settings keep the alpha of 0x80, but the text form has room for red, green and blue
    // only, so a save would write #ff0000.
    QTest::newRow("alpha dropped") << "m_cBackground1" << QByteArray("#80ff0000")
                                   << QVariant(QColor(0xff, 0, 0, 0x80)) << "#ff0000";
    QTest::newRow("colour by name")
        << "m_cBackground2" << QByteArray("navy") << QVariant(QColor(0, 0, 0x80)) << "#000080";
    QTest::newRow("upper-case hex")
        << "m_cText" << QByteArray("#ABCDEF") << QVariant(QColor(0xab, 0xcd, 0xef)) << "#abcdef";
    // A word that names no colour loads as an invalid QColor, not as the default, and its text
    // form is that of black.
    QTest::newRow("no colour") << "m_cText" << QByteArray("notacolour") << QVariant(QColor())
                               << "#000000";

    QTest::newRow("inches") << "m_eMetric" << QByteArray("2") << QVariant(2) << "2";
    QTest::newRow("hundred pixels") << "m_eMetric" << QByteArray("0") << QVariant(0) << "0";
    // A number outside the known units is kept as it is. Text that is no number, in the next row,
    // becomes 0 and not the default 1.
    QTest::newRow("unit out of range") << "m_eMetric" << QByteArray("-5") << QVariant(-5) << "-5";
    QTest::newRow("unit no number") << "m_eMetric" << QByteArray("inch") << QVariant(0) << "0";

    QTest::newRow("opacity 0.29") << "m_rOpacity" << QByteArray("0.29") << QVariant(0.29) << "0.29";
    // Finite numbers pass without a limit, above one and below zero alike.
    QTest::newRow("opacity above one")
        << "m_rOpacity" << QByteArray("1.5") << QVariant(1.5) << "1.5";
    QTest::newRow("opacity negative")
        << "m_rOpacity" << QByteArray("-0.25") << QVariant(-0.25) << "-0.25";
    QTest::newRow("opacity zero") << "m_rOpacity" << QByteArray("0") << QVariant(0.0) << "0";
    // From here on the text is no finite number, and the opacity falls back to its default of 0.8.
    // That covers a typo, an empty value, nan, inf and 1e999, which is too large for a double.
    QTest::newRow("opacity typo") << "m_rOpacity" << QByteArray("0,8x") << QVariant(0.8) << "0.8";
    QTest::newRow("opacity empty") << "m_rOpacity" << QByteArray("") << QVariant(0.8) << "0.8";
    QTest::newRow("opacity nan") << "m_rOpacity" << QByteArray("nan") << QVariant(0.8) << "0.8";
    QTest::newRow("opacity inf") << "m_rOpacity" << QByteArray("inf") << QVariant(0.8) << "0.8";
    QTest::newRow("opacity huge") << "m_rOpacity" << QByteArray("1e999") << QVariant(0.8) << "0.8";

    const QFont serif(QStringLiteral("Serif"), 17, QFont::Bold, true);
    QTest::newRow("font") << "m_fontText" << ('"' + serif.toString().toUtf8() + '"')
                          << QVariant(serif) << QString('"' + serif.toString() + '"');
    // The quotes keep the commas in one string; the string is no font description, so the default
    // font is expected.
    QTest::newRow("font unparsable")
        << "m_fontText" << QByteArray("\"a,b,c\"") << QVariant() << QString();
}

void TestSettingsFile::conversions()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, text);
    QFETCH(QVariant, loaded);
    QFETCH(QString, written);

    QVERIFY(TestSupport::writeFile(iniFile(), "[General]\n" + key.toUtf8() + '=' + text + '\n'));
    // Read before the run, to compare with the same key afterwards. It holds what QSettings makes
    // of the text, not what the application does.
    const QVariant fileValue = QSettings(iniFile(), QSettings::IniFormat).value(key);
    QVariant actual;
    {
        // The value is copied out while the application lives; the end of the block then saves the
        // file.
        auto pApp = makeApp();
        actual = modelValue(*pApp, key);
        if (!loaded.isValid()) { // the default font
            loaded = QFont();
            written = QStringLiteral("\"%1\"").arg(QFont().toString());
        }
    }
    // A colour passes two checks: its rgba here and the whole QVariant in the else branch below.
    // An invalid colour and black have the same rgba, so the second check is the one that tells
    // them apart.
    if (loaded.userType() == QMetaType::QColor)
        QCOMPARE(actual.value<QColor>().rgba(), loaded.value<QColor>().rgba());
    if (loaded.userType() == QMetaType::QFont)
        QCOMPARE(actual.value<QFont>(), loaded.value<QFont>());
    else
        QCOMPARE(actual, loaded);

    // The run did not change the key: the file keeps what it said.
    QCOMPARE(QSettings(iniFile(), QSettings::IniFormat).value(key), fileValue);
    // The prepared file holds one key. If it is one of the nine, as m_eMetric is, the save adds
    // eight and the section has 9 lines; m_bShowPixels is not, so it stays beside the nine and
    // makes 10.
    const QtSettingsTable::Key *pKey = QtSettingsTable::find(key);
    QVERIFY(pKey);
    QCOMPARE(generalLines().size(),
             pKey->eInUse != QtSettingsTable::InUse::Always ? 10 : 9); // the nine and the one read

    // A save that writes the value writes this text.
    QTemporaryDir dir;
    // The run above left the key alone, so its file cannot show how the value would be written.
    // The text form is therefore asked of the table and put into a file of its own.
    const QString scratch = dir.filePath(QStringLiteral("scratch.ini"));
    // The temporary QSettings is destroyed at the end of the statement and writes the file then,
    // in time for the read on the next line.
    QSettings(scratch, QSettings::IniFormat).setValue(key, QtSettingsTable::toText(*pKey, actual));
    const QString content = TestSupport::readTextFile(scratch);
    // The line break is part of the search, so that 0.8 does not match a line that goes on with
    // further digits.
    QVERIFY2(content.contains(key + QLatin1Char('=') + written + QLatin1Char('\n')),
             qPrintable(content));
}

void TestSettingsFile::opacityFromSliderRoundTrips_data()
{
    QTest::addColumn<int>("slider");
    // Four slider positions in percent. 35 gives 0.35000000000000003, which needs all 17 digits,
    // while 100 gives a plain 1.
    for (const int nSlider : {29, 35, 58, 100})
        QTest::addRow("%d", nSlider) << nSlider;
}

// The opacity is written in the shortest text that reads back as the same
// double (35 * 0.01 is not the double nearest to 0.35, so it takes more
// digits than "0.35"); the standard library's shortest form is the check.
void TestSettingsFile::opacityFromSliderRoundTrips()
{
    QFETCH(int, slider);
    const qreal rOpacity = slider * 0.01;
    // to_chars() writes no terminating null; the length comes from result.ptr, and an error code
    // would mean that the buffer was too small.
    std::array<char, kShortestDoubleChars> aText{};
    const std::to_chars_result result =
        std::to_chars(aText.data(), aText.data() + aText.size(), rOpacity);
    QCOMPARE(result.ec, std::errc());
    const QString written = QString::fromLatin1(aText.data(), int(result.ptr - aText.data()));
    {
        auto pApp = makeApp();
        pApp->settings()->setValue(Settings::kOpacity, rOpacity);
    }
    // Looks for a whole line equal to this text, so both missing and surplus digits fail.
    QVERIFY2(generalLines().contains(QStringLiteral("m_rOpacity=") + written),
             qPrintable(generalLines().join(QLatin1Char(' '))));
    // The first application has saved and gone by now; this one loads what it wrote.
    auto pApp = makeApp();
    QCOMPARE(pApp->settings()->value(Settings::kOpacity), rOpacity); // exactly the same double
}

void TestSettingsFile::unknownKeysKeptAndOrientationNeverWritten()
{
    // The file has one known key, one unknown key and a foreign section. The run has to fill in
    // the eight missing keys without losing the other two entries.
    QVERIFY(TestSupport::writeFile(iniFile(), "[General]\nm_eMetric=2\nzzUnknown=kept\n"
                                              "[Elsewhere]\nother=1\n"));
    {
        auto pApp = makeApp();
        QCOMPARE(pApp->settings()->value(Settings::kMetric), 2);
        // A run that ends with a vertical ruler.
        MainWindow window(pApp->settings());
        window.findChild<QtRuler *>()->model()->setOrientation(Qt::Vertical);
    }
    const QString text = TestSupport::readTextFile(iniFile());
    QVERIFY(text.contains(QStringLiteral("zzUnknown=kept")));
    QVERIFY(text.contains(QStringLiteral("[Elsewhere]\nother=1")));
    // The first letter is left out so that both spellings, with a capital or a small o, are found
    // anywhere in the file.
    QVERIFY(!text.contains(QStringLiteral("rientation")));
    // The nine keys and zzUnknown.
    QCOMPARE(generalLines().size(), 10);

    auto pApp = makeApp();
    // Declared after the application and so destroyed before it, as a widget must not outlive its
    // QApplication.
    MainWindow window(pApp->settings());
    QCOMPARE(window.findChild<QtRuler *>()->model()->orientation(), Qt::Horizontal);
    QCOMPARE(pApp->settings()->value(Settings::kMetric), 2);
}

void TestSettingsFile::hostileFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("metric");   // what the unit reads as afterwards, -1: any
    QTest::addColumn<QString>("kept"); // what the unknown key "name" holds afterwards

    // The same bytes on every run: 7919 is odd, so the low byte of i * 7919 passes through all 256
    // values in each 256 steps, and 4096 bytes make 16 rounds.
    QByteArray binary;
    for (int i = 0; i < 4096; ++i)
        binary.append(char((i * 7919) & 0xff));
    // No unit can be read from this, so the default 1 is expected, as in the other rows whose text
    // sets none.
    QTest::newRow("garbage") << QByteArray("}{ this is = not [an ini\n==\n[\n]]]\n") << 1
                             << QString();
    QTest::newRow("binary bytes") << binary << 1 << QString();
    QTest::newRow("invalid utf-8")
        << QByteArray("[General]\nm_cText=\xff\xfe\xc3\x28\nm_fontText=\xed\xa0\x80\n") << 1
        << QString();
    // 48 << 10 is 49152 commas, below the 256 KB at which a file is refused. The unit stands after
    // the long line, so the 2 shows that reading went on past it.
    QTest::newRow("long line") << QByteArray("[General]\nm_fontText=" + QByteArray(48 << 10, ',') +
                                             "\nm_eMetric=2\n")
                               << 2 << QString();
    // The last of two equal keys wins, so the unit is 0 and not 2.
    QTest::newRow("duplicate keys")
        << QByteArray("[General]\nm_eMetric=2\nm_eMetric=0\n") << 0 << QString();
    // Keys ahead of any section header count as belonging to [General].
    QTest::newRow("no section header")
        << QByteArray("m_eMetric=2\nm_bIndicator=false\n") << 2 << QString();
    // The same key name in another section must not set the unit; hostileFiles() also checks that
    // the foreign entry survives the save.
    QTest::newRow("keys in other sections")
        << QByteArray("[Other]\nm_eMetric=2\n") << 1 << QString();
    QTest::newRow("empty") << QByteArray() << 1 << QString();
    QTest::newRow("nul bytes") << QByteArray("[General]\nm_eMetric=2\0\0\0\n", 18) << -1
                               << QString();

    // A text editor's "Unicode": read as text in that encoding, written as usual.
    const QString text = QStringLiteral("[General]\nm_eMetric=2\nname=Caf\u00e9 \u20ac\n");
    // The euro sign lies outside Latin-1, so text read in the wrong encoding cannot give this name
    // by chance.
    const QString name = QStringLiteral("Caf\u00e9 \u20ac");
    QTest::newRow("utf-16le mark") << utf16(text, QSysInfo::LittleEndian) << 2 << name;
    QTest::newRow("utf-16be mark") << utf16(text, QSysInfo::BigEndian) << 2 << name;
    // The mark and the character 0 look like UTF-32's mark.
    QTest::newRow("utf-16le mark, then the character 0")
        << utf16(QChar(0) + QStringLiteral("\n") + text, QSysInfo::LittleEndian) << 2 << name;
    QTest::newRow("utf-8 mark") << QByteArray("\xef\xbb\xbf" + text.toUtf8()) << 2 << name;
    // With no header in between, a mark taken for text would become part of the key's name, and
    // the unit would stay at 1.
    QTest::newRow("utf-8 mark, key on the first line")
        << QByteArray("\xef\xbb\xbfm_eMetric=2\n") << 2 << QString();
    // UTF-8 without a mark (Notepad's default) when it is valid UTF-8, and
    // otherwise Latin-1, as the toolkit reads it.
    QTest::newRow("utf-8") << text.toUtf8() << 2 << name;
    QTest::newRow("utf-8, one letter")
        << QByteArray("[General]\nm_eMetric=2\nname=\xc3\x9c\n") << 2 << QStringLiteral("\u00dc");
    // The byte E9 opens a longer sequence in UTF-8, and a space cannot continue it, so the text is
    // not valid UTF-8 and is read as Latin-1.
    QTest::newRow("latin-1") << QByteArray("[General]\nm_eMetric=2\nname=Caf\xe9 \xdc\n") << 2
                             << QStringLiteral("Caf\u00e9 \u00dc");
}

void TestSettingsFile::hostileFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(int, metric);
    QFETCH(QString, kept);

    QVERIFY(TestSupport::writeFile(iniFile(), content));
    {
        auto pApp = makeApp();
        // A row with -1 leaves the loaded unit open and asks only for a file that agrees with it
        // afterwards.
        if (metric >= 0)
            QCOMPARE(pApp->settings()->value(Settings::kMetric), metric);
        // From here on the variable holds what the run really loaded, and the saved file is
        // compared with that.
        metric = pApp->settings()->value(Settings::kMetric);
        // Whatever the file says, the opacity must be a usable number, neither nan nor infinite.
        QVERIFY(std::isfinite(pApp->settings()->value(Settings::kOpacity)));
    }
    // At exit the file is valid and holds the nine keys.
    QSettings settings(iniFile(), QSettings::IniFormat);
    QCOMPARE(settings.status(), QSettings::NoError);
    // The nine keys have to be there even if the file began empty or as garbage.
    for (const char *key : {"m_bIndicator", "m_bStayOnTop", "m_bVerticalUp", "m_cBackground1",
                            "m_cBackground2", "m_cText", "m_eMetric", "m_fontText", "m_rOpacity"})
        QVERIFY2(settings.contains(QString::fromLatin1(key)), key);
    QCOMPARE(settings.value(QStringLiteral("m_eMetric")).toInt(), metric);
    // The [Other] row keeps its 2 there, while m_eMetric in [General] was just found to be the
    // default.
    if (content.startsWith("[Other]"))
        QCOMPARE(settings.value(QStringLiteral("Other/m_eMetric")).toInt(), 2);
    if (!kept.isEmpty()) {
        QCOMPARE(settings.value(QStringLiteral("name")).toString(), kept);
        // The section header must be the very first text, even for the row whose content began
        // with a line holding the character 0.
        QVERIFY(TestSupport::readTextFile(iniFile()).startsWith(QStringLiteral("[General]\n")));
    }
}

// Ways to make the save fail. An immutable file can still be read, so only its save is reported;
// with the other two the load fails as well and the settings start at their defaults.
enum SaveFault
{
    DirectoryInPlace,
    ImmutableFile,
    TooLargeFile
};

void TestSettingsFile::failedSaveIsReported_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<bool>("closedByUser"); // else the process ends without it
    QTest::newRow("directory in place of the file") << int(DirectoryInPlace) << false;
    QTest::newRow("immutable file") << int(ImmutableFile) << false;
    QTest::newRow("absurdly large file") << int(TooLargeFile) << false;
    QTest::newRow("closed by the user") << int(DirectoryInPlace) << true;
    QTest::newRow("absurdly large, closed by the user") << int(TooLargeFile) << true;
}

// A save that fails says so in one line on standard error, and in a message
// box when the user closed the ruler; the file stays as it was.
void TestSettingsFile::failedSaveIsReported()
{
    QFETCH(int, fault);
    QFETCH(bool, closedByUser);
    QByteArray content("[General]\nm_eMetric=0\n");
    // The value alone has kMaxBytes characters, so the header and key around it push the file over
    // the limit.
    if (fault == TooLargeFile)
        content += "[Big]\nvalue=" + QByteArray(QtSettingsFile::kMaxBytes, 'x') + '\n';
    if (fault == DirectoryInPlace)
        QVERIFY(QDir().mkpath(iniFile()));
    else
        QVERIFY(TestSupport::writeFile(iniFile(), content));
    // Held by pointer so that the flag can be cleared before the final checks. If a check returns
    // early, the destructor clears it, and cleanup() can remove the file.
    std::unique_ptr<Immutable> pImmutable;
    if (fault == ImmutableFile) {
        pImmutable = std::make_unique<Immutable>(iniFile());
        // Setting the flag needs the right privileges and a file system that knows it; without
        // them the save would succeed and the row would prove nothing.
        if (!pImmutable->isValid())
            QSKIP("chattr +i is not available here");
    }
    // Escaped because the path goes into regular expressions, where its dots would match any
    // character.
    const QString file = QRegularExpression::escape(iniFile());
    // The messages have to be announced before they come up. An announced message that never
    // arrives fails the test, so the immutable file, which loads without trouble, must not
    // announce this one.
    if (fault != ImmutableFile)
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(QStringLiteral("^tst_settingsfile: the settings could not be read "
                                              "from %1: %2$")
                                   .arg(file, fault == TooLargeFile
                                                  ? QStringLiteral("it is larger than 256 KB")
                                                  : QStringLiteral("it cannot be read: .+"))));
    // Lives outside the block because the message box comes up while the application is being
    // destroyed.
    QString boxText;
    {
        auto pApp = makeApp();
        // The immutable file is read and gives its 0; in the other cases nothing was read and the
        // unit is the default 1.
        QCOMPARE(pApp->settings()->value(Settings::kMetric), fault == ImmutableFile ? 0 : 1);
        pApp->settings()->setValue(Settings::kMetric, Metric(2)); // cannot be saved
        const QString pattern =
            QStringLiteral("^tst_settingsfile: the settings could not be saved to %1: .+$")
                .arg(file);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(pattern));
        if (closedByUser) {
            QWidget window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // As the program ends after its last window closed.
            QTimer::singleShot(0, &window, &QWidget::close);
            // The close queued above runs once the event loop has started. It closes the last
            // window, which ends the loop with code 0.
            QCOMPARE(pApp->exec(), 0);
        }
        // Set up last, so that it meets the box shown at the end of the block. It notes the text
        // and then closes the box, which would otherwise wait for a user.
        TestSupport::onNextModal([&](QWidget *pModal) {
            if (auto *pBox = qobject_cast<QMessageBox *>(pModal))
                boxText = pBox->text();
            pModal->close();
        });
    }
    // The file must be an ordinary one again before it is read back and removed.
    pImmutable.reset();
    // Holds in both directions: a box when the user closed the window, and none when the process
    // just ended.
    QCOMPARE(!boxText.isEmpty(), closedByUser);
    if (closedByUser) {
        const QRegularExpression text(
            QStringLiteral("^The settings could not be saved to %1: .+\\.$").arg(file));
        QVERIFY2(text.match(boxText).hasMatch(), qPrintable(boxText));
    }
    if (fault == DirectoryInPlace) {
        QVERIFY(QFileInfo(iniFile()).isDir());
        // An empty directory shows that the failed save left no partial or temporary file in it.
        QVERIFY(QDir(iniFile()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    } else {
        // The unit set to 2 in the run must not show up; the file still says 0.
        QCOMPARE(TestSupport::readTextFile(iniFile()).toUtf8(), content);
    }
}

// A hand-edited line that swallows a section is reported at start, in a
// line and in a message box once the ruler shows, and at exit; the file
// stays as it is, the swallowed section included.
void TestSettingsFile::damagedFileReportedAndKept()
{
    const QByteArray content("[General]\nm_eMetric=2\nm_bIndicator=\"unterminated\n"
                             "[Calibration]\nscreen%201=1.25\n");
    QVERIFY(TestSupport::writeFile(iniFile(), content));
    const QString file = QRegularExpression::escape(iniFile());
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^tst_settingsfile: the settings in %1 "
                                                           "are not saved until it is mended: "
                                                           "line 4 .+$")
                                                .arg(file)));
    QString boxText;
    {
        auto pApp = makeApp();
        // The unit stands before the damage and is still read.
        QCOMPARE(pApp->settings()->value(Settings::kMetric), 2);
        // Must be set up before reportLoadProblem(), which shows the modal box; the callback
        // closes it so that the test can go on.
        TestSupport::onNextModal([&](QWidget *pModal) {
            if (auto *pBox = qobject_cast<QMessageBox *>(pModal))
                boxText = pBox->text();
            pModal->close();
        });
        pApp->reportLoadProblem(nullptr);
        // A real change, so that the run has something to save at its end and the refusal is put
        // to the test.
        pApp->settings()->setValue(Settings::kMetric, Metric(0));
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(
                QStringLiteral(
                    "^tst_settingsfile: the settings could not be saved to %1: line 4 .+$")
                    .arg(file)));
    }
    QVERIFY2(QRegularExpression(QStringLiteral("^The settings in %1 are not saved until it is "
                                               "mended: line 4 .+\\.$")
                                    .arg(file))
                 .match(boxText)
                 .hasMatch(),
             qPrintable(boxText));
    // Read as raw bytes, without text conversion, as the file must not differ in a single one.
    QFile saved(iniFile());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), content);
}

// Two rulers from one directory: another copy saved while this one ran. What
// this copy changed is written; every other key keeps what the other saved.
void TestSettingsFile::anotherCopySavedMeanwhile()
{
    QVERIFY(TestSupport::writeFile(iniFile(), "[General]\nm_eMetric=1\nm_rOpacity=0.8\n"
                                              "m_cText=#000000\nm_bIndicator=true\n"));
    {
        auto pApp = makeApp();
        // The one change that lasts. The other copy writes 0 to the same key below, and this run's
        // 2 is expected to win because it is saved later.
        pApp->settings()->setValue(Settings::kMetric, Metric(2));
        pApp->settings()->setValue(Settings::kIndicator, false);
        pApp->settings()->setValue(Settings::kIndicator, true); // back to what it loaded: no change

        // Plays the other copy within the same process. Being declared after pApp, it is destroyed
        // first, so its values are in the file when the application saves.
        QSettings other(iniFile(), QSettings::IniFormat);
        other.setValue(QStringLiteral("m_eMetric"), 0);
        other.setValue(QStringLiteral("m_rOpacity"), 0.5);
        other.setValue(QStringLiteral("m_cText"), QStringLiteral("#ff0000"));
        other.setValue(QStringLiteral("m_bIndicator"), false);
        other.setValue(QStringLiteral("otherKey"), 1);
    }
    QSettings settings(iniFile(), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("m_eMetric")).toInt(), 2);
    QCOMPARE(settings.value(QStringLiteral("m_rOpacity")).toDouble(), 0.5);
    QCOMPARE(settings.value(QStringLiteral("m_cText")).toString(), QStringLiteral("#ff0000"));
    // The other copy's false stays: this run ended on the value it had loaded, so it has nothing
    // of its own to write for the key.
    QCOMPARE(settings.value(QStringLiteral("m_bIndicator")).toBool(), false);
    QCOMPARE(settings.value(QStringLiteral("otherKey")).toInt(), 1);
    // The nine keys and otherKey. Four of the nine were in the file at the start, and the save
    // added the other five.
    QCOMPARE(settings.allKeys().size(), 10);
}

void TestSettingsFile::showPixelsWrittenOnceUsed_data()
{
    // An empty content means that there is no file at all; an empty written text means that the
    // key must be absent.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("switchOn");
    QTest::addColumn<bool>("switchOff");
    QTest::addColumn<QString>("written");
    QTest::newRow("never used") << QByteArray() << false << false << QString();
    QTest::newRow("switched on") << QByteArray() << true << false << "m_bShowPixels=true";
    // Back at its default and written all the same, as the setting has been in use.
    QTest::newRow("switched on and off again")
        << QByteArray() << true << true << "m_bShowPixels=false";
    QTest::newRow("in the file, off") << QByteArray("[General]\nm_bShowPixels=false\n") << false
                                      << false << "m_bShowPixels=false";
    QTest::newRow("in the file, on, switched off")
        << QByteArray("[General]\nm_bShowPixels=true\n") << false << true << "m_bShowPixels=false";
}

// The pixel count's key joins the nine only once the user has switched it
// on, or when the file has it already; a run that never touches it leaves
// the file as it was.
void TestSettingsFile::showPixelsWrittenOnceUsed()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, switchOn);
    QFETCH(bool, switchOff);
    QFETCH(QString, written);
    if (!content.isEmpty())
        QVERIFY(TestSupport::writeFile(iniFile(), content));
    {
        auto pApp = makeApp();
        // The only text in these rows that contains "true" is the switch itself, so this tells
        // whether the file has it on.
        QCOMPARE(pApp->settings()->value(Settings::kShowPixels), content.contains("true"));
        // Switching on comes before switching off, which the row that does both relies on.
        if (switchOn)
            pApp->settings()->setValue(Settings::kShowPixels, true);
        if (switchOff)
            pApp->settings()->setValue(Settings::kShowPixels, false);
    }
    QStringList listShown = generalLines().filter(QStringLiteral("m_bShowPixels"));
    QCOMPARE(listShown, written.isEmpty() ? QStringList() : QStringList(written));
    QCOMPARE(generalLines().size(), written.isEmpty() ? 9 : 10);

    // A second run reads the result. With no key in the file the written text is empty, does not
    // end in "true", and false is expected.
    auto pApp = makeApp();
    QCOMPARE(pApp->settings()->value(Settings::kShowPixels),
             written.endsWith(QLatin1String("true")));
}

void TestSettingsFile::edgeSettingsWrittenOnceUsed_data()
{
    QTest::addColumn<QString>("key");
    // The values set one after the other in the run.
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QString>("written");
    const QString snap = QStringLiteral("m_bSnapToEdges");
    const QString tolerance = QStringLiteral("m_nEdgeTolerance");
    QTest::newRow("snapping never used") << snap << QVariantList() << QString();
    QTest::newRow("snapping switched on") << snap << QVariantList{true} << "m_bSnapToEdges=true";
    QTest::newRow("snapping on and off again")
        << snap << QVariantList{true, false} << "m_bSnapToEdges=false";
    // 12 is what the setting already has, so setting it is no change and the key stays out of the
    // file.
    QTest::newRow("tolerance set to its default") << tolerance << QVariantList{12} << QString();
    QTest::newRow("tolerance changed") << tolerance << QVariantList{20} << "m_nEdgeTolerance=20";
    // The way through 20 counts as use: the key is written although the value is the default
    // again.
    QTest::newRow("tolerance changed and back")
        << tolerance << QVariantList{20, 12} << "m_nEdgeTolerance=12";
    // 999 is cut to 254 when it is set, and the file gets the cut value.
    QTest::newRow("tolerance beyond the largest")
        << tolerance << QVariantList{999} << "m_nEdgeTolerance=254";
}

// Snapping's keys join the nine only once the user changed them, so that a
// user who never snaps keeps the file as it was.
void TestSettingsFile::edgeSettingsWrittenOnceUsed()
{
    QFETCH(QString, key);
    QFETCH(QVariantList, values);
    QFETCH(QString, written);
    {
        auto pApp = makeApp();
        const QtSettingsTable::Key *pKey = QtSettingsTable::find(key);
        QVERIFY(pKey);
        // Set through the table's path, so that one loop serves both the bool and the number.
        for (const QVariant &value : values)
            pApp->settings()->setVariant(pKey->eSetting, value);
    }
    QCOMPARE(generalLines().filter(key), written.isEmpty() ? QStringList() : QStringList(written));
    QCOMPARE(generalLines().size(), written.isEmpty() ? 9 : 10);
}

void TestSettingsFile::measureToolWrittenOnceChanged_data()
{
    QTest::addColumn<QByteArray>("content");
    // The tools chosen one after the other in the run, by their keys.
    QTest::addColumn<QList<int>>("tools");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("nextRun");
    // All nine keys are present, so a run without changes has nothing to add and the file can be
    // compared byte for byte.
    const QByteArray nine = "[General]\nm_bIndicator=true\nm_bStayOnTop=false\n"
                            "m_bVerticalUp=false\nm_cBackground1=#ffff00\n"
                            "m_cBackground2=#ffff7f\nm_cText=#000000\nm_eMetric=1\n"
                            "m_fontText=\"Sans Serif,9,-1,5,50,0,0,0,0,0\"\nm_rOpacity=0.8\n";
    QTest::newRow("never chosen") << nine << QList<int>() << QString() << 1;
    // Tool 1 is the one a run starts with, so choosing it again changes nothing and writes
    // nothing.
    QTest::newRow("the first tool chosen again") << nine << QList<int>{1} << QString() << 1;
    QTest::newRow("line chosen") << nine << QList<int>{3} << "m_eTool=3" << 3;
    // Once another tool was chosen, going back to the first is written too.
    QTest::newRow("line, then spacing again") << nine << QList<int>{3, 1} << "m_eTool=1" << 1;
    QTest::newRow("in the file, kept") << nine + "\n[Measure]\nm_eTool=4\n"
                                       << QList<int>() << "m_eTool=4" << 4;
    QTest::newRow("in the file, another chosen") << nine + "\n[Measure]\nm_eTool=4\n"
                                                 << QList<int>{2} << "m_eTool=2" << 2;
    // 9 stands for no tool: the run uses the first tool instead, but leaves the 9 in the file.
    QTest::newRow("edited by hand to no tool") << nine + "\n[Measure]\nm_eTool=9\n"
                                               << QList<int>() << "m_eTool=9" << 1;
}

// The measuring layer's last tool has a section of its own, written only
// once the user chose another tool; a run that chooses none leaves the
// file as it was, byte for byte, and the nine keys as they were.
void TestSettingsFile::measureToolWrittenOnceChanged()
{
    QFETCH(QByteArray, content);
    QFETCH(QList<int>, tools);
    QFETCH(QString, written);
    QFETCH(int, nextRun);
    QVERIFY(TestSupport::writeFile(iniFile(), content));
    {
        auto pApp = makeApp();
        for (const int nTool : tools)
            pApp->settings()->setValue(Settings::kMeasureTool, MeasureTools::fromNumber(nTool));
    }
    QCOMPARE(sectionLines(QStringLiteral("Measure")),
             written.isEmpty() ? QStringList() : QStringList(written));
    QCOMPARE(generalLines().size(), 9);
    // Choosing only tool 1 counts as no choice. That holds because the one row doing so has no
    // tool in its file; with another tool there, it would be a change.
    const bool bChosen = !tools.isEmpty() && tools != QList<int>{1};
    if (!bChosen)
        QCOMPARE(TestSupport::readTextFile(iniFile()).toUtf8(), content);

    auto pApp = makeApp();
    QCOMPARE(pApp->settings()->value(Settings::kMeasureTool), MeasureTools::fromNumber(nextRun));
}

void TestSettingsFile::languageWrittenOnceChosen_data()
{
    QTest::addColumn<QByteArray>("content");
    // The languages chosen one after the other in the run.
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("nextRun");
    // Ends inside [General], so a language line appended to it belongs to that section without a
    // header of its own.
    const QByteArray nine = "[General]\nm_bIndicator=true\nm_bStayOnTop=false\n"
                            "m_bVerticalUp=false\nm_cBackground1=#ffff00\n"
                            "m_cBackground2=#ffff7f\nm_cText=#000000\nm_eMetric=1\n"
                            "m_fontText=\"Sans Serif,9,-1,5,50,0,0,0,0,0\"\nm_rOpacity=0.8\n";
    const QString system = QStringLiteral("System");
    QTest::newRow("never chosen") << nine << QStringList() << QString() << system;
    QTest::newRow("System chosen again") << nine << QStringList{system} << QString() << system;
    QTest::newRow("German chosen") << nine << QStringList{"de"} << "m_strLanguage=de"
                                   << "de";
    // A choice made and taken back is written as well, here as the word System.
    QTest::newRow("Chinese, then System again")
        << nine << QStringList{"zh_CN", system} << "m_strLanguage=System" << system;
    QTest::newRow("in the file, kept") << nine + "m_strLanguage=pt_BR\n"
                                       << QStringList() << "m_strLanguage=pt_BR"
                                       << "pt_BR";
    QTest::newRow("in the file, another chosen") << nine + "m_strLanguage=pt_BR\n"
                                                 << QStringList{"en"} << "m_strLanguage=en"
                                                 << "en";
    // Kept as it is: the program follows the desktop for it (QtTranslators).
    QTest::newRow("edited by hand to no language") << nine + "m_strLanguage=klingon\n"
                                                   << QStringList() << "m_strLanguage=klingon"
                                                   << "klingon";
}

// The language chosen in the settings dialog is written only once the user
// chose one: a run that chooses none leaves the file as it was, byte for
// byte, with the nine keys in their text forms.
void TestSettingsFile::languageWrittenOnceChosen()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, chosen);
    QFETCH(QString, written);
    QFETCH(QString, nextRun);
    QVERIFY(TestSupport::writeFile(iniFile(), content));
    {
        auto pApp = makeApp();
        for (const QString &strLanguage : chosen)
            pApp->settings()->setValue(Settings::kLanguage, strLanguage);
    }
    QCOMPARE(generalLines().filter(QStringLiteral("m_strLanguage")),
             written.isEmpty() ? QStringList() : QStringList(written));
    // The file must be untouched if no language was written, and also if it already held the very
    // line expected.
    if (written.isEmpty() || content.contains(written.toUtf8()))
        QCOMPARE(TestSupport::readTextFile(iniFile()).toUtf8(), content);

    auto pApp = makeApp();
    // The settings give back the text of the file even if it names no language, as with klingon.
    QCOMPARE(pApp->settings()->value(Settings::kLanguage), nextRun);
}

int main(int argc, char **argv)
{
    // No application object is made here: each test makes its own, and a second one beside it is
    // not allowed.
    TestSettingsFile tc(argv[0]);
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_settingsfile.moc"
