#include "WineProgram.h"
#include "WineTestMain.h"
#include "ruler/BarFixture.h"
#include "support/TestSupport.h"
#include "window/LoupeTestHelpers.h"

#include <QScreen>
#include <QtTest>

#include <cstdio>
#include <memory>

using namespace LoupeTest;

namespace {

constexpr int kSlowMs = 20000;
// How long one move of the pointer is given to reach the loupe.
constexpr int kTryMs = 1000;
constexpr int kDefaultDpi = 96;
constexpr int kPointerAt = 400;
constexpr int kFixtureAt = 250;
constexpr int kPointerMove = 30;
const QPoint kPointerAway(1500, 900);
// The bar fixture's place along the ruler, and the pointer in its blue box
// (200 to 260), whose far edge ends the gap.
constexpr int kBarsAt = 300;
constexpr int kInTheBox = 230;

} // namespace

// The Windows program's loupe under Wine on a private X server, beside a
// fixture window of known pixels: its window where it belongs, the blocks of
// exact colour, the ruler's own rows with its indicator, the copied colour,
// following the pointer and the arrow keys, and the wheel; and the colour
// it copies after G, at the gap's end.
class TestWineLoupe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void blocksColourAndFollowing();
    void copiesGapEnd();

private:
    bool waitForCentredRuler(QRect *pRect);

    std::unique_ptr<WineProgram> m_pProgram{};
    // The logical resolution set in the prefix, as Windows' display settings
    // set it (TAVIMET_WINE_DPI, 96 by default).
    int m_nDpi = kDefaultDpi;
};

void TestWineLoupe::initTestCase()
{
    m_pProgram = std::make_unique<WineProgram>(qEnvironmentVariable("TAVIMET_WINDOWS_EXE"));
    QVERIFY2(m_pProgram->isValid(), "the Wine prefix could not be set up");
    if (qEnvironmentVariableIsSet("TAVIMET_WINE_DPI"))
        m_nDpi = qEnvironmentVariableIntValue("TAVIMET_WINE_DPI");
    QVERIFY(m_pProgram->setLogicalDpi(m_nDpi));
}

void TestWineLoupe::cleanupTestCase()
{
    m_pProgram->kill();
    m_pProgram.reset();
}

// The ruler's window once the program has put it in the middle of the
// screen: Wine maps it where the window manager places it first and moves it
// there a moment later, at times more than a second later.
bool TestWineLoupe::waitForCentredRuler(QRect *pRect)
{
    const QPoint ptCentre = QGuiApplication::primaryScreen()->geometry().center();
    return QTest::qWaitFor(
        [&] {
            *pRect = m_pProgram->geometry();
            return (pRect->center() - ptCentre).manhattanLength() <= 1;
        },
        kSlowMs);
}

