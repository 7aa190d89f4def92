#include "base/QtRulerScale.h"
#include "settings/QtSettings.h"
#include "support/TestSupport.h"
#include "support/X11Session.h"
#include "window/MainWindow.h"
#include "window/QtLoupe.h"

#include <QScreen>
#include <QtTest>

#include <memory>

namespace {

constexpr int kPresses = 300;
// One read once the presses are handled, one a moment later, and one more
// of each where the window system reports the window's place afterwards.
constexpr int kMostReads = 4;

} // namespace

// On a screen too small for the loupe to lie clear of what it reads (320 x
// 240), the arrow keys move the ruler many times, faster than the screen is
// read: the loupe reads the screen once for the whole run (and once more a
// moment after it), follows the ruler's zero to where it ended, and then
// rests, with no read still due. (It used to read once for each press, and
// each read scheduled another while the loupe could not leave the area, so
// that a run of key presses kept the program busy long after.)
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
    TestSupport::settings()->resetToDefaults();
    TestSupport::settings()->setValue(Settings::kLoupe, true);
}

void TestX11LoupeSettles::cleanupTestCase()
{
    m_pWindow.reset();
    TestSupport::settings()->resetToDefaults();
}

void TestX11LoupeSettles::restsAfterKeyPresses()
{
    const QRect rectScreen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(rectScreen.size(), QSize(320, 240));
    // The pointer off the ruler: the loupe follows the zero, which lies in
    // the middle of the screen, where the loupe has room on no side.
    X11Session::mouseMove(rectScreen.bottomRight());
    m_pWindow = std::make_unique<MainWindow>(TestSupport::settings());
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
    const QPoint ptBefore = m_pWindow->pos();
    // Right and left in turn, and one more to the right: the run ends a
    // pixel further on. Posted all at once, as presses that came faster
    // than the program handles them wait for it together.
    for (int i = 0; i <= kPresses; ++i)
        QCoreApplication::postEvent(
            m_pWindow.get(),
            new QKeyEvent(QEvent::KeyPress, i % 2 ? Qt::Key_Left : Qt::Key_Right, Qt::NoModifier));
    QTRY_COMPARE(m_pWindow->pos(), ptBefore + QPoint(1, 0));
    QTRY_VERIFY(!pLoupe->isSettling());
    const int nReads = pLoupe->reads() - nReadsBefore;
    QVERIFY2(nReads <= kMostReads, qPrintable(QString::number(nReads)));
    // Where the zero now is.
    const QPoint ptZero = m_pWindow->mapToGlobal(QPoint(nZero, 0));
    QCOMPARE(pLoupe->placement().rectSource.left() + pLoupe->placement().ptMarked.x(), ptZero.x());
}

TAVIMET_TEST_MAIN(TestX11LoupeSettles)

#include "tst_x11_loupesettles.moc"
