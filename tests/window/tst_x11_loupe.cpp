#include "LoupeTestHelpers.h"

#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <QtTest>

using namespace LoupeTest;

namespace {

constexpr int kSlowMs = 10000;
// Where along the ruler the pointer starts, and where the fixture starts.
constexpr int kPointerAt = 400;
constexpr int kFixtureAt = 250;
constexpr int kPointerMove = 30;
constexpr int kArrowPresses = 3;
// The pointer well away from the ruler.
const QPoint kPointerAway(1500, 900);

} // namespace

// The built program's loupe on a real X server beside a fixture window of
// known pixels: blocks of exact colour, the copied colour, following the
// pointer and the arrow keys, the wheel, and the flip at the screen's edge.
class TestX11Loupe : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void blocksAndCopiedColour();
    void followsPointerAndArrowKeys();
    void wheelMagnifies();
    void flipsAtScreenEdge();

private:
    bool startWithLoupe();
    QString loupeWindow() const;
    QRect loupeGeometry() const { return X11Session::windowGeometry(loupeWindow()); }
    Expected expected(const QRect &rectRuler, int nPointerX, int nMagnification) const
    {
        return LoupeTest::expected(rectRuler, nPointerX, nMagnification, m_nDpi);
    }
    bool blocksMatch(const Expected &e, const QRect &rectLoupe, int nMagnification,
                     QByteArray *pMessage) const
    {
        return LoupeTest::blocksMatch(*m_pFixture, m_rectRuler, e, rectLoupe, nMagnification,
                                      pMessage);
    }

    std::unique_ptr<X11Session> m_pSession;
    std::unique_ptr<Fixture> m_pFixture;
    QRect m_rectRuler;
    int m_nDpi = 0;
};

void TestX11Loupe::init()
{
    mouseMove(kPointerAway);
    // The resolution the server was started with, which the program uses.
    const QString info = X11Session::run(QStringLiteral("xdpyinfo"), {});
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("resolution:\\s+(\\d+)x\\d+ dots per inch")).match(info);
    QVERIFY2(match.hasMatch(), qPrintable(info));
    m_nDpi = match.captured(1).toInt();
}

void TestX11Loupe::cleanup()
{
    if (m_pSession)
        m_pSession->terminate();
    m_pSession.reset();
    m_pFixture.reset();
}

// Starts the program with the loupe off, puts the fixture just below the
// ruler and turns the loupe on with L.
bool TestX11Loupe::startWithLoupe()
{
    m_pSession = std::make_unique<X11Session>();
    if (!m_pSession->start())
        return false;
    X11Session::xdotool(
        {QStringLiteral("windowactivate"), QStringLiteral("--sync"), m_pSession->windowId()});
    m_rectRuler = m_pSession->geometry();
    m_pFixture = std::make_unique<Fixture>(
        QPoint(m_rectRuler.left() + kFixtureAt, m_rectRuler.bottom() + 1));
    m_pFixture->show();
    if (!QTest::qWaitForWindowExposed(m_pFixture.get()))
        return false;
    mouseMove(QPoint(m_rectRuler.left() + kPointerAt, m_rectRuler.bottom() - 5));
    X11Session::keys({QStringLiteral("l")});
    return QTest::qWaitFor([this] { return !loupeWindow().isEmpty(); }, kSlowMs);
}

QString TestX11Loupe::loupeWindow() const
{
    QStringList windows = m_pSession->visibleWindows();
    windows.removeAll(m_pSession->windowId());
    return windows.value(0);
}

void TestX11Loupe::blocksAndCopiedColour()
{
    QVERIFY(startWithLoupe());
    const int nPointerX = m_rectRuler.left() + kPointerAt;
    const Expected e = expected(m_rectRuler, nPointerX, QtLoupePlacement::kDefaultMagnification);
    QTRY_COMPARE_WITH_TIMEOUT(loupeGeometry().width(), e.nWindowWidth, kSlowMs);
    const QRect rectLoupe = loupeGeometry();
    QVERIFY(!rectLoupe.intersects(e.rectSource));
    QVERIFY(rectLoupe.top() > e.rectSource.bottom());
    QByteArray message;
    QTRY_VERIFY2_WITH_TIMEOUT(
        blocksMatch(e, rectLoupe, QtLoupePlacement::kDefaultMagnification, &message),
        message.constData(), kSlowMs);

    X11Session::keys({QStringLiteral("ctrl+shift+c")});
    const QString strColour = QColor(m_pFixture->colourAt(e.ptMarked)).name().toUpper();
    QTRY_COMPARE_WITH_TIMEOUT(clipboardText(), strColour, kSlowMs);

    // Turned on once, the loupe is remembered.
    QCOMPARE(m_pSession->terminate(), 0);
    QSettings settings(m_pSession->iniFile(), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("m_bLoupe")).toString(), QStringLiteral("true"));
}

