#include "RulerTestHelpers.h"
#include "settings/QtSettings.h"

#include "support/TestSupport.h"
#include "window/MainWindow.h"

using namespace RulerTest;

// The pointer over the ruler: the indicator follows it, and a drag with the
// left button moves the window by the pointer's travel.
class TestRulerPointer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void moveWithoutLeftButtonKeepsWindow_data();
    void moveWithoutLeftButtonKeepsWindow();
    void leftDragMovesWindowByTravel();
    void rightPressEndsDrag();
    void lostReleaseEndsDrag();
    void fractionalPositionsKept();

private:
    // Sends a mouse event with the pointer at a screen position, as the
    // window system would deliver it to the ruler.
    void send(QEvent::Type eType, const QPointF &ptScreen, Qt::MouseButton eButton,
              Qt::MouseButtons buttons);

    bool eventFilter(QObject *pObject, QEvent *pEvent) override;

    std::unique_ptr<MainWindow> m_pWindow;
    QtRuler *m_pRuler = nullptr;
    int m_nPaints = 0;
};

namespace {
const QPoint kWindowStart(100, 120);
} // namespace

void TestRulerPointer::init()
{
    TestSupport::settings()->resetToDefaults();
    m_pWindow = std::make_unique<MainWindow>(TestSupport::settings());
    m_pWindow->move(kWindowStart);
    m_pWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow.get()));
    m_pRuler = m_pWindow->findChild<QtRuler *>();
    QVERIFY(m_pRuler);
    QCOMPARE(m_pWindow->pos(), kWindowStart);
    m_nPaints = 0;
    m_pRuler->installEventFilter(this);
}

bool TestRulerPointer::eventFilter(QObject *pObject, QEvent *pEvent)
{
    if (pObject == m_pRuler && pEvent->type() == QEvent::Paint)
        ++m_nPaints;
    return QObject::eventFilter(pObject, pEvent);
}

void TestRulerPointer::cleanup()
{
    m_pWindow.reset();
    m_pRuler = nullptr;
    QVERIFY(TestSupport::noTopLevelWidgets());
}

void TestRulerPointer::send(QEvent::Type eType, const QPointF &ptScreen, Qt::MouseButton eButton,
                            Qt::MouseButtons buttons)
{
    const QPointF ptLocal = ptScreen - QPointF(m_pRuler->mapToGlobal(QPoint(0, 0)));
    QMouseEvent event(eType, ptLocal, ptLocal, ptScreen, eButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(m_pRuler, &event);
}

void TestRulerPointer::moveWithoutLeftButtonKeepsWindow_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("no button") << int(Qt::NoButton);
    QTest::newRow("right button held") << int(Qt::RightButton);
    QTest::newRow("middle button held") << int(Qt::MiddleButton);
}

void TestRulerPointer::moveWithoutLeftButtonKeepsWindow()
{
    QFETCH(int, button);
    const auto eButton = static_cast<Qt::MouseButton>(button);
    const QPointF ptOrigin = m_pRuler->mapToGlobal(QPoint(0, 0));
    if (eButton != Qt::NoButton)
        send(QEvent::MouseButtonPress, ptOrigin + QPointF(50, 40), eButton, eButton);
    for (const QPointF &ptLocal : {QPointF(60, 40), QPointF(300, 10), QPointF(5, 90)}) {
        QTest::qWait(0); // let pending paints happen before counting
        const int nPaints = m_nPaints;
        send(QEvent::MouseMove, ptOrigin + ptLocal, Qt::NoButton, eButton);
        QCOMPARE(m_pRuler->model()->pointer(), ptLocal);
        QCOMPARE(m_pWindow->pos(), kWindowStart);
        QTRY_VERIFY(m_nPaints > nPaints); // the indicator follows
    }
}

