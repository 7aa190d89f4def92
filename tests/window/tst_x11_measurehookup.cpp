#include "support/TestSupport.h"
#include "support/X11Session.h"

#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QtTest>

namespace {

constexpr int kSlowMs = 10000;
const QString kAngle = QStringLiteral(" \u2220 ");
// Away from the ruler, wherever it starts.
const QPoint kAway(1900, 1060);

// A box of known colour, a window of the test's own, for the layer's
// picture and its loupe. It stays above the layer (the window manager does
// not stack it), so the loupe is looked for beside it.
const QRect kBlueBox(200, 200, 200, 150);
const QColor kBlue(40, 60, 220);

class Fixture : public QWidget
{
public:
    Fixture() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::BypassWindowManagerHint)
    {
        setGeometry(kBlueBox);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), kBlue); }
};

void activate(const QString &strWindow)
{
    X11Session::xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), strWindow});
}

int countOf(const QImage &image, const QColor &colour)
{
    int nCount = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            nCount += image.pixel(x, y) == colour.rgb() ? 1 : 0;
    }
    return nCount;
}

} // namespace

// "Measure on screen" reached as a user reaches it, in the built program on
// a real X server with a window manager: the context menu's entry (found by
// its object name), Ctrl+M on the ruler and --measure; the ruler hidden while
// the layer is open and back where it was after Escape; the tool remembered
// from one run to the next, the settings file left alone when it is not;
// and the loupe over the layer's still picture.
class TestX11MeasureHookup : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void menuEntryAndKey_data();
    void menuEntryAndKey();
    void measureOptionEndsWithEscape();
    void toolRememberedAcrossRuns();
    void fileUntouchedWhenNothingChosen();
    void loupeOverThePicture();

private:
    // Waits for the layer's window over the whole screen; empty when none
    // came.
    QString waitForLayer() const;

    std::unique_ptr<X11Session> m_pSession;
};

void TestX11MeasureHookup::cleanup()
{
    X11Session::xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    if (m_pSession && m_pSession->process().state() != QProcess::NotRunning)
        m_pSession->terminate();
    m_pSession.reset();
}

QString TestX11MeasureHookup::waitForLayer() const
{
    const QRect rectScreen = QGuiApplication::primaryScreen()->geometry();
    QString strLayer;
    (void)QTest::qWaitFor(
        [&] {
            for (const QString &strWindow : m_pSession->visibleWindows()) {
                if (X11Session::windowGeometry(strWindow) == rectScreen)
                    strLayer = strWindow;
            }
            return !strLayer.isEmpty();
        },
        kSlowMs);
    return strLayer;
}

void TestX11MeasureHookup::menuEntryAndKey_data()
{
    QTest::addColumn<bool>("menu");
    QTest::newRow("context menu") << true;
    QTest::newRow("Ctrl+M") << false;
}

// The ruler goes while the picture is taken (the layer shows what lies
// beneath it) and comes back where it was.
void TestX11MeasureHookup::menuEntryAndKey()
{
    QFETCH(bool, menu);
    X11Session::mouseMove(kAway);
    m_pSession = std::make_unique<X11Session>();
    QVERIFY(m_pSession->start());
    const QString strRuler = m_pSession->windowId();
    const QRect rectRuler = m_pSession->geometry();
    const QImage before = X11Session::screenshot(rectRuler);
    if (menu) {
        const int nEntry = TestSupport::menuEntryNumber(QStringLiteral("actionMeasureOnScreen"));
        QVERIFY(nEntry > 0);
        QVERIFY(m_pSession->chooseMenuEntry(nEntry));
    } else {
        activate(strRuler);
        X11Session::keys({QStringLiteral("ctrl+m")});
    }
    const QString strLayer = waitForLayer();
    QVERIFY(!strLayer.isEmpty());
    QVERIFY(!X11Session::isViewable(strRuler));
    // The picture has no ruler in it.
    QTRY_VERIFY_WITH_TIMEOUT(X11Session::screenshot(rectRuler) != before, kSlowMs);

    X11Session::keys({QStringLiteral("Escape")});
    QTRY_VERIFY_WITH_TIMEOUT(X11Session::isViewable(strRuler), kSlowMs);
    QTRY_VERIFY_WITH_TIMEOUT(!m_pSession->visibleWindows().contains(strLayer), kSlowMs);
    QCOMPARE(m_pSession->geometry(), rectRuler);
    QCOMPARE(m_pSession->terminate(), 0);
}

// A run for a desktop shortcut: the layer at once, never the ruler, and
// Escape ends it well.
void TestX11MeasureHookup::measureOptionEndsWithEscape()
{
    m_pSession = std::make_unique<X11Session>();
    m_pSession->setArguments({QStringLiteral("--measure")});
    QVERIFY(m_pSession->start());
    const QString strLayer = waitForLayer();
    QVERIFY(!strLayer.isEmpty());
    QCOMPARE(m_pSession->visibleWindows(), QStringList{strLayer});
    X11Session::mouseMove(QPoint(960, 700));
    X11Session::keys({QStringLiteral("Escape")});
    QCOMPARE(m_pSession->waitForExit(kSlowMs), 0);
}

