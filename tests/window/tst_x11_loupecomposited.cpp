#include "LoupeTestHelpers.h"

#include <QScreen>
#include <QtTest>

#include <memory>

using namespace LoupeTest;

namespace {

constexpr int kSlowMs = 10000;
// A compositing manager has the new pixels on the screen well within this.
constexpr int kSettleMs = 3000;
// Where along the ruler the pointer starts, its steps, and where the
// fixture starts.
constexpr int kPointerAt = 400;
constexpr int kFixtureAt = 250;
constexpr int kSteps = 30;
constexpr int kStep = 1;
const QPoint kPointerAway(1500, 900);

} // namespace

// The built program's loupe where a compositing manager puts each window's
// new pixels on the screen a moment after the window painted them, as
// Windows always does: a hand moves the pointer along the ruler in small
// steps and stops, and the loupe shows the ruler's rows as the screen shows
// them then, the indicator and the mark of a snapped edge where they are
// now. The ruler is opaque, so that the screen shows its pixels as it draws
// them.
class TestX11LoupeComposited : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rulerRowsAfterSteps_data();
    void rulerRowsAfterSteps();

private:
    std::unique_ptr<X11Session> m_pSession;
    std::unique_ptr<Fixture> m_pFixture;
    int m_nDpi = 0;
};

void TestX11LoupeComposited::init()
{
    X11Session::mouseMove(kPointerAway);
    m_nDpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchX());
}

void TestX11LoupeComposited::cleanup()
{
    if (m_pSession)
        m_pSession->terminate();
    m_pSession.reset();
    m_pFixture.reset();
}

void TestX11LoupeComposited::rulerRowsAfterSteps_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::newRow("indicator") << QByteArray("[General]\nm_rOpacity=1\nm_bLoupe=true\n");
    QTest::newRow("indicator and snap mark")
        << QByteArray("[General]\nm_rOpacity=1\nm_bLoupe=true\nm_bSnapToEdges=true\n");
}

void TestX11LoupeComposited::rulerRowsAfterSteps()
{
    QFETCH(QByteArray, settings);
    m_pSession = std::make_unique<X11Session>();
    QVERIFY(m_pSession->writeSettings(settings));
    QVERIFY(m_pSession->start());
    // The ruler's window is one logical inch thick; the loupe's is not.
    QString strRuler;
    QString strLoupe;
    const auto findWindows = [&] {
        const QStringList listWindows = m_pSession->visibleWindows();
        for (const QString &strWindow : listWindows) {
            if (X11Session::windowGeometry(strWindow).height() == m_nDpi)
                strRuler = strWindow;
            else
                strLoupe = strWindow;
        }
        return listWindows.size() == 2 && !strRuler.isEmpty() && !strLoupe.isEmpty();
    };
    QTRY_VERIFY_WITH_TIMEOUT(findWindows(), kSlowMs);
    const QRect rectRuler = X11Session::windowGeometry(strRuler);
    const auto loupeRect = [&] { return X11Session::windowGeometry(strLoupe); };
    // As deep as the area read beyond the ruler's edge, so that it does not
    // cover the loupe's window below it.
    const int nPixels =
        QtLoupePlacement::sourcePixels(QtLoupePlacement::kDefaultMagnification, m_nDpi);
    m_pFixture = std::make_unique<Fixture>(
        QPoint(rectRuler.left() + kFixtureAt, rectRuler.bottom() + 1), nPixels - nPixels / 4);
    m_pFixture->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pFixture.get()));

    X11Session::mouseMove(QPoint(rectRuler.left() + kPointerAt, rectRuler.bottom() - 5));
    // One movement of many small steps, as quick as a hand's.
    QStringList listSteps;
    for (int i = 0; i < kSteps; ++i)
        listSteps << QStringLiteral("mousemove_relative") << QString::number(kStep)
                  << QStringLiteral("0");
    X11Session::xdotool(listSteps);
    const int nPointerX = rectRuler.left() + kPointerAt + kSteps * kStep;
    const int nMagnification = QtLoupePlacement::kDefaultMagnification;
    const int nWidth = expected(rectRuler, nPointerX, nMagnification, m_nDpi).nWindowWidth;
    // Centred on the indicator: the pointer's column, or a snapped edge a
    // pixel from it (every column of the fixture is an edge).
    const auto column = [&] { return loupeRect().left() + nWidth / 2; };
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(column() - nPointerX) <= 1, kSlowMs);
    const Expected e = expected(rectRuler, column(), nMagnification, m_nDpi);
    QByteArray message;
    QTRY_VERIFY2_WITH_TIMEOUT(
        rulerRowsMatch(rectRuler, e.rectSource, loupeRect(), nMagnification, &message),
        message.constData(), kSettleMs);
}

QTEST_MAIN(TestX11LoupeComposited)

#include "tst_x11_loupecomposited.moc"
