/*
 * Tests the two resize grips by pressing, moving and releasing a simulated pointer and comparing
 * the window's size afterwards. Most tests use a HostWindow that init() creates at a known size
 * and cleanup() deletes, so each data row starts from the same geometry; the last one repeats the
 * essentials in a real MainWindow. Expected sizes are worked out from the pointer's distance to
 * the point of the press. The colour tests change the settings shared by the whole process, which
 * cleanup() sets back.
 */
#include "settings/QtSettings.h"
#include "support/TestPointer.h"
#include "support/TestSupport.h"

#include "window/MainWindow.h"
#include "window/QtBevelBottom.h"
#include "window/QtBevelRight.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QScreen>

// Lets the button travel through a QVariant, which the data column of otherButtonsNeverResize()
// needs.
Q_DECLARE_METATYPE(Qt::MouseButton)

namespace {

// A stand-in for the main window: a top-level widget with the grips in the
// same cells and the same size limits, that counts the mouse events which
// reach it.
class HostWindow : public QWidget
{
public:
    HostWindow()
    {
        // One logical inch each way, so at 96 dpi the host cannot get smaller than 96 by 96
        // pixels.
        setMinimumSize(logicalDpiX(), logicalDpiY());
        setMaximumWidth(screen()->geometry().width());
        m_pBevelRight = new QtBevelRight(TestSupport::settings(), this);
        m_pBevelBottom = new QtBevelBottom(TestSupport::settings(), this);
        auto *pLayout = new QGridLayout(this);
        pLayout->setContentsMargins(0, 0, 0, 0);
        pLayout->setSpacing(0);
        // An empty widget fills the ruler's cell. The corner cell (1, 1) stays unused, so neither
        // grip reaches into it.
        pLayout->addWidget(new QWidget(this), 0, 0);
        pLayout->addWidget(m_pBevelRight, 0, 1);
        pLayout->addWidget(m_pBevelBottom, 1, 0);
    }

    // Looks the grip up by object name and gives null when there is none; setUp() checks both
    // names, while the other tests rely on them.
    QtBevel *grip(const QString &name) const { return findChild<QtBevel *>(name); }

    // A point in the middle of the grip, in global coordinates.
    QPoint gripCentre(const QString &name) const
    {
        QWidget *pGrip = grip(name);
        return pGrip->mapToGlobal(pGrip->rect().center());
    }

    // Public so that eventsReachTheWindow() can read them directly. They count only what arrives
    // at the host itself, not what a grip keeps.
    int m_nPresses = 0;
    int m_nMoves = 0;
    int m_nReleases = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++m_nPresses; }
    void mouseMoveEvent(QMouseEvent *) override { ++m_nMoves; }
    void mouseReleaseEvent(QMouseEvent *) override { ++m_nReleases; }

private:
    QtBevelRight *m_pBevelRight = nullptr;
    QtBevelBottom *m_pBevelBottom = nullptr;
};

// The sum of the three channel differences: 0 for equal colours, 765 between black and white.
// Alpha is not considered.
int distance(const QColor &c1, const QColor &c2)
{
    return qAbs(c1.red() - c2.red()) + qAbs(c1.green() - c2.green()) + qAbs(c1.blue() - c2.blue());
}

// Counts the paint events that reach a widget.
class PaintCounter : public QObject
{
public:
    // The watched widget becomes the parent, so the counter is deleted with it and callers need
    // not free it.
    explicit PaintCounter(QWidget *pWidget) : QObject(pWidget)
    {
        pWidget->installEventFilter(this);
    }
    int m_nPaints = 0;

protected:
    bool eventFilter(QObject *, QEvent *pEvent) override
    {
        if (pEvent->type() == QEvent::Paint)
            ++m_nPaints;
        // False passes the event on, so the widget still paints as usual while being counted.
        return false;
    }
};

constexpr int kStartWidth = 400;
constexpr int kStartHeight = 200;

} // namespace

// The resize grips, driven with the mouse.
class TestBevel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around every test function, and around every row of one
    // that has data.
    void init();
    void cleanup();
    // An ordinary test in spite of its name; the preparation happens in init().
    void setUp();
    void thickness();
    void dragResizesOneDirection_data();
    void dragResizesOneDirection();
    void otherButtonsNeverResize_data();
    void otherButtonsNeverResize();
    void secondButtonEndsDrag();
    void releaseEndsDrag();
    void moveBeforePressChangesNothing();
    void stopsAtMinimumAndGrowsAgainPastIt();
    void stopsAtScreenWidth();
    void farEdgeStaysOnScreen_data();
    void farEdgeStaysOnScreen();
    void eventsReachTheWindow();
    void paintsFromTheRulerColour_data();
    void paintsFromTheRulerColour();
    void repaintsWhenColourChanges_data();
    void repaintsWhenColourChanges();
    void lengthensTheRulerWindow();

