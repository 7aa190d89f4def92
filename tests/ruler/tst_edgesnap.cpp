#include "RulerWindowHelpers.h"
#include "settings/QtSettings.h"

#include "ruler/QtEdgeSnap.h"
#include "support/FixedScreen.h"
#include "support/ManualClock.h"
#include "support/TestSupport.h"
#include "window/MainWindow.h"

#include <QLocale>
#include <QPainter>
#include <QScreen>

using namespace RulerTest;

namespace {

// What the screen shows on the side of the ruler read first (above a
// horizontal ruler, left of a vertical one), in the ruler widget's pixels
// along its length: white, a black run from 100 to 140 and a one-pixel line
// at 200. The rest of the screen is plain white.
constexpr int kRunStart = 100;
constexpr int kRunLength = 40;
constexpr int kLine = 200;

QImage fixtureScreen(const QRect &rectRuler, Qt::Orientation eOrientation)
{
    QImage image(QGuiApplication::primaryScreen()->geometry().size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const auto across = [&](int nStart, int nLength) {
        return eOrientation == Qt::Horizontal
                   ? QRect(rectRuler.left() + nStart, 0, nLength, rectRuler.top())
                   : QRect(0, rectRuler.top() + nStart, rectRuler.left(), nLength);
    };
    painter.fillRect(across(kRunStart, kRunLength), Qt::black);
    painter.fillRect(across(kLine, 1), Qt::blue);
    return image;
}

struct Direction
{
    const char *pszName;
    Qt::Orientation eOrientation;
    bool bUpward;
};
const Direction kDirections[] = {{"horizontal", Qt::Horizontal, false},
                                 {"downward", Qt::Vertical, false},
                                 {"upward", Qt::Vertical, true}};

enum Unit
{
    HundredPixelsUnit = 0,
    CentimeterUnit = 1,
    InchUnit = 2
};

const QString kDelta = QStringLiteral("\u0394 ");

} // namespace

// Snapping the indicator to the edges beside the ruler and measuring a gap
// between them, with the strip read from an image of the test's own: where
// the indicator lands, what the marker and the reading say, what the box
// says when there is nothing to measure, and when the strip is read.
class TestEdgeSnap : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void snapping_data();
    void snapping();
    void markerOnSnappedEdge_data();
    void markerOnSnappedEdge();
    void gap_data();
    void gap();
    void gapWithoutEdge_data();
    void gapWithoutEdge();
    void emptyScreen_data();
    void emptyScreen();
    void readsOnlyWhenNeeded();
    void readsOnceAtRestAfterMove();

private:
    void showRuler(Qt::Orientation eOrientation, bool bUpward);
    // Moves the pointer over a pixel along the ruler (x or y of the widget),
    // in the half of the ruler read first or the other.
    void pointAt(double rPlace, bool bFirstHalf = true,
                 Qt::KeyboardModifiers eModifiers = Qt::NoModifier);
    void pressKey(Qt::Key eKey, Qt::KeyboardModifiers eModifiers = Qt::NoModifier);
    QString valueBoxText();
    // The scale's distance from the zero of a place along the widget.
    double distanceOf(double rPlace) const;

    FixedScreen m_screen;
    ManualClock m_clock;
    std::unique_ptr<MainWindow> m_pWindow;
    QtRuler *m_pRuler = nullptr;
    Qt::Orientation m_eOrientation = Qt::Horizontal;
    bool m_bUpward = false;
};

void TestEdgeSnap::init()
{
    TestSupport::settings()->resetToDefaults();
    QLocale::setDefault(QLocale::c());
}

void TestEdgeSnap::cleanup()
{
    m_pWindow.reset();
    m_pRuler = nullptr;
    TestSupport::settings()->resetToDefaults();
    QVERIFY(TestSupport::noTopLevelWidgets());
}

void TestEdgeSnap::showRuler(Qt::Orientation eOrientation, bool bUpward)
{
    m_eOrientation = eOrientation;
    m_bUpward = bUpward;
    m_pWindow = std::make_unique<MainWindow>(TestSupport::settings(), m_screen, m_clock);
    m_pRuler = showRulerWindow(*m_pWindow, eOrientation, bUpward);
    QVERIFY(m_pRuler);
    m_screen.setImage(
        fixtureScreen(QRect(m_pRuler->mapToGlobal(QPoint(0, 0)), m_pRuler->size()), eOrientation));
}