void TestWineLoupe::blocksColourAndFollowing()
{
    // Opaque, so that the screen shows the ruler's pixels as it draws them.
    QVERIFY(TestSupport::writeFile(m_pProgram->iniFile(),
                                   "[General]\r\nm_bLoupe=true\r\nm_rOpacity=1\r\n"));
    X11Session::xdotool(
        {QStringLiteral("mousemove"), QStringLiteral("1900"), QStringLiteral("1060")});
    QVERIFY(m_pProgram->start());
    QRect rectRuler;
    QVERIFY2(waitForCentredRuler(&rectRuler),
             qPrintable(
                 QStringLiteral("the ruler stays at %1,%2").arg(rectRuler.x()).arg(rectRuler.y())));

    int nPointerX = rectRuler.left() + kPointerAt;
    const int nPointerY = rectRuler.bottom() - 5;
    Expected e = expected(rectRuler, nPointerX, QtLoupePlacement::kDefaultMagnification, m_nDpi);
    // As deep as the area read beyond the ruler's edge, so that it does not
    // cover the loupe's window below it.
    Fixture fixture(QPoint(rectRuler.left() + kFixtureAt, rectRuler.bottom() + 1),
                    e.rectSource.bottom() - rectRuler.bottom());
    fixture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture));

    // A first move may come before the program's window takes the pointer.
    mouseMove(QPoint(nPointerX - 1, nPointerY));
    mouseMove(QPoint(nPointerX, nPointerY));
    // The loupe: the program's window as wide as the loupe is at 8x (Wine
    // maps some helper windows of its own too).
    QString strLoupe;
    const auto findLoupe = [&] {
        for (const QString &strWindow : m_pProgram->visibleWindows()) {
            if (WineProgram::windowGeometry(strWindow).width() == e.nWindowWidth)
                strLoupe = strWindow;
        }
        return !strLoupe.isEmpty();
    };
    QTRY_VERIFY_WITH_TIMEOUT(findLoupe(), kSlowMs);
    const auto loupeRect = [&] { return WineProgram::windowGeometry(strLoupe); };
    // Wine passes a jump of the pointer on to the window only now and then;
    // a hand moves it in small steps, which each try repeats.
    const auto loupeFollows = [&](int nX) {
        return QTest::qWaitFor(
            [&] {
                mouseMove(QPoint(nX - 1, nPointerY));
                mouseMove(QPoint(nX, nPointerY));
                return QTest::qWaitFor(
                    [&] { return loupeRect().left() == nX - e.nWindowWidth / 2; }, kTryMs);
            },
            kSlowMs);
    };
    // Centred below the area it reads, clear of it.
    QVERIFY2(loupeFollows(nPointerX), qPrintable(QString::number(loupeRect().left())));
    QVERIFY(loupeRect().top() > e.rectSource.bottom());
    QByteArray message;
    QTRY_VERIFY2_WITH_TIMEOUT(blocksMatch(fixture, rectRuler, e, loupeRect(),
                                          QtLoupePlacement::kDefaultMagnification, &message),
                              message.constData(), kSlowMs);

    // Ctrl+Shift+C copies the marked pixel's colour as #RRGGBB.
    X11Session::xdotool({QStringLiteral("key"), QStringLiteral("ctrl+shift+c")});
    const QString strColour = QColor(fixture.colourAt(e.ptMarked)).name().toUpper();
    QTRY_COMPARE_WITH_TIMEOUT(clipboardText(), strColour, kSlowMs);

    // It follows the pointer, and what it shows with it: the ruler's own
    // rows with the indicator where it is now, as the screen shows them.
    nPointerX += kPointerMove;
    QVERIFY2(loupeFollows(nPointerX), qPrintable(QString::number(loupeRect().left())));
    e = expected(rectRuler, nPointerX, QtLoupePlacement::kDefaultMagnification, m_nDpi);
    QTRY_VERIFY2_WITH_TIMEOUT(blocksMatch(fixture, rectRuler, e, loupeRect(),
                                          QtLoupePlacement::kDefaultMagnification, &message),
                              message.constData(), kSlowMs);
    QTRY_VERIFY2_WITH_TIMEOUT(rulerRowsMatch(rectRuler, e.rectSource, loupeRect(),
                                             QtLoupePlacement::kDefaultMagnification, &message),
                              message.constData(), kSlowMs);

    // The wheel over the ruler magnifies (9x), and minus takes it back.
    X11Session::xdotool({QStringLiteral("click"), QStringLiteral("4")});
    const int nWidth9 = expected(rectRuler, nPointerX, 9, m_nDpi).nWindowWidth;
    QTRY_COMPARE_WITH_TIMEOUT(loupeRect().width(), nWidth9, kSlowMs);
    X11Session::xdotool({QStringLiteral("key"), QStringLiteral("minus")});
    QTRY_COMPARE_WITH_TIMEOUT(loupeRect().width(), e.nWindowWidth, kSlowMs);

    // With the pointer away, an arrow key moves the ruler and the loupe goes
    // to its zero, near the left end.
    mouseMove(kPointerAway);
    X11Session::xdotool({QStringLiteral("key"), QStringLiteral("Right")});
    QTRY_COMPARE_WITH_TIMEOUT(m_pProgram->geometry().left(), rectRuler.left() + 1, kSlowMs);
    QTRY_VERIFY_WITH_TIMEOUT(loupeRect().center().x() < rectRuler.left() + m_nDpi, kSlowMs);
    const QRect rectAtZero = loupeRect();
    X11Session::xdotool({QStringLiteral("key"), QStringLiteral("Right")});
    QTRY_COMPARE_WITH_TIMEOUT(loupeRect().left(), rectAtZero.left() + 1, kSlowMs);
}

// After G the loupe marks the gap's end, where the ruler reads, and
// Ctrl+Shift+C copies that pixel's colour: the white beyond the blue box,
// not the blue under the pointer.
void TestWineLoupe::copiesGapEnd()
{
    m_pProgram->kill();
    QVERIFY(TestSupport::writeFile(m_pProgram->iniFile(),
                                   "[General]\r\nm_bLoupe=true\r\nm_rOpacity=1\r\n"));
    X11Session::xdotool(
        {QStringLiteral("mousemove"), QStringLiteral("1900"), QStringLiteral("1060")});
    QVERIFY(m_pProgram->start());
    QRect rectRuler;
    QVERIFY(waitForCentredRuler(&rectRuler));
    BarFixture fixture(Qt::Horizontal, QPoint(rectRuler.left() + kBarsAt, rectRuler.bottom() + 1));
    fixture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture));
    const int nPointerX = rectRuler.left() + kBarsAt + kInTheBox;
    const int nPointerY = rectRuler.bottom() - 5;
    const QString strWhite = QColor(Qt::white).name().toUpper();
    const QString strBlue = QColor(40, 60, 220).name().toUpper();
    // In small steps until the loupe marks the box under the pointer: the
    // program has the pointer there.
    QVERIFY(QTest::qWaitFor(
        [&] {
            mouseMove(QPoint(nPointerX - 1, nPointerY));
            mouseMove(QPoint(nPointerX, nPointerY));
            X11Session::xdotool({QStringLiteral("key"), QStringLiteral("ctrl+shift+c")});
            return QTest::qWaitFor([&] { return clipboardText() == strBlue; }, kTryMs);
        },
        kSlowMs));
    X11Session::xdotool({QStringLiteral("key"), QStringLiteral("g")});
    X11Session::xdotool({QStringLiteral("key"), QStringLiteral("ctrl+shift+c")});
    QTRY_COMPARE_WITH_TIMEOUT(clipboardText(), strWhite, kSlowMs);
}

int main(int argc, char **argv)
{
    return runWineTest<QApplication, TestWineLoupe>(argc, argv, {"wine", "xclip"});
}

#include "tst_wine_loupe.moc"