private:
    // The rows that the colour tests share.
    static void gripColours();

    // Valid from init() to cleanup(), a new object for each test or row.
    HostWindow *m_pHost = nullptr;
};

void TestBevel::init()
{
    m_pHost = new HostWindow;
    m_pHost->resize(kStartWidth, kStartHeight);
    m_pHost->show();
    // The grips' global positions are used right after this, so the window has to be on screen
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(m_pHost));
    // Later expectations are sums on 400 by 200, so a window system that grants another size must
    // fail here and not in the middle of a drag.
    QCOMPARE(m_pHost->size(), QSize(kStartWidth, kStartHeight));
}

void TestBevel::cleanup()
{
    // Deleted before the check at the end, which would otherwise find the host itself among the
    // top-level widgets.
    delete m_pHost;
    m_pHost = nullptr;
    QtApplication *pApp = TestSupport::application();
    // The settings outlive the host, so colours changed by one test would carry over into the
    // next.
    pApp->settings()->setValue(Settings::kBackground1, QColor(0xff, 0xff, 0x00));
    pApp->settings()->setValue(Settings::kBackground2, QColor(0xff, 0xff, 0x7f));
    QVERIFY(TestSupport::noTopLevelWidgets());
}

void TestBevel::setUp()
{
    QtBevel *pRight = m_pHost->grip(QStringLiteral("QtBevelRight"));
    QtBevel *pBottom = m_pHost->grip(QStringLiteral("QtBevelBottom"));
    QVERIFY(pRight);
    QVERIFY(pBottom);
    // The object name alone would not prove the type, so the class is read from the meta object as
    // well.
    QCOMPARE(pRight->metaObject()->className(), "QtBevelRight");
    QCOMPARE(pBottom->metaObject()->className(), "QtBevelBottom");
    QVERIFY(pRight->inherits("QtBevel"));
    QCOMPARE(pRight->parentWidget(), m_pHost);
    QCOMPARE(pRight->cursor().shape(), Qt::SizeHorCursor);
    QCOMPARE(pBottom->cursor().shape(), Qt::SizeVerCursor);
    QVERIFY(!pRight->autoFillBackground());
    // The layout stretches each grip along its edge.
    QCOMPARE(pRight->height(), kStartHeight - pBottom->height());
    // The corner cell is empty, so each grip is shorter than the window by the other one's
    // thickness.
    QCOMPARE(pBottom->width(), kStartWidth - pRight->width());
}

void TestBevel::thickness()
{
    // Two millimetres, truncated to whole pixels.
    const QHash<int, int> expected{{96, 7}, {120, 9}, {144, 11}, {192, 15}};
    // Two millimetres are dpi * 2 / 25.4 pixels: 7.56 at 96 dpi gives 7, and 11.34 at 144 dpi
    // gives 11. When the variable is unset the value is 0, which is not in the table, so the test
    // fails with the message below.
    const int nDpi = qEnvironmentVariableIntValue("QT_FONT_DPI");
    QVERIFY2(expected.contains(nDpi), "run this test at 96, 120, 144 or 192 dpi");
    QCOMPARE(m_pHost->grip(QStringLiteral("QtBevelRight"))->width(), expected.value(nDpi));
    QCOMPARE(m_pHost->grip(QStringLiteral("QtBevelBottom"))->height(), expected.value(nDpi));
}

void TestBevel::dragResizesOneDirection_data()
{
    QTest::addColumn<QString>("grip");
    QTest::addColumn<QPoint>("travel");
    QTest::addColumn<QSize>("size");
    // The travel across the grip's direction must have no effect: 400 + 50 is 450 with or without
    // 37 pixels of vertical movement.
    QTest::newRow("right, straight") << "QtBevelRight" << QPoint(50, 0) << QSize(450, 200);
    QTest::newRow("right, with vertical travel")
        << "QtBevelRight" << QPoint(50, 37) << QSize(450, 200);
    QTest::newRow("right, shorter") << "QtBevelRight" << QPoint(-120, -20) << QSize(280, 200);
    QTest::newRow("bottom, straight") << "QtBevelBottom" << QPoint(0, 50) << QSize(400, 250);
    QTest::newRow("bottom, with horizontal travel")
        << "QtBevelBottom" << QPoint(-80, 50) << QSize(400, 250);
}