void TestEdgeSnap::pointAt(double rPlace, bool bFirstHalf, Qt::KeyboardModifiers eModifiers)
{
    const bool bHorizontal = m_eOrientation == Qt::Horizontal;
    const double rThickness = bHorizontal ? m_pRuler->height() : m_pRuler->width();
    const double rAcross = bFirstHalf ? rThickness / 4 : rThickness * 3 / 4;
    const QPointF pt = bHorizontal ? QPointF(rPlace, rAcross) : QPointF(rAcross, rPlace);
    const QPointF ptScreen = pt + QPointF(m_pRuler->mapToGlobal(QPoint(0, 0)));
    QMouseEvent event(QEvent::MouseMove, pt, pt, ptScreen, Qt::NoButton, Qt::NoButton, eModifiers);
    QApplication::sendEvent(m_pRuler, &event);
}

void TestEdgeSnap::pressKey(Qt::Key eKey, Qt::KeyboardModifiers eModifiers)
{
    QTest::keyClick(m_pWindow->windowHandle(), eKey, eModifiers);
}

QString TestEdgeSnap::valueBoxText()
{
    return RulerTest::valueBoxText(*m_pRuler);
}

double TestEdgeSnap::distanceOf(double rPlace) const
{
    const double rDpi = m_pRuler->logicalDpiX();
    const double rZero = 40.0 * rDpi / 254.0;
    const double rAlong = m_bUpward ? m_pRuler->height() - rPlace : rPlace;
    return rAlong - rZero;
}

void TestEdgeSnap::snapping_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("upward");
    QTest::addColumn<double>("pointer");
    QTest::addColumn<bool>("firstHalf");
    QTest::addColumn<bool>("alt");
    // Where the reading is taken, and whether it snapped there.
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("snaps");
    for (const Direction &d : kDirections) {
        const int o = int(d.eOrientation);
        const bool u = d.bUpward;
        QTest::addRow("%s, just before an edge", d.pszName)
            << o << u << 97.0 << true << false << 100.0 << true;
        QTest::addRow("%s, on an edge's pixel", d.pszName)
            << o << u << 140.0 << true << false << 140.0 << true;
        QTest::addRow("%s, inside a run", d.pszName)
            << o << u << 143.0 << true << false << 140.0 << true;
        QTest::addRow("%s, on the one-pixel line", d.pszName)
            << o << u << 200.0 << true << false << 200.0 << true;
        QTest::addRow("%s, beyond the reach", d.pszName)
            << o << u << 110.0 << true << false << 110.0 << false;
        QTest::addRow("%s, Alt held", d.pszName) << o << u << 98.0 << true << true << 98.0 << false;
        QTest::addRow("%s, other side of the ruler", d.pszName)
            << o << u << 98.0 << false << false << 98.0 << false;
    }
}

// With snapping on, the reading is taken at the nearest edge within reach
// of the pointer, on the side of the ruler nearer the pointer; Alt or no
// edge near leaves it at the pointer. The copied reading follows.
void TestEdgeSnap::snapping()
{
    QFETCH(int, orientation);
    QFETCH(bool, upward);
    QFETCH(double, pointer);
    QFETCH(bool, firstHalf);
    QFETCH(bool, alt);
    QFETCH(double, expected);
    QFETCH(bool, snaps);
    TestSupport::settings()->setValue(Settings::kMetric, Metric(HundredPixelsUnit));
    showRuler(Qt::Orientation(orientation), upward);
    pressKey(Qt::Key_S);
    QVERIFY(TestSupport::settings()->value(Settings::kSnapToEdges));
    pointAt(pointer, firstHalf, alt ? Qt::AltModifier : Qt::NoModifier);
    QCOMPARE(m_pRuler->model()->measurement().strCopied,
             QStringLiteral("%1 px").arg(qRound(distanceOf(expected))));
    QCOMPARE(m_pRuler->edgeSnap()->snapped().has_value(), snaps);
}

void TestEdgeSnap::markerOnSnappedEdge_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("upward");
    for (const Direction &d : kDirections)
        QTest::addRow("%s", d.pszName) << int(d.eOrientation) << d.bUpward;
}

// A marker set with M while the indicator snapped lies on the edge.
void TestEdgeSnap::markerOnSnappedEdge()
{
    QFETCH(int, orientation);
    QFETCH(bool, upward);
    showRuler(Qt::Orientation(orientation), upward);
    TestSupport::settings()->setValue(Settings::kSnapToEdges, true);
    pointAt(102);
    pressKey(Qt::Key_M);
    QVERIFY(m_pRuler->model()->marker().has_value());
    QCOMPARE(m_pRuler->model()->marker().value_or(-1), distanceOf(100));
}

