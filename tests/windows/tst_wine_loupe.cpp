#include "WineProgram.h"
#include "window/LoupeTestHelpers.h"

#include <QFile>
#include <QtTest>

#include <cstdio>
#include <memory>

using namespace LoupeTest;

namespace {

constexpr int kSkipped = 77;
constexpr int kSlowMs = 20000;
constexpr int kDpi = 96;
constexpr int kPointerAt = 400;
constexpr int kFixtureAt = 250;
constexpr int kPointerMove = 30;

} // namespace

// The Windows program's loupe under Wine on a private X server, beside a
// fixture window of known pixels: the blocks of exact colour, the copied
// colour, and following the pointer.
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
    const QRect rectRuler = m_pProgram->geometry();
    Fixture fixture(QPoint(rectRuler.left() + kFixtureAt, rectRuler.bottom() + 1));
    fixture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture));

    int nPointerX = rectRuler.left() + kPointerAt;
    mouseMove(QPoint(nPointerX, rectRuler.bottom() - 5));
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
    QByteArray message;
    QTRY_VERIFY2_WITH_TIMEOUT(blocksMatch(fixture, rectRuler, e, loupeRect(),
                                          QtLoupePlacement::kDefaultMagnification, &message),
                              message.constData(), kSlowMs);
    QVERIFY(!loupeRect().intersects(e.rectSource));

    X11Session::xdotool({QStringLiteral("key"), QStringLiteral("ctrl+shift+c")});
    QTRY_COMPARE_WITH_TIMEOUT(clipboardText(),
                              QColor(fixture.colourAt(e.ptMarked)).name().toUpper(), kSlowMs);

    nPointerX += kPointerMove;
    mouseMove(QPoint(nPointerX, rectRuler.bottom() - 5));
    e = expected(rectRuler, nPointerX, QtLoupePlacement::kDefaultMagnification, kDpi);
    QTRY_VERIFY2_WITH_TIMEOUT(blocksMatch(fixture, rectRuler, e, loupeRect(),
                                          QtLoupePlacement::kDefaultMagnification, &message),
                              message.constData(), kSlowMs);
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
