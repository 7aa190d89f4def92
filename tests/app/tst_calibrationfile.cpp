/*
 * Runs the application several times over one settings file and checks what calibrating leaves in
 * it. Each block that holds an application is one run: the file is saved by the time the block
 * ends, and only then do the tests look at it, either through a QSettings of their own or byte for
 * byte. A later run then shows what is loaded from it. The tests share the path of that file
 * through m_runs, so it is removed before and after each of them.
 */
#include "settings/QtSettings.h"
#include "support/AppRuns.h"
#include "support/TestSupport.h"

#include "settings/QtCalibrationStore.h"

#include <QSettings>
#include <QSignalSpy>

#include <memory>

// The calibration factors in the settings file: a section of their own, one
// key per screen, written only once the user has calibrated, next to the
// nine settings that stay exactly as they were.
class TestCalibrationFile : public QObject
{
    Q_OBJECT

public:
    explicit TestCalibrationFile(char *argv0) : m_runs(argv0) {}

private slots:
    void init();
    void cleanup();
    void twoScreensRoundTrip();
    void neverCalibratedWritesNoSection();
    void nineKeysUnchangedByCalibration();
    void unknownKeysAndOtherScreensKept();
    void resetRemovesOnlyThatScreen();
    void previousKeyCarriedOver();
    void unusableFactorsIgnored_data();
    void unusableFactorsIgnored();

private:
    // The caller owns the run, and destroying the pointer ends it; a test that reads the file
    // earlier would not see what the run changed.
    std::unique_ptr<QtApplication> makeApp() { return m_runs.start(); }
    QString iniFile() const { return m_runs.iniFile(); }
    QByteArray fileContent() const { return m_runs.fileContent(); }

    AppRuns m_runs;
};

// Letters, digits, '_', '-' and '.' are written to an INI file without escapes, so these names can
// be compared with the file's raw bytes.
const QString kScreenA = QStringLiteral("HDMI-1_Dell_U2415_7MT0184_1920x1200");
const QString kScreenB = QStringLiteral("____.__DISPLAY2_2560x1440");

void TestCalibrationFile::init()
{
    // The first run of a test has to start without a file, or with just the one the test writes
    // itself.
    m_runs.removeFile();
}

void TestCalibrationFile::cleanup()
{
    // Also runs after a failed test, so that its file does not reach the next one.
    m_runs.removeFile();
}

void TestCalibrationFile::twoScreensRoundTrip()
{
    {
        auto pApp = makeApp();
        QtCalibrationStore *pStore = pApp->settings()->calibration();
        QSignalSpy spy(pStore, &QtCalibrationStore::factorChanged);
        // 1.25 and 0.8125 are sums of powers of two (1 + 1/4 and 1/2 + 1/4 + 1/16), so they
        // survive the way through text exactly.
        pStore->setFactor(kScreenA, 1.25);
        pStore->setFactor(kScreenB, 0.8125);
        // One signal for each screen set, with the screen's key as its first argument.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toString(), kScreenA);
    }
    QSettings settings(iniFile(), QSettings::IniFormat);
    // Compared as text, to pin down the form in the file and not just the number.
    QCOMPARE(settings.value(QStringLiteral("Calibration/") + kScreenA).toString(),
             QStringLiteral("1.25"));
    auto pApp = makeApp();
    const QtCalibrationStore *pStore = pApp->settings()->calibration();
    QVERIFY(pStore->contains(kScreenA));
    QCOMPARE(pStore->factor(kScreenA), 1.25);
    QCOMPARE(pStore->factor(kScreenB), 0.8125);
    // A screen without a factor is not contained, yet factor() still answers, with the neutral
    // 1.0.
    QVERIFY(!pStore->contains(QStringLiteral("another_800x600")));
    QCOMPARE(pStore->factor(QStringLiteral("another_800x600")), 1.0);
}

// A file from a version without calibration loads as uncalibrated, and a
// run that does not calibrate writes it back without a new section.
void TestCalibrationFile::neverCalibratedWritesNoSection()
{
    // Starts a run and ends it at once, which leaves a file of defaults to compare with.
    makeApp().reset();
    const QByteArray today = fileContent();
    QVERIFY(today.startsWith("[General]\n"));
    {
        auto pApp = makeApp();
        QVERIFY(!pApp->settings()->calibration()->contains(kScreenA));
        // The metric ends on the value the first run wrote, so the settings have been changed and
        // saved again while the content must come out the same.
        pApp->settings()->setValue(Settings::kMetric, Metric(2));
        pApp->settings()->setValue(Settings::kMetric, Metric(1));
    }
    QCOMPARE(fileContent(), today);
    QVERIFY(!fileContent().contains("Calibration"));
}