void TestEdgeSnap::gap_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("upward");
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("pointer");
    QTest::addColumn<double>("before");
    QTest::addColumn<double>("after");
    QTest::addColumn<QString>("copied");
    for (const Direction &d : kDirections) {
        const int o = int(d.eOrientation);
        // The black run, 40 px: in centimetres and inches at the test's
        // resolution.
        const double rInches = 40.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchX();
        const QString strCm = QString::number(rInches * 2.54, 'f', 1) + QStringLiteral(" cm");
        const QString strIn = QString::number(rInches, 'f', 1) + QStringLiteral(" in");
        QTest::addRow("%s, run in px", d.pszName)
            << o << d.bUpward << int(HundredPixelsUnit) << 120.0 << 100.0 << 140.0 << "40 px";
        QTest::addRow("%s, run in cm", d.pszName)
            << o << d.bUpward << int(CentimeterUnit) << 120.0 << 100.0 << 140.0 << strCm;
        QTest::addRow("%s, run in inches", d.pszName)
            << o << d.bUpward << int(InchUnit) << 120.0 << 100.0 << 140.0 << strIn;
        QTest::addRow("%s, white between run and line", d.pszName)
            << o << d.bUpward << int(HundredPixelsUnit) << 160.0 << 140.0 << 200.0 << "60 px";
        QTest::addRow("%s, the one-pixel line", d.pszName)
            << o << d.bUpward << int(HundredPixelsUnit) << 200.0 << 200.0 << 201.0 << "1 px";
    }
}

// G puts the marker on the edge before the pointer and the indicator on the
// edge after it, as the scale counts; the box and the copy read the gap.
void TestEdgeSnap::gap()
{
    QFETCH(int, orientation);
    QFETCH(bool, upward);
    QFETCH(int, unit);
    QFETCH(double, pointer);
    QFETCH(double, before);
    QFETCH(double, after);
    QFETCH(QString, copied);
    TestSupport::settings()->setValue(Settings::kMetric, Metric(unit));
    TestSupport::settings()->setValue(Settings::kShowPixels, true);
    showRuler(Qt::Orientation(orientation), upward);
    pointAt(pointer);
    pressKey(Qt::Key_G);
    QVERIFY(m_pRuler->model()->marker().has_value());
    QCOMPARE(m_pRuler->model()->marker().value_or(-1), qMin(distanceOf(before), distanceOf(after)));
    QCOMPARE(m_pRuler->model()->measurement().strCopied, kDelta + copied);
    const int nPixels = qRound(after - before);
    QVERIFY2(valueBoxText().endsWith(QStringLiteral(" | %1 px").arg(nPixels)),
             qPrintable(valueBoxText()));
    // The pointer's next move takes the indicator back.
    pointAt(pointer + 5);
    QVERIFY(m_pRuler->model()->measurement().strCopied != kDelta + copied);
}

void TestEdgeSnap::gapWithoutEdge_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("upward");
    QTest::addColumn<double>("pointer");
    QTest::addColumn<bool>("firstHalf");
    QTest::addColumn<QString>("notice");
    for (const Direction &d : kDirections) {
        const int o = int(d.eOrientation);
        // The scale of an upward ruler counts against the widget's y.
        const QString strStart =
            d.bUpward ? QtEdgeSnap::noEdgeAfterText() : QtEdgeSnap::noEdgeBeforeText();
        const QString strEnd =
            d.bUpward ? QtEdgeSnap::noEdgeBeforeText() : QtEdgeSnap::noEdgeAfterText();
        QTest::addRow("%s, before the first edge", d.pszName)
            << o << d.bUpward << 50.0 << true << strStart;
        QTest::addRow("%s, past the last edge", d.pszName)
            << o << d.bUpward << 250.0 << true << strEnd;
        QTest::addRow("%s, plain side", d.pszName) << o << d.bUpward << 120.0 << false << strStart;
    }
}

// Without an edge on one side the box says so; the marker stays as it was.
void TestEdgeSnap::gapWithoutEdge()
{
    QFETCH(int, orientation);
    QFETCH(bool, upward);
    QFETCH(double, pointer);
    QFETCH(bool, firstHalf);
    QFETCH(QString, notice);
    showRuler(Qt::Orientation(orientation), upward);
    pointAt(pointer, firstHalf);
    pressKey(Qt::Key_G);
    QCOMPARE(valueBoxText(), notice);
    QVERIFY(!m_pRuler->model()->marker().has_value());
    pointAt(pointer + 1, firstHalf);
    QVERIFY(valueBoxText() != notice);
}

