#include "MeasureLayerTest.h"

#include "measure/QtMeasureLoupe.h"

#include <QSignalSpy>

using namespace MeasureTest;

namespace {

// Just inside the blue box's bottom right corner: the loupe shows blue
// around the pointer, beside it the picture is white.
const QPoint kNearCorner = kBlueBox.bottomRight() - QPoint(3, 3);

} // namespace

// The loupe on the measuring layer over a fixed picture on the offscreen
// platform: L turns it on and off (and says so), it shows the picture's
// pixels around the pointer beside the pointer, and + and - enlarge it.
class TestMeasureLoupe : public MeasureLayerTest
{
    Q_OBJECT

private slots:
    void initTestCase() { initLayerTest(); }
    void init() { initLayer(); }
    void cleanup() { cleanupLayer(); }
    void keyTurnsItOnAndOff();
    void showsThePictureBesideThePointer();
    void keysEnlargeIt();
    void opensAsLastLeft();
};

void TestMeasureLoupe::keyTurnsItOnAndOff()
{
    QVERIFY(open());
    QVERIFY(!m_pWindow->loupe());
    QSignalSpy spyLoupe(m_pLayer.get(), &QtMeasureLayer::loupeChanged);
    key(Qt::Key_L);
    moveTo(kNearCorner);
    QCOMPARE(spyLoupe.count(), 1);
    QCOMPARE(spyLoupe.takeFirst().value(0).toBool(), true);
    QVERIFY(m_pWindow->loupe() && m_pWindow->loupe()->isVisible());
    key(Qt::Key_L);
    QCOMPARE(spyLoupe.takeFirst().value(0).toBool(), false);
    QVERIFY(!m_pWindow->loupe()->isVisible());
    moveTo(kNearCorner + QPoint(1, 1));
    QVERIFY(!m_pWindow->loupe()->isVisible());
}

// The area around the pointer's pixel, its colour marked; the loupe lies
// beyond that area and lets the pointer through.
void TestMeasureLoupe::showsThePictureBesideThePointer()
{
    QVERIFY(open());
    key(Qt::Key_L);
    moveTo(kNearCorner);
    const QtMeasureLoupe *pLoupe = m_pWindow->loupe();
    QVERIFY(pLoupe && pLoupe->isVisible());
    QVERIFY(pLoupe->sourceRect().contains(kNearCorner));
    QCOMPARE(pLoupe->sourceRect().center(), kNearCorner);
    QCOMPARE(pLoupe->colourText(), kBlue.name().toUpper());
    QVERIFY(!pLoupe->geometry().intersects(pLoupe->sourceRect()));
    const QImage shown = const_cast<QtMeasureLoupe *>(pLoupe)->grab().toImage();
    // The block of the pointer's pixel is blue, and blue blocks fill the
    // rows above it; the picture beyond the box (white) shows as well.
    const QRect rectView =
        QtLoupeDrawing::viewRect(pLoupe->sourceRect().width(), pLoupe->magnification());
    const QPoint ptBlock =
        rectView.topLeft() + (kNearCorner - pLoupe->sourceRect().topLeft()) * 8 + QPoint(3, 3);
    QCOMPARE(QColor(shown.pixel(ptBlock)), kBlue);
    QCOMPARE(QColor(shown.pixel(ptBlock + QPoint(4 * 8, 0))), QColor(Qt::white));

    // At the window's far corner it goes to the other side of the pointer.
    const QPoint ptFar(m_sizeScreen.width() - 5, m_sizeScreen.height() - 5);
    moveTo(ptFar);
    QVERIFY(pLoupe->sourceRect().contains(ptFar));
    QVERIFY(m_pWindow->rect().contains(pLoupe->geometry()));
    QVERIFY(!pLoupe->geometry().intersects(pLoupe->sourceRect()));
    QVERIFY(pLoupe->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TestMeasureLoupe::keysEnlargeIt()
{
    QVERIFY(open());
    key(Qt::Key_L);
    moveTo(kNearCorner);
    const QtMeasureLoupe *pLoupe = m_pWindow->loupe();
    QVERIFY(pLoupe);
    QCOMPARE(pLoupe->magnification(), QtLoupePlacement::kDefaultMagnification);
    const QSize sizeBefore = pLoupe->sourceRect().size();
    key(Qt::Key_Plus);
    QCOMPARE(pLoupe->magnification(), QtLoupePlacement::kDefaultMagnification + 1);
    QVERIFY(pLoupe->sourceRect().width() < sizeBefore.width());
    for (int i = 0; i < 20; ++i)
        key(Qt::Key_Minus);
    QCOMPARE(pLoupe->magnification(), QtLoupePlacement::kMinimumMagnification);
}

// A layer told the loupe is on (the ruler's setting) shows it at once.
void TestMeasureLoupe::opensAsLastLeft()
{
    m_pSource = std::make_unique<FixedScreen>(fixture(m_sizeScreen));
    m_pLayer = std::make_unique<QtMeasureLayer>(m_pSource.get());
    m_pLayer->setLoupe(true);
    m_pLayer->open({{QGuiApplication::primaryScreen(), unit(HundredPixels, 96.0)}},
                   QtEdgeFinder::kDefaultTolerance, MeasureTool::Spacing);
    QVERIFY(!m_pLayer->windows().isEmpty());
    m_pWindow = m_pLayer->windows().first();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow));
    m_pPointer = std::make_unique<TestPointer>(m_pWindow);
    // The toolkit drops a move to where the pointer already is.
    moveTo(QPoint(5, 5));
    moveTo(kNearCorner);
    QVERIFY(m_pWindow->loupe() && m_pWindow->loupe()->isVisible());
    QCOMPARE(m_pWindow->loupe()->colourText(), kBlue.name().toUpper());
}

QTEST_MAIN(TestMeasureLoupe)
#include "tst_measureloupe.moc"