void TestCalibrationFile::nineKeysUnchangedByCalibration()
{
    {
        auto pApp = makeApp();
        // Two settings are changed so that the comparison does not rest on defaults alone.
        pApp->settings()->setValue(Settings::kMetric, Metric(2));
        pApp->settings()->setValue(Settings::kBackground1, QColor(QStringLiteral("#123456")));
    }
    const QByteArray general = TestSupport::iniSection(fileContent(), "General");
    // The header and nine keys, one line each.
    QCOMPARE(general.count('\n'), 10);
    {
        auto pApp = makeApp();
        pApp->settings()->calibration()->setFactor(kScreenA, 1.25);
    }
    const QByteArray content = fileContent();
    QCOMPARE(TestSupport::iniSection(content, "General"), general);
    // The whole section is compared, so a second key or another form of the number would fail too.
    QCOMPARE(TestSupport::iniSection(content, "Calibration"),
             QByteArray("[Calibration]\n") + kScreenA.toLatin1() + "=1.25\n");
}

void TestCalibrationFile::unknownKeysAndOtherScreensKept()
{
    // Holds a factor for a screen this run does not have, a key that is no factor, an unknown key
    // and an unknown section. The calibration section comes first, ahead of the general one.
    QVERIFY(TestSupport::writeFile(iniFile(), "[Calibration]\nolder_1024x768=1.5\nnote=hello\n"
                                              "[General]\nm_eMetric=2\nzzUnknown=kept\n"
                                              "[Elsewhere]\nother=1\n"));
    {
        auto pApp = makeApp();
        QCOMPARE(pApp->settings()->calibration()->factor(QStringLiteral("older_1024x768")), 1.5);
        pApp->settings()->calibration()->setFactor(kScreenA, 0.9);
    }
    // Looked up by key and not compared as bytes, since the order of the sections is not what is
    // tested here.
    QSettings settings(iniFile(), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("Calibration/older_1024x768")).toString(),
             QStringLiteral("1.5"));
    QCOMPARE(settings.value(QStringLiteral("Calibration/note")).toString(),
             QStringLiteral("hello"));
    // 0.9 has no exact binary form, so it is compared as a number, for which QCOMPARE allows a
    // tiny difference.
    QCOMPARE(settings.value(QStringLiteral("Calibration/") + kScreenA).toDouble(), 0.9);
    // QSettings reads a key without a group from the [General] section.
    QCOMPARE(settings.value(QStringLiteral("zzUnknown")).toString(), QStringLiteral("kept"));
    QCOMPARE(settings.value(QStringLiteral("Elsewhere/other")).toInt(), 1);
}

// Reset takes the screen's key out of the file; another run's factors, for
// other screens, stay.
void TestCalibrationFile::resetRemovesOnlyThatScreen()
{
    {
        auto pApp = makeApp();
        pApp->settings()->calibration()->setFactor(kScreenA, 1.25);
        pApp->settings()->calibration()->setFactor(kScreenB, 1.5);
    }
    {
        // A second run, so that the reset meets factors that came from the file and not from its
        // own calibration.
        auto pApp = makeApp();
        QtCalibrationStore *pStore = pApp->settings()->calibration();
        QSignalSpy spy(pStore, &QtCalibrationStore::factorChanged);
        pStore->reset(kScreenA);
        pStore->reset(QStringLiteral("never_calibrated_1x1"));
        // Only the reset that took a factor away is announced; the one for a screen never
        // calibrated changes nothing.
        QCOMPARE(spy.count(), 1);
        QVERIFY(!pStore->contains(kScreenA));
        QCOMPARE(pStore->factor(kScreenA), 1.0);
    }
    QSettings settings(iniFile(), QSettings::IniFormat);
    QVERIFY(!settings.contains(QStringLiteral("Calibration/") + kScreenA));
    QCOMPARE(settings.value(QStringLiteral("Calibration/") + kScreenB).toDouble(), 1.5);
}