void TestEdgeSnap::emptyScreen_data()
{
    QTest::addColumn<bool>("beyondScreen");
    QTest::addColumn<QString>("notice");
    QTest::newRow("no screen content") << false << QtEdgeSnap::noScreenText();
    QTest::newRow("nothing beyond either side") << true << QtEdgeSnap::nothingBeyondText();
}

// Where the platform gives no screen content, or no side of the ruler lies
// on the screen, S and G say so and nothing else happens.
void TestEdgeSnap::emptyScreen()
{
    QFETCH(bool, beyondScreen);
    QFETCH(QString, notice);
    showRuler(Qt::Horizontal, false);
    if (beyondScreen) {
        // Wholly above the screen: neither side lies on it.
        const QPoint ptAbove(m_pWindow->x(), -m_pWindow->height() - 2 * QtStripReader::kDepth);
        m_pWindow->move(ptAbove);
        QTRY_COMPARE(m_pRuler->mapToGlobal(QPoint(0, 0)).y(), ptAbove.y());
    } else {
        m_screen.setImage(QImage());
    }
    pointAt(120);
    pressKey(Qt::Key_G);
    QCOMPARE(valueBoxText(), notice);
    QVERIFY(!m_pRuler->model()->marker().has_value());
    pointAt(121);
    pressKey(Qt::Key_S);
    QCOMPARE(valueBoxText(), notice);
    pointAt(100);
    QVERIFY(!m_pRuler->edgeSnap()->snapped());
}

// Nothing is read while snapping is off; with it on, pointer moves read
// the strip once until it grows old or the pointer crosses to the other
// half; G reads a strip that is fresh no more, and only that.
void TestEdgeSnap::readsOnlyWhenNeeded()
{
    showRuler(Qt::Horizontal, false);
    const QtEdgeSnap *pSnap = m_pRuler->edgeSnap();
    for (int i = 0; i < 20; ++i)
        pointAt(50 + i);
    QCOMPARE(pSnap->reads(), 0);
    pressKey(Qt::Key_S);
    const int nAfterSwitch = pSnap->reads();
    QCOMPARE(nAfterSwitch, 1);
    for (int i = 0; i < 20; ++i)
        pointAt(50 + i);
    QCOMPARE(pSnap->reads(), nAfterSwitch);
    pointAt(70, false);
    QCOMPARE(pSnap->reads(), nAfterSwitch + 1);
    m_clock.advance(QtEdgeSnap::kMaximumAge);
    pressKey(Qt::Key_G);
    QCOMPARE(pSnap->reads(), nAfterSwitch + 1);
    m_clock.advance(1);
    pressKey(Qt::Key_G);
    QCOMPARE(pSnap->reads(), nAfterSwitch + 2);
}

// A window moved step by step (dragged, or with the arrow keys) is read
// once, when it has stood still for a moment; with snapping off not at all.
void TestEdgeSnap::readsOnceAtRestAfterMove()
{
    showRuler(Qt::Horizontal, false);
    const QtEdgeSnap *pSnap = m_pRuler->edgeSnap();
    const auto moveRight = [this](int nSteps) {
        const QPoint ptTo = m_pWindow->windowHandle()->position() + QPoint(nSteps, 0);
        for (int i = 0; i < nSteps; ++i)
            pressKey(Qt::Key_Right);
        // The window has had every move.
        QTRY_COMPARE(m_pWindow->windowHandle()->position(), ptTo);
        QCoreApplication::processEvents();
    };
    moveRight(5);
    m_clock.advance(QtEdgeSnap::kRestDelay * 10);
    QCOMPARE(pSnap->reads(), 0);
    pressKey(Qt::Key_S);
    const int nBefore = pSnap->reads();
    moveRight(5);
    m_clock.advance(QtEdgeSnap::kRestDelay - 1);
    QCOMPARE(pSnap->reads(), nBefore);
    m_clock.advance(1);
    QCOMPARE(pSnap->reads(), nBefore + 1);
    m_clock.advance(QtEdgeSnap::kRestDelay * 10);
    QCOMPARE(pSnap->reads(), nBefore + 1);
}

TAVIMET_TEST_MAIN(TestEdgeSnap)

#include "tst_edgesnap.moc"