void TestBevel::dragResizesOneDirection()
{
    QFETCH(QString, grip);
    QFETCH(QPoint, travel);
    QFETCH(QSize, size);

    // Kept to show at the end that only the far edge moved.
    const QPoint ptTopLeft = m_pHost->geometry().topLeft();
    TestPointer pointer(m_pHost);
    const QPoint ptStart = m_pHost->gripCentre(grip);
    pointer.press(Qt::LeftButton, ptStart);
    // Several small steps: each size is measured from the press, so nothing
    // accumulates on the way.
    for (int nStep = 1; nStep <= 5; ++nStep)
        pointer.move(ptStart + travel * nStep / 5);
    // The last step is travel * 5 / 5, the full distance, so rounding in the steps between cannot
    // show in the final size.
    QCOMPARE(m_pHost->size(), size);
    // Released where the pointer already is, so a size change here could only come from the
    // release itself.
    pointer.release(Qt::LeftButton, pointer.position());
    QCOMPARE(m_pHost->size(), size);
    QCOMPARE(m_pHost->geometry().topLeft(), ptTopLeft);
}

void TestBevel::otherButtonsNeverResize_data()
{
    QTest::addColumn<QString>("grip");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("right grip, right button") << "QtBevelRight" << Qt::RightButton;
    QTest::newRow("right grip, middle button") << "QtBevelRight" << Qt::MiddleButton;
    QTest::newRow("bottom grip, right button") << "QtBevelBottom" << Qt::RightButton;
    QTest::newRow("bottom grip, middle button") << "QtBevelBottom" << Qt::MiddleButton;
}

void TestBevel::otherButtonsNeverResize()
{
    QFETCH(QString, grip);
    QFETCH(Qt::MouseButton, button);

    TestPointer pointer(m_pHost);
    const QPoint ptStart = m_pHost->gripCentre(grip);
    pointer.press(button, ptStart);
    // Both directions are tried, as a grip that only grew or only shrank the window would pass
    // with a single move.
    pointer.move(ptStart + QPoint(60, 60));
    pointer.move(ptStart + QPoint(-60, -60));
    pointer.release(button, pointer.position());
    QCOMPARE(m_pHost->size(), QSize(kStartWidth, kStartHeight));
}

void TestBevel::secondButtonEndsDrag()
{
    TestPointer pointer(m_pHost);
    const QPoint ptStart = m_pHost->gripCentre(QStringLiteral("QtBevelRight"));
    pointer.press(Qt::LeftButton, ptStart);
    pointer.move(ptStart + QPoint(30, 0));
    QCOMPARE(m_pHost->width(), kStartWidth + 30);

    // The right button goes down while the left is still held. From here the width must stay at
    // 430, although the pointer moves on to 70.
    pointer.press(Qt::RightButton, pointer.position());
    pointer.move(ptStart + QPoint(70, 0));
    QCOMPARE(m_pHost->width(), kStartWidth + 30);
    pointer.release(Qt::RightButton, pointer.position());
    // The left button is still down, so the next move shows that letting go of the second button
    // does not resume the drag.
    QCOMPARE(pointer.buttons(), Qt::MouseButtons(Qt::LeftButton));
    pointer.move(ptStart + QPoint(90, 0));
    QCOMPARE(m_pHost->width(), kStartWidth + 30);
    pointer.release(Qt::LeftButton, pointer.position());

    // The next left press starts a new drag from the size it finds.
    const QPoint ptAgain = m_pHost->gripCentre(QStringLiteral("QtBevelRight"));
    pointer.press(Qt::LeftButton, ptAgain);
    pointer.move(ptAgain + QPoint(10, 0));
    // The drag starts from the 430 pixels left by the first one, so 10 more give 440.
    QCOMPARE(m_pHost->width(), kStartWidth + 40);
    pointer.release(Qt::LeftButton, pointer.position());
}