// The pointer moves the loupe and what it shows along; with the pointer
// away, the arrow keys move the ruler and the loupe follows its zero.
void TestX11Loupe::followsPointerAndArrowKeys()
{
    QVERIFY(startWithLoupe());
    const int nMagnification = QtLoupePlacement::kDefaultMagnification;
    const int nPointerX = m_rectRuler.left() + kPointerAt + kPointerMove;
    QTRY_VERIFY_WITH_TIMEOUT(loupeGeometry().isValid(), kSlowMs);
    const QRect rectBefore = loupeGeometry();
    mouseMove(QPoint(nPointerX, m_rectRuler.bottom() - 5));
    QTRY_COMPARE_WITH_TIMEOUT(loupeGeometry().left(), rectBefore.left() + kPointerMove, kSlowMs);
    const Expected e = expected(m_rectRuler, nPointerX, nMagnification);
    QByteArray message;
    QTRY_VERIFY2_WITH_TIMEOUT(blocksMatch(e, loupeGeometry(), nMagnification, &message),
                              message.constData(), kSlowMs);

    mouseMove(kPointerAway);
    X11Session::keys({QStringLiteral("Right")});
    QTRY_COMPARE_WITH_TIMEOUT(m_pSession->geometry().left(), m_rectRuler.left() + 1, kSlowMs);
    // At the zero, near the ruler's left end.
    QTRY_VERIFY_WITH_TIMEOUT(loupeGeometry().center().x() < m_rectRuler.left() + m_nDpi, kSlowMs);
    const QRect rectAtZero = loupeGeometry();
    for (int i = 0; i < kArrowPresses; ++i)
        X11Session::keys({QStringLiteral("Right")});
    QTRY_COMPARE_WITH_TIMEOUT(loupeGeometry().left(), rectAtZero.left() + kArrowPresses, kSlowMs);
}

void TestX11Loupe::wheelMagnifies()
{
    QVERIFY(startWithLoupe());
    const int nPointerX = m_rectRuler.left() + kPointerAt;
    const Expected e8 = expected(m_rectRuler, nPointerX, 8);
    QTRY_COMPARE_WITH_TIMEOUT(loupeGeometry().width(), e8.nWindowWidth, kSlowMs);
    // Wheel up: 9x; then minus twice: 7x.
    X11Session::xdotool({QStringLiteral("click"), QStringLiteral("4")});
    const Expected e9 = expected(m_rectRuler, nPointerX, 9);
    QTRY_COMPARE_WITH_TIMEOUT(loupeGeometry().width(), e9.nWindowWidth, kSlowMs);
    QByteArray message;
    QTRY_VERIFY2_WITH_TIMEOUT(blocksMatch(e9, loupeGeometry(), 9, &message), message.constData(),
                              kSlowMs);
    X11Session::keys({QStringLiteral("minus"), QStringLiteral("minus")});
    const Expected e7 = expected(m_rectRuler, nPointerX, 7);
    QTRY_COMPARE_WITH_TIMEOUT(loupeGeometry().width(), e7.nWindowWidth, kSlowMs);
}

// With the ruler at the screen's bottom the area below would leave the
// screen: the loupe reads above the ruler and its window goes above that.
void TestX11Loupe::flipsAtScreenEdge()
{
    QVERIFY(startWithLoupe());
    const QRect rectScreen = QGuiApplication::primaryScreen()->geometry();
    const int nTop = rectScreen.bottom() + 1 - m_rectRuler.height();
    X11Session::xdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"),
                         m_pSession->windowId(), QString::number(m_rectRuler.left()),
                         QString::number(nTop)});
    QTRY_COMPARE_WITH_TIMEOUT(m_pSession->geometry().top(), nTop, kSlowMs);
    mouseMove(QPoint(m_rectRuler.left() + kPointerAt, rectScreen.bottom() - 2));
    const int nPixels = QtLoupePlacement::sourcePixels(8, m_nDpi);
    const int nSourceTop = nTop - (nPixels - nPixels / 4);
    QTRY_VERIFY_WITH_TIMEOUT(loupeGeometry().bottom() < nSourceTop, kSlowMs);
    QVERIFY(rectScreen.contains(loupeGeometry()));
}

QTEST_MAIN(TestX11Loupe)

#include "tst_x11_loupe.moc"
