#include "ruler/QtRulerScale.h"
#include "support/TestSupport.h"
#include "support/X11Session.h"
#include "window/MainWindow.h"
#include "window/QtLoupe.h"

#include <QScreen>
#include <QtTest>

#include <memory>

namespace {

constexpr int kPresses = 300;

} // namespace

// On a screen too small for the loupe to lie clear of what it reads (320 x
// 240), the arrow keys move the ruler many times: the loupe reads the screen
// once for each move and once more after the last, and then rests, with no
// read still due. (Each read used to schedule another while the loupe could
// not leave the area, so that a run of key presses kept the program busy
// long after.)
class TestX11LoupeSettles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void restsAfterKeyPresses();

private:
    std::unique_ptr<MainWindow> m_pWindow;
};

void TestX11LoupeSettles::initTestCase()
{
    QtApplication::instance()->resetToDefaults();
    QtApplication::instance()->setLoupe(true);
}

void TestX11LoupeSettles::cleanupTestCase()
{
    m_pWindow.reset();
    QtApplication::instance()->resetToDefaults();
}

void TestX11LoupeSettles::restsAfterKeyPresses()
{
    const QRect rectScreen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(rectScreen.size(), QSize(320, 240));
    // The pointer off the ruler: the loupe follows the zero, which lies in
    // the middle of the screen, where the loupe has room on no side.
    X11Session::mouseMove(rectScreen.bottomRight());
    m_pWindow = std::make_unique<MainWindow>();
    m_pWindow->setWindowFlag(Qt::BypassWindowManagerHint);
    // The zero's tick stands 4 mm in from the ruler's left end.
    const int nZero = qRound(
        QtRulerScale(m_pWindow->logicalDpiX(), m_pWindow->logicalDpiY()).margin(Qt::Horizontal));
    m_pWindow->move(rectScreen.center() - QPoint(nZero, m_pWindow->height() / 2));
    m_pWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow.get()));
    auto *pLoupe = m_pWindow->findChild<QtLoupe *>();
    QVERIFY(pLoupe);
    QTRY_VERIFY(pLoupe->isVisible());
    QVERIFY(pLoupe->geometry().intersects(pLoupe->placement().rectSource));
    QTRY_VERIFY(!pLoupe->isSettling());

    const int nReadsBefore = pLoupe->reads();
    for (int i = 0; i < kPresses; ++i)
        QTest::keyClick(m_pWindow->windowHandle(), i % 2 ? Qt::Key_Left : Qt::Key_Right);
    QTRY_VERIFY(!pLoupe->isSettling());
    const int nReads = pLoupe->reads() - nReadsBefore;
    QVERIFY2(nReads <= kPresses + 1, qPrintable(QString::number(nReads)));
}

TAVIMET_TEST_MAIN(TestX11LoupeSettles)

#include "tst_x11_loupesettles.moc"