void TestBevel::releaseEndsDrag()
{
    TestPointer pointer(m_pHost);
    const QPoint ptStart = m_pHost->gripCentre(QStringLiteral("QtBevelBottom"));
    pointer.press(Qt::LeftButton, ptStart);
    pointer.move(ptStart + QPoint(0, 20));
    pointer.release(Qt::LeftButton, pointer.position());
    QCOMPARE(m_pHost->height(), kStartHeight + 20);

    // A move with no button held, even one that enters the grip, changes nothing.
    pointer.move(m_pHost->gripCentre(QStringLiteral("QtBevelBottom")));
    // If the drag were still active, this move would make the height 280 instead of 220.
    pointer.move(ptStart + QPoint(0, 80));
    QCOMPARE(m_pHost->height(), kStartHeight + 20);
}

void TestBevel::moveBeforePressChangesNothing()
{
    TestPointer pointer(m_pHost);
    // Hovering over a grip and leaving it in both directions, with no press before, must not be
    // taken for a drag.
    for (const QString &grip : {QStringLiteral("QtBevelRight"), QStringLiteral("QtBevelBottom")}) {
        const QPoint ptGrip = m_pHost->gripCentre(grip);
        pointer.move(ptGrip);
        pointer.move(ptGrip + QPoint(-40, -40));
        pointer.move(ptGrip + QPoint(40, 40));
    }
    QCOMPARE(m_pHost->size(), QSize(kStartWidth, kStartHeight));
}

void TestBevel::stopsAtMinimumAndGrowsAgainPastIt()
{
    // The resolution decides the limit: at 96 dpi the travel to the minimum is 96 - 400 = -304.
    const int nInch = m_pHost->logicalDpiX();
    TestPointer pointer(m_pHost);
    const QPoint ptStart = m_pHost->gripCentre(QStringLiteral("QtBevelRight"));
    // The minimum is reached where the pointer has travelled this far left.
    const int nLimitTravel = nInch - kStartWidth;

    pointer.press(Qt::LeftButton, ptStart);
    // 150 pixels beyond the limit. The width stops at one inch while the pointer goes on.
    pointer.move(ptStart + QPoint(nLimitTravel - 150, 0));
    QCOMPARE(m_pHost->width(), nInch);
    // The pointer is on its way back but still 10 pixels beyond the limit, so the width must not
    // grow yet. A drag that added up single moves would already be 140 pixels wider here.
    pointer.move(ptStart + QPoint(nLimitTravel - 10, 0));
    QCOMPARE(m_pHost->width(), nInch);
    pointer.move(ptStart + QPoint(nLimitTravel, 0));
    QCOMPARE(m_pHost->width(), nInch);
    // Past the limit the edge follows again: at 96 dpi the travel is -279 and the width 121.
    pointer.move(ptStart + QPoint(nLimitTravel + 25, 0));
    QCOMPARE(m_pHost->width(), nInch + 25);
    pointer.release(Qt::LeftButton, pointer.position());
}

void TestBevel::stopsAtScreenWidth()
{
    const int nScreenWidth = m_pHost->screen()->geometry().width();
    // Placed at the screen's left edge, because elsewhere the far edge would meet the screen's
    // edge before the width reaches its maximum.
    m_pHost->setGeometry(QRect(m_pHost->screen()->geometry().topLeft(), m_pHost->size()));
    TestPointer pointer(m_pHost);
    const QPoint ptStart = m_pHost->gripCentre(QStringLiteral("QtBevelRight"));
    const int nLimitTravel = nScreenWidth - kStartWidth;

    pointer.press(Qt::LeftButton, ptStart);
    // On a screen 1920 pixels wide the limit is a travel of 1520; this asks for 300 more and must
    // still give 1920.
    pointer.move(ptStart + QPoint(nLimitTravel + 300, 0));
    QCOMPARE(m_pHost->width(), nScreenWidth);
    pointer.move(ptStart + QPoint(nLimitTravel + 5, 0));
    QCOMPARE(m_pHost->width(), nScreenWidth);
    // Back inside the limit by 30 pixels, and the width follows at once, with the overshoot
    // forgotten.
    pointer.move(ptStart + QPoint(nLimitTravel - 30, 0));
    QCOMPARE(m_pHost->width(), nScreenWidth - 30);
    pointer.release(Qt::LeftButton, pointer.position());
}

void TestBevel::farEdgeStaysOnScreen_data()
{
    QTest::addColumn<QString>("grip");
    QTest::addColumn<QPoint>("axis");
    QTest::newRow("right grip") << "QtBevelRight" << QPoint(1, 0);
    QTest::newRow("bottom grip") << "QtBevelBottom" << QPoint(0, 1);
}