// The tool chosen in one run is the one the next run's layer opens with:
// a drag there draws a line.
void TestX11MeasureHookup::toolRememberedAcrossRuns()
{
    m_pSession = std::make_unique<X11Session>();
    QVERIFY(m_pSession->writeSettings("[General]\nm_eMetric=0\n"));
    m_pSession->setArguments({QStringLiteral("--measure")});
    QVERIFY(m_pSession->start());
    QVERIFY(!waitForLayer().isEmpty());
    X11Session::mouseMove(QPoint(960, 700));
    X11Session::keys({QStringLiteral("3"), QStringLiteral("Escape")});
    QCOMPARE(m_pSession->waitForExit(kSlowMs), 0);
    const QByteArray content = TestSupport::readTextFile(m_pSession->iniFile()).toUtf8();
    QCOMPARE(TestSupport::iniSection(content, "Measure"), QByteArray("[Measure]\nm_eTool=3\n"));

    QVERIFY(m_pSession->start());
    QVERIFY(!waitForLayer().isEmpty());
    X11Session::mouseMove(QPoint(500, 700));
    X11Session::xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int i = 1; i <= 5; ++i)
        X11Session::mouseMove(QPoint(500 + 60 * i, 700));
    X11Session::xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    X11Session::keys({QStringLiteral("ctrl+c")});
    QTRY_COMPARE_WITH_TIMEOUT(X11Session::clipboardText(),
                              QStringLiteral("300 px") + kAngle + QStringLiteral("0.0\u00b0"),
                              kSlowMs);
    X11Session::keys({QStringLiteral("Escape")});
    QCOMPARE(m_pSession->waitForExit(kSlowMs), 0);
}

// Opening and closing the layer without choosing a tool, from the ruler
// and with --measure, leaves a file as it was, byte for byte.
void TestX11MeasureHookup::fileUntouchedWhenNothingChosen()
{
    m_pSession = std::make_unique<X11Session>();
    QVERIFY(m_pSession->start());
    QCOMPARE(m_pSession->terminate(), 0);
    const QString strContent = TestSupport::readTextFile(m_pSession->iniFile());
    QVERIFY(!strContent.isEmpty());

    QVERIFY(m_pSession->start());
    activate(m_pSession->windowId());
    X11Session::keys({QStringLiteral("ctrl+m")});
    QVERIFY(!waitForLayer().isEmpty());
    X11Session::keys({QStringLiteral("1"), QStringLiteral("Escape")});
    QTRY_VERIFY_WITH_TIMEOUT(X11Session::isViewable(m_pSession->windowId()), kSlowMs);
    QCOMPARE(m_pSession->terminate(), 0);
    QCOMPARE(TestSupport::readTextFile(m_pSession->iniFile()), strContent);

    m_pSession->setArguments({QStringLiteral("--measure")});
    QVERIFY(m_pSession->start());
    QVERIFY(!waitForLayer().isEmpty());
    X11Session::keys({QStringLiteral("Escape")});
    QCOMPARE(m_pSession->waitForExit(kSlowMs), 0);
    QCOMPARE(TestSupport::readTextFile(m_pSession->iniFile()), strContent);
}

// L shows the still picture's pixels around the pointer, enlarged, beside
// it: blue blocks where the picture has none.
void TestX11MeasureHookup::loupeOverThePicture()
{
    Fixture fixture;
    fixture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture));
    const QPoint ptPointer = kBlueBox.bottomRight() - QPoint(3, 3);
    const QRect rectBeside(ptPointer + QPoint(12, 12), QSize(150, 150));
    QTRY_COMPARE(countOf(X11Session::screenshot(kBlueBox), kBlue),
                 kBlueBox.width() * kBlueBox.height());
    X11Session::mouseMove(ptPointer);

    m_pSession = std::make_unique<X11Session>();
    m_pSession->setArguments({QStringLiteral("--measure")});
    QVERIFY(m_pSession->start());
    QVERIFY(!waitForLayer().isEmpty());
    QCOMPARE(countOf(X11Session::screenshot(rectBeside), kBlue), 0);
    X11Session::keys({QStringLiteral("l")});
    // Blocks of 8 x 8 pixels, the grid on their last row and column.
    QTRY_VERIFY_WITH_TIMEOUT(countOf(X11Session::screenshot(rectBeside), kBlue) > 49 * 10 * 10,
                             kSlowMs);
    X11Session::keys({QStringLiteral("l")});
    QTRY_COMPARE_WITH_TIMEOUT(countOf(X11Session::screenshot(rectBeside), kBlue), 0, kSlowMs);
    X11Session::keys({QStringLiteral("Escape")});
    QCOMPARE(m_pSession->waitForExit(kSlowMs), 0);
    // L on the layer is the loupe's setting.
    QVERIFY(TestSupport::readTextFile(m_pSession->iniFile())
                .contains(QStringLiteral("m_bLoupe=false")));
}

TAVIMET_TEST_MAIN(TestX11MeasureHookup)
#include "tst_x11_measurehookup.moc"
