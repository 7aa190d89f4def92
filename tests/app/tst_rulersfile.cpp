#include "settings/QtSettings.h"
#include "support/AppRuns.h"
#include "support/TestSupport.h"

#include "app/QtRulerSet.h"
#include "platform/QtMonitorIdentity.h"
#include "platform/QtScreenMetrics.h"
#include "settings/QtRulerPlaceStore.h"
#include "window/MainWindow.h"

#include <QScreen>
#include <QtTest>

#include <memory>

// Every ruler open at the end comes back at the next start: the first under
// the keys one ruler always had, the others in a section of their own that
// a run without further rulers leaves alone.
class TestRulersFile : public QObject
{
    Q_OBJECT

public:
    explicit TestRulersFile(char *argv0) : m_runs(argv0) {}

private slots:
    void init();
    void cleanup();
    void rulersComeBack_data();
    void rulersComeBack();
    void untouchedFileStaysAsItWas_data();
    void untouchedFileStaysAsItWas();

private:
    AppRuns m_runs;
};

namespace {

// A ruler as the user sees it: where, how long, which way.
struct Seen
{
    QRect rect;
    Qt::Orientation eOrientation;

    bool operator==(const Seen &other) const
    {
        return rect == other.rect && eOrientation == other.eOrientation;
    }
};

char *toString(const Seen &seen)
{
    return QTest::toString(QStringLiteral("%1,%2 %3x%4 %5")
                               .arg(seen.rect.x())
                               .arg(seen.rect.y())
                               .arg(seen.rect.width())
                               .arg(seen.rect.height())
                               .arg(seen.eOrientation == Qt::Vertical ? "vertical" : "horizontal"));
}

QVector<Seen> seenOf(const QtRulerSet &set)
{
    QVector<Seen> vSeen;
    for (const MainWindow *pRuler : set.rulers())
        vSeen.append({pRuler->geometry(), pRuler->orientation()});
    return vSeen;
}

bool showAll(QtRulerSet &set)
{
    set.show();
    for (MainWindow *pRuler : set.rulers()) {
        if (!QTest::qWaitForWindowExposed(pRuler))
            return false;
    }
    return true;
}

// The name the program keeps the screen's place under.
QByteArray screenKey()
{
    const QScreen *pScreen = QGuiApplication::primaryScreen();
    const QtMonitorIdentity monitor = QtMonitorIdentity::of(pScreen);
    return QtScreenMetrics::monitorKey(pScreen->name(), monitor.manufacturer(), monitor.model(),
                                       monitor.serialNumber())
        .toLatin1();
}

const QByteArray kNineKeys("[General]\nm_bIndicator=true\nm_bStayOnTop=false\n"
                           "m_bVerticalUp=false\nm_cBackground1=#ffff00\n"
                           "m_cBackground2=#ffff7f\nm_cText=#000000\nm_eMetric=1\n"
                           "m_fontText=\"Sans Serif,9,-1,5,50,0,0,0,0,0\"\nm_rOpacity=0.8\n");

} // namespace

void TestRulersFile::init()
{
    m_runs.removeFile();
}

void TestRulersFile::cleanup()
{
    m_runs.removeFile();
    QVERIFY(TestSupport::noTopLevelWidgets());
}

void TestRulersFile::rulersComeBack_data()
{
    QTest::addColumn<int>("opened");
    QTest::addColumn<int>("closed");
    QTest::addColumn<int>("furtherKeys");
    // Each new ruler crosses the one opened before it; each is moved.
    QTest::newRow("one ruler") << 1 << -1 << 0;
    QTest::newRow("two rulers") << 2 << -1 << 1;
    QTest::newRow("three rulers") << 3 << -1 << 2;
    // Closed before the end: it does not come back, the others do.
    QTest::newRow("three, the second closed") << 3 << 1 << 1;
    // The first closed: the second takes its keys.
    QTest::newRow("two, the first closed") << 2 << 0 << 0;
}

void TestRulersFile::rulersComeBack()
{
    QFETCH(int, opened);
    QFETCH(int, closed);
    QFETCH(int, furtherKeys);
    QVector<Seen> vExpected;
    {
        auto pApp = m_runs.start();
        QtRulerSet set(pApp->settings());
        QVERIFY(showAll(set));
        QCOMPARE(set.rulers().size(), 1);
        MainWindow *pRuler = set.first();
        for (int i = 1; i < opened; ++i) {
            pRuler = set.addCrossing(pRuler);
            QVERIFY(QTest::qWaitForWindowExposed(pRuler));
        }
        for (int i = 0; i < opened; ++i)
            set.rulers().at(i)->move(QPoint(20 + 70 * i, 30 + 40 * i));
        if (closed >= 0) {
            QVERIFY(set.rulers().at(closed)->close());
            QTRY_COMPARE(set.rulers().size(), opened - 1);
        }
        vExpected = seenOf(set);
    }
    const QByteArray content = m_runs.fileContent();
    const QByteArray section = TestSupport::iniSection(content, "MoreRulers");
    QCOMPARE(section.count('\n') - (section.isEmpty() ? 0 : 1), furtherKeys);

    auto pApp = m_runs.start();
    QtRulerSet set(pApp->settings());
    QVERIFY(showAll(set));
    const QVector<Seen> vSeen = seenOf(set);
    QCOMPARE(vSeen.size(), vExpected.size());
    for (int i = 0; i < vSeen.size(); ++i)
        QCOMPARE(vSeen.at(i), vExpected.at(i));
}

void TestRulersFile::untouchedFileStaysAsItWas_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("rulers");
    // SCREEN stands for the name of the test's screen.
    const QByteArray place = "SCREEN 100 120 300 vertical\n";
    // A file of a version that knew one ruler only.
    QTest::newRow("no further rulers")
        << kNineKeys + "[Placement]\nSCREEN=40 60 500 horizontal\nLastScreen=SCREEN\n"
        << 1;
    QTest::newRow("a further ruler") << kNineKeys + "[MoreRulers]\nRuler2=" + place << 2;
    // What is no screen and place is passed over, and left in the file.
    QTest::newRow("damaged entries passed over")
        << kNineKeys + "[MoreRulers]\nRuler2=nowhere\nRuler3=" + place + "Ruler4=SCREEN" +
               " 1 2 three vertical\nRulerX=" + place
        << 2;
}

// A run that leaves every ruler where it started writes nothing.
void TestRulersFile::untouchedFileStaysAsItWas()
{
    QFETCH(QByteArray, content);
    QFETCH(int, rulers);
    {
        // The screen is named once the program runs.
        const auto pApp = m_runs.start();
        content.replace("SCREEN", screenKey());
    }
    m_runs.removeFile();
    QVERIFY(TestSupport::writeFile(m_runs.iniFile(), content));
    {
        auto pApp = m_runs.start();
        QtRulerSet set(pApp->settings());
        QVERIFY(showAll(set));
        QCOMPARE(set.rulers().size(), rulers);
        if (rulers > 1) {
            QCOMPARE(set.rulers().at(1)->geometry(), QRect(100, 120, 96, 300));
            QCOMPARE(set.rulers().at(1)->orientation(), Qt::Vertical);
        }
    }
    QCOMPARE(m_runs.fileContent(), content);
}

int main(int argc, char **argv)
{
    TestRulersFile tc(argv[0]);
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_rulersfile.moc"