// A window manager pushes a window that grows past the screen's edge back
// onto the screen, and the ruler's zero with it: the grip stops the far edge
// at the screen's edge instead, and follows the pointer again inside it.
void TestBevel::farEdgeStaysOnScreen()
{
    QFETCH(QString, grip);
    QFETCH(QPoint, axis);
    // The dot product with the axis picks one coordinate: x for (1, 0) and y for (0, 1), so both
    // grips share the same checks.
    const auto along = [&axis](const QPoint &pt) { return QPoint::dotProduct(pt, axis); };
    const QRect rectScreen = m_pHost->screen()->geometry();
    const int nRoom = 60;
    // bottomRight() is the last pixel inside a QRect, so one is added to get the edge itself:
    // (1920, 1080) for a 1920 by 1080 screen at the origin.
    const QPoint ptFarEdge = rectScreen.bottomRight() + QPoint(1, 1);
    // Leaves 60 pixels free on both sides. On that screen the window starts at (1460, 820) and its
    // far corner is at (1860, 1020).
    m_pHost->setGeometry(QRect(ptFarEdge - QPoint(kStartWidth, kStartHeight) - QPoint(nRoom, nRoom),
                               m_pHost->size()));
    const QRect rectBefore = m_pHost->geometry();

    TestPointer pointer(m_pHost);
    const QPoint ptStart = m_pHost->gripCentre(grip);
    pointer.press(Qt::LeftButton, ptStart);
    // A travel of 210 with room for 60: the edge has to stop at the screen's edge.
    pointer.move(ptStart + axis * (nRoom + 150));
    QCOMPARE(along(m_pHost->geometry().bottomRight() + QPoint(1, 1)), along(ptFarEdge));
    // A travel of 40 leaves the far edge 20 pixels short of the screen's edge.
    pointer.move(ptStart + axis * (nRoom - 20));
    QCOMPARE(along(m_pHost->geometry().bottomRight() + QPoint(1, 1)), along(ptFarEdge) - 20);
    pointer.release(Qt::LeftButton, pointer.position());
    // The window must have been kept from growing, not pushed back, so its origin is unchanged.
    QCOMPARE(m_pHost->geometry().topLeft(), rectBefore.topLeft());
}

void TestBevel::eventsReachTheWindow()
{
    TestPointer pointer(m_pHost);
    const QPoint ptStart = m_pHost->gripCentre(QStringLiteral("QtBevelRight"));
    pointer.press(Qt::LeftButton, ptStart);
    pointer.move(ptStart + QPoint(5, 0));
    pointer.release(Qt::LeftButton, pointer.position());
    // Press and release must arrive exactly once, while for moves only a lower bound is required.
    QCOMPARE(m_pHost->m_nPresses, 1);
    QVERIFY(m_pHost->m_nMoves >= 1);
    QCOMPARE(m_pHost->m_nReleases, 1);
}

// Each grip and the ruler colour it follows: the right grip the second
// (the gradient's end beside it), the bottom grip the first.
void TestBevel::gripColours()
{
    QTest::addColumn<QString>("grip");
    QTest::addColumn<bool>("followsFirst");
    QTest::newRow("right grip, second colour") << "QtBevelRight" << false;
    QTest::newRow("bottom grip, first colour") << "QtBevelBottom" << true;
}

void TestBevel::paintsFromTheRulerColour_data()
{
    gripColours();
}

void TestBevel::paintsFromTheRulerColour()
{
    QFETCH(QString, grip);
    QFETCH(bool, followsFirst);

    QtApplication *pApp = TestSupport::application();
    const QColor cFirst(0x10, 0x80, 0xf0);
    const QColor cSecond(0xf0, 0x20, 0x30);
    // Set before the grab, so the picture already shows them. The two colours are far apart, 512
    // by distance(), which keeps the comparison below clear.
    pApp->settings()->setValue(Settings::kBackground1, cFirst);
    pApp->settings()->setValue(Settings::kBackground2, cSecond);

    QtBevel *pGrip = m_pHost->grip(grip);
    // grab() renders the widget into a pixmap, so nothing lying over the window on screen can
    // affect the colours.
    const QImage image = pGrip->grab().toImage();
    // The first column (right grip) or row (bottom grip) touches the ruler;
    // the last one is the palette's dark shade.
    const bool bRight = grip == QLatin1String("QtBevelRight");
    // Both samples are taken halfway along the grip, away from its ends.
    const QPoint ptInner = bRight ? QPoint(0, image.height() / 2) : QPoint(image.width() / 2, 0);
    const QPoint ptOuter = bRight ? QPoint(image.width() - 1, image.height() / 2)
                                  : QPoint(image.width() / 2, image.height() - 1);
    // The gradient leaves the ruler's colour within the first pixel, so the
    // inner edge is only near it: nearer than to the other background colour.
    const QColor cInner = image.pixelColor(ptInner);
    const QColor cExpected = followsFirst ? cFirst : cSecond;
    const QColor cOther = followsFirst ? cSecond : cFirst;
    // A colour halfway between the two would be 256 from each and fail, since 256 is not below
    // 128.
    QVERIFY2(distance(cInner, cExpected) < distance(cInner, cOther) / 2, qPrintable(cInner.name()));
    const int nTolerance = 24;
    const QColor cDark = pGrip->palette().color(QPalette::Dark);
    const QColor cOuter = image.pixelColor(ptOuter);
    QVERIFY2(distance(cOuter, cDark) <= nTolerance, qPrintable(cOuter.name()));
    // Every pixel is painted by the grip itself.
    for (int x = 0; x < image.width(); ++x)
        QCOMPARE(image.pixelColor(x, image.height() / 2).alpha(), 255);
}