// The window keeps the offset from the pointer that it had at the press, so
// the pointer stays at its place on the ruler; off the screen too.
void TestRulerPointer::leftDragMovesWindowByTravel()
{
    const QPointF ptPress = m_pRuler->mapToGlobal(QPoint(120, 40));
    send(QEvent::MouseButtonPress, ptPress, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(m_pWindow->pos(), kWindowStart);
    for (const QPoint &ptTravel : {QPoint(37, 11), QPoint(-250, 300), QPoint(-2000, -900)}) {
        const QPointF ptScreen = ptPress + ptTravel;
        send(QEvent::MouseMove, ptScreen, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(m_pWindow->pos(), kWindowStart + ptTravel);
        QCOMPARE(m_pRuler->mapFromGlobal(ptScreen.toPoint()), QPoint(120, 40));
    }
    send(QEvent::MouseButtonRelease, ptPress, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(m_pRuler->heldButton(), Qt::NoButton);
    const QPoint ptReleased = m_pWindow->pos();
    send(QEvent::MouseMove, ptPress + QPointF(5, 5), Qt::NoButton, Qt::NoButton);
    QCOMPARE(m_pWindow->pos(), ptReleased);
}

// A right press while the left is held replaces the recorded button: the
// drag is over, and stays over after either button is released.
void TestRulerPointer::rightPressEndsDrag()
{
    const QPointF ptPress = m_pRuler->mapToGlobal(QPoint(120, 40));
    send(QEvent::MouseButtonPress, ptPress, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, ptPress + QPointF(10, 0), Qt::NoButton, Qt::LeftButton);
    const QPoint ptDragged = kWindowStart + QPoint(10, 0);
    QCOMPARE(m_pWindow->pos(), ptDragged);

    const Qt::MouseButtons both = Qt::LeftButton | Qt::RightButton;
    send(QEvent::MouseButtonPress, ptPress + QPointF(10, 0), Qt::RightButton, both);
    send(QEvent::MouseMove, ptPress + QPointF(40, 20), Qt::NoButton, both);
    QCOMPARE(m_pWindow->pos(), ptDragged);
    send(QEvent::MouseButtonRelease, ptPress + QPointF(40, 20), Qt::RightButton, Qt::LeftButton);
    send(QEvent::MouseMove, ptPress + QPointF(80, 30), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(m_pWindow->pos(), ptDragged);
    QCOMPARE(m_pRuler->heldButton(), Qt::NoButton);
}

// A left press that closes the context menu reaches the ruler, its release
// may not (it goes to the menu): the drag ends with the first move that
// comes with the left button up, and does not come back without a new press.
void TestRulerPointer::lostReleaseEndsDrag()
{
    const QPointF ptPress = m_pRuler->mapToGlobal(QPoint(120, 40));
    send(QEvent::MouseButtonPress, ptPress, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, ptPress + QPointF(10, 6), Qt::NoButton, Qt::LeftButton);
    const QPoint ptDragged = kWindowStart + QPoint(10, 6);
    QCOMPARE(m_pWindow->pos(), ptDragged);

    for (int nStep = 2; nStep <= 10; ++nStep)
        send(QEvent::MouseMove, ptPress + QPointF(10, 6) * nStep, Qt::NoButton, Qt::NoButton);
    QCOMPARE(m_pWindow->pos(), ptDragged);
    QCOMPARE(m_pRuler->heldButton(), Qt::NoButton);
    send(QEvent::MouseMove, ptPress + QPointF(150, 90), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(m_pWindow->pos(), ptDragged);
}

// Fractions reach the indicator unrounded; the window moves by whole pixels.
void TestRulerPointer::fractionalPositionsKept()
{
    const QPointF ptOrigin = m_pRuler->mapToGlobal(QPoint(0, 0));
    send(QEvent::MouseMove, ptOrigin + QPointF(10.25, 20.75), Qt::NoButton, Qt::NoButton);
    QCOMPARE(m_pRuler->model()->pointer(), QPointF(10.25, 20.75));

    const QPointF ptPress = ptOrigin + QPointF(50.4, 30.6); // the screen rounds to (50, 31)
    send(QEvent::MouseButtonPress, ptPress, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, ptPress + QPointF(7.3, 7.3), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(m_pRuler->model()->pointer(), QPointF(57.7, 37.9));
    // (57.7, 37.9) on the screen rounds to (58, 38): 8 and 7 pixels of travel.
    QCOMPARE(m_pWindow->pos(), kWindowStart + QPoint(8, 7));
}

TAVIMET_TEST_MAIN(TestRulerPointer)
#include "tst_rulerpointer.moc"
