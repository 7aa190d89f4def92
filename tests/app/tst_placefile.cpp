/*
 * Plays whole runs of the application on one settings file and checks what each leaves in the
 * [Placement] section. A run starts the application, tells the place store where the window began
 * with setStart() and where it went with setPlace(), and saves when the application object is
 * destroyed. The file therefore may be checked only after the block around the run has closed or
 * the pointer has been reset.
 */
#include "settings/QtSettings.h"
#include "support/AppRuns.h"
#include "support/TestSupport.h"

#include "settings/QtRulerPlaceStore.h"

#include <QSettings>
#include <QtTest>

#include <memory>

// Where the ruler was left, in the settings file: a section of its own,
// written only by a run whose window ends elsewhere than it started, and
// then only for the screen it ends on.
class TestPlaceFile : public QObject
{
    Q_OBJECT

public:
    explicit TestPlaceFile(char *argv0) : m_runs(argv0) {}

private slots:
    void init();
    void cleanup();
    void roundTrip();
    void unmovedRunLeavesFileAsItWas_data();
    void unmovedRunLeavesFileAsItWas();
    void onlyTheEndScreenWritten();
    void anotherCopysPlaceKept();

private:
    AppRuns m_runs;
};

namespace {

// Screen names serve as keys in the file. These hold only letters, digits, hyphens and
// underscores, which QSettings writes without escaping, so the tests can look for them in the raw
// bytes.
const QString kLaptop = QStringLiteral("eDP-1_BOE_0x0a1c");
const QString kMonitor = QStringLiteral("HDMI-1_GSM_LG_ULTRAFINE_0x0006ab12");
const QtRulerPlace kStart(QPoint(480, 492), 960, Qt::Horizontal);
// Differs from the start in every part, and its negative x shows that the sign survives: it is
// saved as "-20 700 1200 vertical".
const QtRulerPlace kMoved(QPoint(-20, 700), 1200, Qt::Vertical);

const QByteArray kNineKeys("[General]\nm_bIndicator=true\nm_bStayOnTop=false\n"
                           "m_bVerticalUp=false\nm_cBackground1=#ffff00\n"
                           "m_cBackground2=#ffff7f\nm_cText=#000000\nm_eMetric=1\n"
                           "m_fontText=\"Sans Serif,9,-1,5,50,0,0,0,0,0\"\nm_rOpacity=0.8\n");

} // namespace

// Removed before a test as well as after it, so that a file left by an aborted run is not loaded;
// roundTrip() counts on starting without places.
void TestPlaceFile::init()
{
    m_runs.removeFile();
}

void TestPlaceFile::cleanup()
{
    m_runs.removeFile();
}

void TestPlaceFile::roundTrip()
{
    {
        auto pApp = m_runs.start();
        QtRulerPlaceStore *pStore = pApp->settings()->placeStore();
        QVERIFY(pStore->places().isEmpty());
        // The start is only what later places are compared with, so it does not count as a change
        // itself.
        pStore->setStart(kLaptop, kStart);
        QVERIFY(!pStore->isChanged());
        pStore->setPlace(kLaptop, kMoved);
        QVERIFY(pStore->isChanged());
    }
    const QByteArray section = TestSupport::iniSection(m_runs.fileContent(), "Placement");
    // The line break in front ties the name to the start of a line, so the same name as the value
    // of LastScreen cannot match.
    QVERIFY2(section.contains('\n' + kLaptop.toLatin1() + "=-20 700 1200 vertical\n"),
             section.constData());
    QVERIFY2(section.contains("\nLastScreen=" + kLaptop.toLatin1() + '\n'), section.constData());
    // Three lines, the section's header, the place and LastScreen, so nothing else was written.
    QCOMPARE(section.count('\n'), 3);
    auto pApp = m_runs.start();
    const QtRulerPlaceStore *pStore = pApp->settings()->placeStore();
    QCOMPARE(pStore->places().value(kLaptop), kMoved);
    QCOMPARE(pStore->places().size(), 1);
    QCOMPARE(pStore->lastScreen(), kLaptop);
}

void TestPlaceFile::unmovedRunLeavesFileAsItWas_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("moveAndBack");
    QTest::newRow("nine keys") << kNineKeys << false;
    QTest::newRow("nine keys, moved and put back") << kNineKeys << true;
    // The place in this file equals kStart, so the run starts and ends on it, and the section has
    // to stay as it is.
    QTest::newRow("a place kept") << kNineKeys + "[Placement]\n" + kLaptop.toLatin1() +
                                         "=480 492 960 horizontal\n" +
                                         "LastScreen=" + kLaptop.toLatin1() + '\n'
                                  << false;
}