void TestBevel::repaintsWhenColourChanges_data()
{
    gripColours();
}

// A colour change shows on the grip at once, not at some later repaint.
void TestBevel::repaintsWhenColourChanges()
{
    QFETCH(QString, grip);
    QFETCH(bool, followsFirst);
    QtBevel *pGrip = m_pHost->grip(grip);
    QVERIFY(pGrip->isVisible());
    QCoreApplication::processEvents(); // any paint still pending
    // Installed only after the pending events are processed, so a paint left over from showing the
    // window is not counted. The grip owns it.
    auto *pCounter = new PaintCounter(pGrip);

    QtApplication *pApp = TestSupport::application();
    // Only the colour this grip follows is changed, so a grip listening to the wrong setting gets
    // no reason to repaint.
    if (followsFirst)
        pApp->settings()->setValue(Settings::kBackground1, QColor(Qt::darkBlue));
    else
        pApp->settings()->setValue(Settings::kBackground2, QColor(Qt::darkBlue));
    // Runs the event loop until a paint arrives and fails when none comes in time.
    QTRY_VERIFY(pCounter->m_nPaints > 0);
}

// In the program's window the ruler sets the limits: one inch at least, the
// screen's width at most, and the grip changes the length only.
void TestBevel::lengthensTheRulerWindow()
{
    // A local object, so it is gone before cleanup() checks that no top-level widget is left.
    MainWindow window(TestSupport::settings());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *pGrip = window.findChild<QtBevel *>(QStringLiteral("QtBevelRight"));
    QVERIFY(pGrip);
    QVERIFY(pGrip->isVisible());
    // right() is the last column inside the grip, so this means that it ends flush with the
    // window.
    QCOMPARE(pGrip->geometry().right(), window.width() - 1);
    QCOMPARE(pGrip->height(), window.height());
    const int nInch = window.logicalDpiX();
    const int nScreenWidth = window.screen()->geometry().width();
    // From the screen's left edge (the window starts centred), so that the
    // grip can reach the screen's full width.
    window.move(window.screen()->geometry().topLeft());
    // Only the width is set; the check that follows also confirms that the ruler is one inch high.
    window.resize(kStartWidth, window.height());
    QCOMPARE(window.size(), QSize(kStartWidth, nInch));

    TestPointer pointer(&window);
    const QPoint ptStart = pGrip->mapToGlobal(pGrip->rect().center());
    pointer.press(Qt::LeftButton, ptStart);
    pointer.move(ptStart + QPoint(50, 20));
    // The 20 pixels of vertical travel must leave the height alone.
    QCOMPARE(window.size(), QSize(kStartWidth + 50, nInch));
    // Within one drag the pointer overshoots the upper limit and then the lower one, so the
    // clamping has to work from the press each time.
    pointer.move(ptStart + QPoint(nScreenWidth, 0));
    QCOMPARE(window.size(), QSize(nScreenWidth, nInch));
    pointer.move(ptStart - QPoint(nScreenWidth, 0));
    QCOMPARE(window.size(), QSize(nInch, nInch));
    pointer.release(Qt::LeftButton, pointer.position());
}

// Expands to main(), which creates the application before the test object, as settings() needs it.
// The moc file is included below because a class with Q_OBJECT is defined in this source file.
TAVIMET_TEST_MAIN(TestBevel)
#include "tst_bevel.moc"
