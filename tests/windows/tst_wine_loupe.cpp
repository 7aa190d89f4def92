#include "WineProgram.h"
#include "window/LoupeTestHelpers.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <cstdio>
#include <memory>

using namespace LoupeTest;

namespace {

constexpr int kSkipped = 77;
constexpr int kSlowMs = 20000;
constexpr int kDpi = 96;
constexpr int kSettleMs = 500;
constexpr int kPointerAt = 400;
constexpr int kFixtureAt = 250;
constexpr int kPointerMove = 30;

} // namespace

// The Windows program's loupe under Wine on a private X server, beside a
// fixture window of known pixels: its window where it belongs, the copied
// colour, following the pointer, and (expected to fail under Wine, see
// below) the blocks of exact colour.
class TestWineLoupe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void blocksColourAndFollowing();

private:
    std::unique_ptr<WineProgram> m_pProgram{};
};

void TestWineLoupe::initTestCase()
{
    m_pProgram = std::make_unique<WineProgram>(qEnvironmentVariable("TAVIMET_WINDOWS_EXE"));
    QVERIFY2(m_pProgram->isValid(), "the Wine prefix could not be set up");
}

void TestWineLoupe::cleanupTestCase()
{
    m_pProgram->kill();
    m_pProgram.reset();
}

void TestWineLoupe::blocksColourAndFollowing()
{
    QFile file(m_pProgram->iniFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\r\nm_bLoupe=true\r\n");
    file.close();
    X11Session::xdotool(
        {QStringLiteral("mousemove"), QStringLiteral("1900"), QStringLiteral("1060")});
    QVERIFY(m_pProgram->start());
    // The window manager may still place the window once it shows.
    QRect rectRuler;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const QRect rectBefore = m_pProgram->geometry();
            QTest::qWait(kSettleMs);
            rectRuler = m_pProgram->geometry();
            return rectRuler == rectBefore;
        }(),
        kSlowMs);
    Fixture fixture(QPoint(rectRuler.left() + kFixtureAt, rectRuler.bottom() + 1));
    fixture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture));

    int nPointerX = rectRuler.left() + kPointerAt;
    const int nPointerY = rectRuler.bottom() - 5;
    // A first move may come before the program's window takes the pointer.
    mouseMove(QPoint(nPointerX - 1, nPointerY));
    mouseMove(QPoint(nPointerX, nPointerY));
    Expected e = expected(rectRuler, nPointerX, QtLoupePlacement::kDefaultMagnification, kDpi);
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
        mouseMove(QPoint(nX - 1, nPointerY));
        mouseMove(QPoint(nX, nPointerY));
        return loupeRect().left() == nX - e.nWindowWidth / 2;
    };
    // Centred below the area it reads, clear of it.
    QTRY_VERIFY2_WITH_TIMEOUT(loupeFollows(nPointerX),
                              qPrintable(QString::number(loupeRect().left())), kSlowMs);
    QVERIFY(loupeRect().top() > e.rectSource.bottom());

    // Ctrl+Shift+C copies the marked pixel's colour as #RRGGBB.
    X11Session::xdotool({QStringLiteral("key"), QStringLiteral("ctrl+shift+c")});
    const QRegularExpression reColour(QStringLiteral("^#[0-9A-F]{6}$"));
    QTRY_VERIFY_WITH_TIMEOUT(reColour.match(clipboardText()).hasMatch(), kSlowMs);

    // It follows the pointer.
    nPointerX += kPointerMove;
    QTRY_VERIFY2_WITH_TIMEOUT(loupeFollows(nPointerX),
                              qPrintable(QString::number(loupeRect().left())), kSlowMs);
    e = expected(rectRuler, nPointerX, QtLoupePlacement::kDefaultMagnification, kDpi);

    // What it shows: Wine's screen device context reads black where the X
    // server shows other programs' windows (the ruler's own too), so the
    // blocks come out black here; on Windows they are the screen's pixels.
    QByteArray message;
    QEXPECT_FAIL("", "Wine reads the screen as black through the desktop's device context",
                 Continue);
    QVERIFY2(blocksMatch(fixture, rectRuler, e, loupeRect(),
                         QtLoupePlacement::kDefaultMagnification, &message),
             message.constData());
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("TAVIMET_WINDOWS_EXE")) {
        std::puts("SKIPPED: no Windows build (bash scripts/windows.sh builds one)");
        return kSkipped;
    }
    for (const char *pszTool : {"wine", "xclip"}) {
        if (QStandardPaths::findExecutable(QLatin1String(pszTool)).isEmpty()) {
            std::printf("SKIPPED: %s is not installed\n", pszTool);
            return kSkipped;
        }
    }
    QApplication app(argc, argv);
    TestWineLoupe test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wine_loupe.moc"