// A run that ends where it started (also after moving back there) writes
// nothing of the section, and the nine keys stay as they were.
void TestPlaceFile::unmovedRunLeavesFileAsItWas()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, moveAndBack);
    QVERIFY(TestSupport::writeFile(m_runs.iniFile(), content));
    {
        auto pApp = m_runs.start();
        QtRulerPlaceStore *pStore = pApp->settings()->placeStore();
        pStore->setStart(kLaptop, kStart);
        if (moveAndBack) {
            // Goes to another screen and back, so the store has to compare the end with the start;
            // remembering that something moved would not do.
            pStore->setPlace(kMonitor, kMoved);
            pStore->setPlace(kLaptop, kStart);
        }
    }
    QCOMPARE(m_runs.fileContent(), content);
}

// Other screens' places, values that are no place and unknown keys stay as
// they are; only the screen the window ends on is written.
void TestPlaceFile::onlyTheEndScreenWritten()
{
    // "somewhere" cannot be read as a place, so the store lists only the monitor, yet the line has
    // to survive the save.
    const QByteArray other =
        "[Placement]\n" + kMonitor.toLatin1() + "=50 60 2000 vertical\nbroken_screen=somewhere\n";
    QVERIFY(TestSupport::writeFile(m_runs.iniFile(), kNineKeys + other));
    {
        auto pApp = m_runs.start();
        QtRulerPlaceStore *pStore = pApp->settings()->placeStore();
        QCOMPARE(pStore->places().keys(), QStringList{kMonitor});
        pStore->setStart(kMonitor, pStore->places().value(kMonitor));
        // Moves on the monitor first and then to the laptop. The run ends on the laptop, so the
        // monitor keeps its 50 60 2000 from the file and does not get the 480 492 960 of kStart.
        pStore->setPlace(kMonitor, kStart);
        pStore->setPlace(kLaptop, kMoved);
    }
    const QByteArray content = m_runs.fileContent();
    QCOMPARE(TestSupport::iniSection(content, "General"), kNineKeys);
    QSettings settings(m_runs.iniFile(), QSettings::IniFormat);
    settings.beginGroup(QtRulerPlaceStore::kGroup);
    // The monitor, broken_screen, the laptop and LastScreen.
    QCOMPARE(settings.childKeys().size(), 4);
    QCOMPARE(settings.value(kMonitor).toString(), QStringLiteral("50 60 2000 vertical"));
    QCOMPARE(settings.value(QStringLiteral("broken_screen")).toString(),
             QStringLiteral("somewhere"));
    QCOMPARE(settings.value(kLaptop).toString(), QStringLiteral("-20 700 1200 vertical"));
    QCOMPARE(settings.value(QtRulerPlaceStore::kKeyLastScreen).toString(), kLaptop);
}

// Two rulers at once: the one that closes last keeps the place that the
// other saved for another screen.
void TestPlaceFile::anotherCopysPlaceKept()
{
    auto pApp = m_runs.start();
    QtRulerPlaceStore *pStore = pApp->settings()->placeStore();
    pStore->setStart(kLaptop, kStart);
    pStore->setPlace(kLaptop, kMoved);
    // Stands for the other ruler's save. This run loaded its places before the file existed, so
    // its store knows nothing of the monitor.
    QVERIFY(TestSupport::writeFile(m_runs.iniFile(), kNineKeys + "[Placement]\n" +
                                                         kMonitor.toLatin1() +
                                                         "=50 60 2000 vertical\n"));
    // Saves now. The monitor's line survives only if the save adds to what the file holds at this
    // moment and does not replace the section with the places loaded at the start.
    pApp.reset();
    QSettings settings(m_runs.iniFile(), QSettings::IniFormat);
    settings.beginGroup(QtRulerPlaceStore::kGroup);
    QCOMPARE(settings.value(kMonitor).toString(), QStringLiteral("50 60 2000 vertical"));
    QCOMPARE(settings.value(kLaptop).toString(), QStringLiteral("-20 700 1200 vertical"));
}

// Written out because the tests create and destroy the application object themselves, several
// times over, and Qt allows only one at a time; the usual test macros would already hold one.
int main(int argc, char **argv)
{
    TestPlaceFile tc(argv[0]);
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_placefile.moc"
