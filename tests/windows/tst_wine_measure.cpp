#include "WineProgram.h"
#include "WineTestMain.h"
#include "support/TestSupport.h"
#include "support/X11Session.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QtTest>

#include <cstdio>
#include <memory>

namespace {

constexpr int kSlowMs = 20000;
// How long one try of the pointer is given to reach the layer.
constexpr int kTryMs = 1000;
constexpr int kDefaultDpi = 96;
const QString kTimes = QStringLiteral(" \u00d7 ");
const QString kAngle = QStringLiteral(" \u2220 ");
const QString kMinus = QStringLiteral("\u2212");

// On white, a black one-pixel frame around the columns 100 to 399 and the
// rows 100 to 299 (inside it 298 x 198 pixels); a line's ends on plain white.
const QPoint kFixtureAt(100, 100);
const QSize kFixtureSize(900, 700);
const QRect kFrame(100, 100, 300, 200);
const QPoint kLineStart(100, 350);
const QPoint kLineEnd(400, 750);

class Fixture : public QWidget
{
public:
    Fixture() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::BypassWindowManagerHint)
    {
        setGeometry(QRect(kFixtureAt, kFixtureSize));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setPen(Qt::black);
        painter.drawRect(kFrame.adjusted(0, 0, -1, -1));
    }
};

QPoint global(const QPoint &ptFixture)
{
    return kFixtureAt + ptFixture;
}

// Wine passes a jump of the pointer on to the window only now and then; a
// hand moves it in small steps.
void pointAt(const QPoint &pt)
{
    X11Session::mouseMove(pt - QPoint(1, 0));
    X11Session::mouseMove(pt);
}

QString copied()
{
    X11Session::xdotool({QStringLiteral("key"), QStringLiteral("ctrl+c")});
    QString strText;
    (void)QTest::qWaitFor(
        [&] {
            strText = X11Session::clipboardText();
            return !strText.isEmpty();
        },
        kTryMs);
    return strText;
}

} // namespace

// The Windows program's measuring layer under Wine on a private X server
// with a window manager, started with --measure over a fixture of known
// pixels (at Windows' default resolution and at 150 %): the spacing inside a
// frame reads its inner size, a line dragged 300 pixels right and 400 down
// copies 500 px at -53.1 degrees, and Escape ends the run.
class TestWineMeasure : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void spacingAndLine();

private:
    std::unique_ptr<WineProgram> m_pProgram{};
    int m_nDpi = kDefaultDpi;
};

void TestWineMeasure::initTestCase()
{
    m_pProgram = std::make_unique<WineProgram>(qEnvironmentVariable("TAVIMET_WINDOWS_EXE"));
    QVERIFY2(m_pProgram->isValid(), "the Wine prefix could not be set up");
    if (qEnvironmentVariableIsSet("TAVIMET_WINE_DPI"))
        m_nDpi = qEnvironmentVariableIntValue("TAVIMET_WINE_DPI");
    QVERIFY(m_pProgram->setLogicalDpi(m_nDpi));
}

void TestWineMeasure::cleanupTestCase()
{
    m_pProgram->kill();
    m_pProgram.reset();
}

void TestWineMeasure::spacingAndLine()
{
    QVERIFY(TestSupport::writeFile(m_pProgram->iniFile(), "[General]\r\nm_eMetric=0\r\n"));
    auto pFixture = std::make_unique<Fixture>();
    pFixture->show();
    QVERIFY(QTest::qWaitForWindowExposed(pFixture.get()));
    X11Session::mouseMove(QPoint(1900, 1060));
    // Once in about fifteen runs the first program started in a fresh prefix
    // showed no layer within the start's 30 s (the cause is not known yet;
    // start() says what it saw): such a run is tried once more.
    const QStringList listArguments{QStringLiteral("--measure")};
    const QString strTitle = QStringLiteral("Measure on screen");
    if (!m_pProgram->start(listArguments, strTitle)) {
        m_pProgram->kill();
        QVERIFY(m_pProgram->start(listArguments, strTitle));
    }
    const QString strLayer = m_pProgram->windowId();
    QTRY_COMPARE_WITH_TIMEOUT(WineProgram::windowGeometry(strLayer),
                              QGuiApplication::primaryScreen()->geometry(), kSlowMs);
    // The picture is taken: the fixture, which the window manager keeps
    // above everything, goes, and the layer shows it.
    pFixture.reset();
    X11Session::xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), strLayer});

    // Spacing (the first tool) inside the frame.
    const QString strInside = QStringLiteral("298") + kTimes + QStringLiteral("198 px");
    QVERIFY(QTest::qWaitFor(
        [&] {
            pointAt(global(kFrame.center()));
            return copied() == strInside;
        },
        kSlowMs));

    // A line, by its key, dragged in small steps.
    X11Session::xdotool({QStringLiteral("key"), QStringLiteral("3")});
    pointAt(global(kLineStart));
    X11Session::xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    constexpr int kSteps = 10;
    for (int i = 1; i <= kSteps; ++i)
        pointAt(global(kLineStart + (kLineEnd - kLineStart) * i / kSteps));
    X11Session::xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    const QString strLine =
        QStringLiteral("500 px") + kAngle + kMinus + QStringLiteral("53.1\u00b0");
    QTRY_COMPARE_WITH_TIMEOUT(copied(), strLine, kSlowMs);

    X11Session::xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    QCOMPARE(m_pProgram->waitForExit(kSlowMs), 0);
}

int main(int argc, char **argv)
{
    return runWineTest<QApplication, TestWineMeasure>(argc, argv, {"wine", "xclip"});
}

#include "tst_wine_measure.moc"