// A Windows screen's key now names the monitor too; a factor under the key
// of output and size alone still applies to it, until the user calibrates
// (the previous key stays for older versions) or resets (both go).
void TestCalibrationFile::previousKeyCarriedOver()
{
    const QString strPrevious = QStringLiteral("__._DISPLAY1_1920x1080");
    const QString strWithMonitor = QStringLiteral("__._DISPLAY1_GSM_5B08_1920x1080");
    const QByteArray content = "[Calibration]\n" + strPrevious.toLatin1() + "=1.25\n";
    QVERIFY(TestSupport::writeFile(iniFile(), content));
    {
        auto pApp = makeApp();
        QtCalibrationStore *pStore = pApp->settings()->calibration();
        // The old key alone does not count for the new name; it takes carryOver() to connect the
        // two.
        QVERIFY(!pStore->contains(strWithMonitor));
        pStore->carryOver(strPrevious, strWithMonitor);
        QVERIFY(pStore->contains(strWithMonitor));
        QCOMPARE(pStore->factor(strWithMonitor), 1.25);
    }
    // Carrying over is no calibration: the run has used 1.25 under the new name, but the section
    // is byte for byte the one written above.
    QCOMPARE(TestSupport::iniSection(fileContent(), "Calibration"), content);
    {
        auto pApp = makeApp();
        // The file does not record the carry-over, so every run has to ask for it again.
        pApp->settings()->calibration()->carryOver(strPrevious, strWithMonitor);
        pApp->settings()->calibration()->setFactor(strWithMonitor, 1.5);
    }
    QSettings settings(iniFile(), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("Calibration/") + strPrevious).toString(),
             QStringLiteral("1.25"));
    QCOMPARE(settings.value(QStringLiteral("Calibration/") + strWithMonitor).toString(),
             QStringLiteral("1.5"));
    {
        auto pApp = makeApp();
        QtCalibrationStore *pStore = pApp->settings()->calibration();
        pStore->carryOver(strPrevious, strWithMonitor);
        // The screen's own factor goes before the carried one, 1.5 and not 1.25.
        QCOMPARE(pStore->factor(strWithMonitor), 1.5);
        pStore->reset(strWithMonitor);
        QVERIFY(!pStore->contains(strWithMonitor));
        // If the previous key stayed, the next carryOver() would bring 1.25 back and undo the
        // reset.
        QVERIFY(!pStore->contains(strPrevious));
    }
    // These settings were opened before the last run and still hold both keys; sync() takes in
    // what that run has written.
    settings.sync();
    QVERIFY(!settings.contains(QStringLiteral("Calibration/") + strPrevious));
    QVERIFY(!settings.contains(QStringLiteral("Calibration/") + strWithMonitor));
}

void TestCalibrationFile::unusableFactorsIgnored_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("words") << QByteArray("big");
    QTest::newRow("zero") << QByteArray("0");
    QTest::newRow("negative") << QByteArray("-1.25");
    QTest::newRow("above 4") << QByteArray("10");
    QTest::newRow("below 0.25") << QByteArray("0.1");
    QTest::newRow("not finite") << QByteArray("inf");
}

// A hand-edited factor that is no usable calibration measures as
// uncalibrated and stays in the file as it was; setting one is refused.
void TestCalibrationFile::unusableFactorsIgnored()
{
    QFETCH(QByteArray, value);
    const QByteArray content = "[Calibration]\n" + kScreenA.toLatin1() + '=' + value + '\n';
    QVERIFY(TestSupport::writeFile(iniFile(), content));
    {
        auto pApp = makeApp();
        QtCalibrationStore *pStore = pApp->settings()->calibration();
        QVERIFY(!pStore->contains(kScreenA));
        // Another screen is used here, so that a refusal is not confused with the unusable factor
        // already in the file.
        pStore->setFactor(kScreenB, value.toDouble());
        QVERIFY(!pStore->contains(kScreenB));
    }
    // Fails if the unusable text was dropped or rewritten, and also if a key for the second screen
    // was added.
    QCOMPARE(TestSupport::iniSection(fileContent(), "Calibration"), content);
}

int main(int argc, char **argv)
{
    // Written out in place of QTEST_MAIN because the test object needs argv[0], and because that
    // macro would make an application of its own: only one may exist at a time, and each run makes
    // its own.
    TestCalibrationFile tc(argv[0]);
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_calibrationfile.moc"
