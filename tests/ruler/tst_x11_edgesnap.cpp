#include "BarFixture.h"
#include "RulerTestHelpers.h"
#include "settings/QtSettings.h"

#include "ruler/QtEdgeSnap.h"
#include "support/TestSupport.h"
#include "support/X11Session.h"
#include "window/MainWindow.h"

#include <QLocale>
#include <QPainter>
#include <QScreen>

using namespace RulerTest;

namespace {

// The fixture's pattern along its length, in its own pixels: a black bar
// (40 to 50), a one-pixel line (120), a blue box (200 to 260) on white, and
// a line of text from 300 on, all reaching its edge next to the ruler.
constexpr int kLength = BarFixture::kLength;
constexpr int kDepth = BarFixture::kDepth;
constexpr int kTextAt = 300;
// Where the fixture lies along the ruler, from the ruler's starting edge.
constexpr int kFixtureAlong = 100;
const QPoint kRulerHorizontal(100, 300);
const QPoint kRulerVertical(700, 100);
constexpr int kMove = 37;
const QString kDelta = QStringLiteral("\u0394 ");

enum Unit
{
    HundredPixelsUnit = 0,
    CentimeterUnit = 1,
    InchUnit = 2
};

// The fixture with a line of text added from kTextAt on.
class Fixture : public BarFixture
{
public:
    explicit Fixture(Qt::Orientation eOrientation)
        : BarFixture(eOrientation, QPoint(), [](QPainter &painter) {
              QFont font = painter.font();
              font.setPixelSize(kDepth);
              painter.setFont(font);
              painter.drawText(QRect(kTextAt, 0, kLength - kTextAt, kDepth),
                               Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Edge"));
          })
    {
    }
};

} // namespace

// Snapping and gaps against a window of known columns on a real X server:
// the strip beside the ruler read from the screen through the toolkit, the
// pointer moved by the server, Alt held on the server's keyboard.
class TestX11EdgeSnap : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void snapsToColumns_data();
    void snapsToColumns();
    void gapInUnits_data();
    void gapInUnits();
    void altMovesFreely();
    void gapAfterFixtureMoved();
    void againstScreenEdge_data();
    void againstScreenEdge();

private:
    void showAgainstFixture(Qt::Orientation eOrientation);
    // Moves the real pointer over a pixel along the ruler, in the ruler's
    // half next to the fixture.
    void pointAt(int nPlace);
    void pressKey(Qt::Key eKey);
    // The copied reading at a place along the ruler, in whole pixels.
    QString pixels(double rPlace) const;
    double distanceOf(double rPlace) const;

    std::unique_ptr<MainWindow> m_pWindow;
    std::unique_ptr<Fixture> m_pFixture;
    QtRuler *m_pRuler = nullptr;
    Qt::Orientation m_eOrientation = Qt::Horizontal;
};

void TestX11EdgeSnap::init()
{
    TestSupport::settings()->resetToDefaults();
    QLocale::setDefault(QLocale::c());
    TestSupport::settings()->setValue(Settings::kMetric, Metric(HundredPixelsUnit));
    // Away from where the ruler shows, so that the first move is a move.
    X11Session::xdotool(
        {QStringLiteral("mousemove"), QStringLiteral("1900"), QStringLiteral("1060")});
}

void TestX11EdgeSnap::cleanup()
{
    X11Session::xdotool({QStringLiteral("keyup"), QStringLiteral("alt")});
    m_pWindow.reset();
    m_pFixture.reset();
    m_pRuler = nullptr;
    TestSupport::settings()->resetToDefaults();
}

// The ruler's window with the fixture just beyond its long side that is
// read first (above a horizontal ruler, left of a vertical one), its
// pattern starting kFixtureAlong pixels along the ruler.
void TestX11EdgeSnap::showAgainstFixture(Qt::Orientation eOrientation)
{
    m_eOrientation = eOrientation;
    const bool bHorizontal = eOrientation == Qt::Horizontal;
    const QPoint ptRuler = bHorizontal ? kRulerHorizontal : kRulerVertical;
    m_pFixture = std::make_unique<Fixture>(eOrientation);
    m_pFixture->move(bHorizontal ? ptRuler + QPoint(kFixtureAlong, -kDepth)
                                 : ptRuler + QPoint(-kDepth, kFixtureAlong));
    m_pFixture->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pFixture.get()));
    m_pWindow = std::make_unique<MainWindow>(TestSupport::settings(), m_eOrientation);
    m_pWindow->setWindowFlag(Qt::BypassWindowManagerHint);
    m_pWindow->move(ptRuler);
    m_pWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow.get()));
    QApplication::setActiveWindow(m_pWindow.get());
    m_pRuler = m_pWindow->findChild<QtRuler *>();
    QVERIFY(m_pRuler);
    QTRY_COMPARE(m_pRuler->mapToGlobal(QPoint(0, 0)), ptRuler);
    // The fixture is on the screen once its black bar is.
    const QRect rectBar = bHorizontal
                              ? QRect(ptRuler + QPoint(kFixtureAlong + 40, -1), QSize(1, 1))
                              : QRect(ptRuler + QPoint(-1, kFixtureAlong + 40), QSize(1, 1));
    QTRY_COMPARE(X11Session::screenshot(rectBar).pixel(0, 0), qRgb(0, 0, 0));
}

void TestX11EdgeSnap::pointAt(int nPlace)
{
    const bool bHorizontal = m_eOrientation == Qt::Horizontal;
    const QPoint pt = bHorizontal ? QPoint(nPlace, m_pRuler->height() / 4)
                                  : QPoint(m_pRuler->width() / 4, nPlace);
    // In two steps, so that a pointer already there moves too.
    for (const QPoint &ptStep : {pt + QPoint(1, 1), pt}) {
        const QPoint ptGlobal = m_pRuler->mapToGlobal(ptStep);
        X11Session::xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"),
                             QString::number(ptGlobal.x()), QString::number(ptGlobal.y())});
    }
    QTRY_COMPARE(m_pRuler->model()->pointer(), QPointF(pt));
}

void TestX11EdgeSnap::pressKey(Qt::Key eKey)
{
    QTest::keyClick(m_pWindow->windowHandle(), eKey);
}

double TestX11EdgeSnap::distanceOf(double rPlace) const
{
    return rPlace - 40.0 * m_pRuler->logicalDpiX() / 254.0;
}

QString TestX11EdgeSnap::pixels(double rPlace) const
{
    return QStringLiteral("%1 px").arg(qRound(distanceOf(rPlace)));
}

void TestX11EdgeSnap::snapsToColumns_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("pointer");
    // The fixture's column the reading lands on.
    QTest::addColumn<int>("column");
    for (const auto &[pszName, eOrientation] :
         {std::pair("horizontal", Qt::Horizontal), std::pair("vertical", Qt::Vertical)}) {
        QTest::addRow("%s, bar's start", pszName) << int(eOrientation) << 37 << 40;
        QTest::addRow("%s, bar's end", pszName) << int(eOrientation) << 52 << 50;
        QTest::addRow("%s, one-pixel line", pszName) << int(eOrientation) << 123 << 121;
        QTest::addRow("%s, box's start", pszName) << int(eOrientation) << 198 << 200;
        QTest::addRow("%s, box's end", pszName) << int(eOrientation) << 263 << 260;
    }
}

// With S the reading lands on exactly the fixture's columns.
void TestX11EdgeSnap::snapsToColumns()
{
    QFETCH(int, orientation);
    QFETCH(int, pointer);
    QFETCH(int, column);
    showAgainstFixture(Qt::Orientation(orientation));
    pressKey(Qt::Key_S);
    pointAt(kFixtureAlong + pointer);
    QCOMPARE(m_pRuler->model()->measurement().strCopied, pixels(kFixtureAlong + column));
    QCOMPARE(m_pRuler->edgeSnap()->snapped().value_or(-1), double(kFixtureAlong + column));
}

void TestX11EdgeSnap::gapInUnits_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("pointer");
    QTest::addColumn<int>("width");
    const auto unitRows = [](const char *pszName, Qt::Orientation eOrientation) {
        QTest::addRow("%s, box in px", pszName)
            << int(eOrientation) << int(HundredPixelsUnit) << 230 << 60;
        QTest::addRow("%s, box in cm", pszName)
            << int(eOrientation) << int(CentimeterUnit) << 235 << 60;
        QTest::addRow("%s, white in inches", pszName)
            << int(eOrientation) << int(InchUnit) << 160 << 79;
    };
    unitRows("horizontal", Qt::Horizontal);
    unitRows("vertical", Qt::Vertical);
}

// G reads the known gap in the ruler's unit.
void TestX11EdgeSnap::gapInUnits()
{
    QFETCH(int, orientation);
    QFETCH(int, unit);
    QFETCH(int, pointer);
    QFETCH(int, width);
    TestSupport::settings()->setValue(Settings::kMetric, Metric(unit));
    showAgainstFixture(Qt::Orientation(orientation));
    pointAt(kFixtureAlong + pointer);
    pressKey(Qt::Key_G);
    const double rInches = double(width) / m_pRuler->logicalDpiX();
    QString strExpected = QStringLiteral("%1 px").arg(width);
    if (unit == CentimeterUnit)
        strExpected = QString::number(rInches * 2.54, 'f', 1) + QStringLiteral(" cm");
    else if (unit == InchUnit)
        strExpected = QString::number(rInches, 'f', 1) + QStringLiteral(" in");
    QCOMPARE(m_pRuler->model()->measurement().strCopied, kDelta + strExpected);
}

// Alt held on the keyboard lets the indicator stand between edges.
void TestX11EdgeSnap::altMovesFreely()
{
    showAgainstFixture(Qt::Horizontal);
    pressKey(Qt::Key_S);
    pointAt(kFixtureAlong + 38);
    QCOMPARE(m_pRuler->model()->measurement().strCopied, pixels(kFixtureAlong + 40));
    X11Session::xdotool({QStringLiteral("keydown"), QStringLiteral("alt")});
    pointAt(kFixtureAlong + 37);
    QCOMPARE(m_pRuler->model()->measurement().strCopied, pixels(kFixtureAlong + 37));
    QVERIFY(!m_pRuler->edgeSnap()->snapped());
    X11Session::xdotool({QStringLiteral("keyup"), QStringLiteral("alt")});
    pointAt(kFixtureAlong + 38);
    QCOMPARE(m_pRuler->model()->measurement().strCopied, pixels(kFixtureAlong + 40));
}

// After the fixture moved, the next G (once the strip read before is old)
// measures at the new place.
void TestX11EdgeSnap::gapAfterFixtureMoved()
{
    showAgainstFixture(Qt::Horizontal);
    pointAt(kFixtureAlong + 230);
    pressKey(Qt::Key_G);
    QCOMPARE(m_pRuler->model()->marker().value_or(-1), distanceOf(kFixtureAlong + 200));
    m_pFixture->move(m_pFixture->pos() + QPoint(kMove, 0));
    const QRect rectBox(kRulerHorizontal + QPoint(kFixtureAlong + 200 + kMove, -1), QSize(1, 1));
    QTRY_COMPARE(X11Session::screenshot(rectBox).pixel(0, 0), qRgb(40, 60, 220));
    // What the strip was read for G stays for kMaximumAge; the test waits
    // it out, as a user who scrolled and pressed G again would.
    QTest::qWait(QtEdgeSnap::kMaximumAge + 1);
    pointAt(kFixtureAlong + kMove + 230);
    pressKey(Qt::Key_G);
    QCOMPARE(m_pRuler->model()->marker().value_or(-1), distanceOf(kFixtureAlong + 200 + kMove));
    QCOMPARE(m_pRuler->model()->measurement().strCopied, kDelta + QStringLiteral("60 px"));
}

void TestX11EdgeSnap::againstScreenEdge_data()
{
    QTest::addColumn<int>("orientation");
    // The ruler lies against the screen's first edge (top, left) or its
    // last; the pointer is in its half against that edge.
    QTest::addColumn<bool>("last");
    QTest::newRow("horizontal at the top") << int(Qt::Horizontal) << false;
    QTest::newRow("horizontal at the bottom") << int(Qt::Horizontal) << true;
    QTest::newRow("vertical at the left") << int(Qt::Vertical) << false;
    QTest::newRow("vertical at the right") << int(Qt::Vertical) << true;
}

// Against the screen's edge there is nothing beyond the side nearer the
// pointer: the ruler reads its other side, with the fixture beyond it, for
// G and for snapping alike.
void TestX11EdgeSnap::againstScreenEdge()
{
    QFETCH(int, orientation);
    QFETCH(bool, last);
    m_eOrientation = Qt::Orientation(orientation);
    const bool bHorizontal = m_eOrientation == Qt::Horizontal;
    m_pWindow = std::make_unique<MainWindow>(TestSupport::settings(), m_eOrientation);
    m_pWindow->setWindowFlag(Qt::BypassWindowManagerHint);
    const QRect rectScreen = QGuiApplication::primaryScreen()->geometry();
    const QSize sizeWindow = m_pWindow->size();
    const QPoint ptRuler =
        bHorizontal
            ? QPoint(kRulerHorizontal.x(), last ? rectScreen.bottom() + 1 - sizeWindow.height() : 0)
            : QPoint(last ? rectScreen.right() + 1 - sizeWindow.width() : 0, kRulerVertical.y());
    m_pFixture = std::make_unique<Fixture>(m_eOrientation);
    const QPoint ptFixture =
        bHorizontal ? ptRuler + QPoint(kFixtureAlong, last ? -kDepth : sizeWindow.height())
                    : ptRuler + QPoint(last ? -kDepth : sizeWindow.width(), kFixtureAlong);
    m_pFixture->move(ptFixture);
    m_pFixture->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pFixture.get()));
    m_pWindow->move(ptRuler);
    m_pWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow.get()));
    QApplication::setActiveWindow(m_pWindow.get());
    m_pRuler = m_pWindow->findChild<QtRuler *>();
    QVERIFY(m_pRuler);
    QTRY_COMPARE(m_pRuler->mapToGlobal(QPoint(0, 0)), ptRuler);
    const QPoint ptBox = m_pFixture->mapToGlobal(bHorizontal ? QPoint(200, 0) : QPoint(0, 200));
    QTRY_COMPARE(X11Session::screenshot(QRect(ptBox, QSize(1, 1))).pixel(0, 0), qRgb(40, 60, 220));

    const auto pointAtEdge = [&](int nPlace) {
        const int nThickness = bHorizontal ? m_pRuler->height() : m_pRuler->width();
        const int nAcross = last ? nThickness - nThickness / 4 : nThickness / 4;
        const QPoint pt = bHorizontal ? QPoint(nPlace, nAcross) : QPoint(nAcross, nPlace);
        for (const QPoint &ptStep : {pt + QPoint(1, 1), pt}) {
            const QPoint ptGlobal = m_pRuler->mapToGlobal(ptStep);
            X11Session::xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"),
                                 QString::number(ptGlobal.x()), QString::number(ptGlobal.y())});
        }
        QTRY_COMPARE(m_pRuler->model()->pointer(), QPointF(pt));
    };
    pointAtEdge(kFixtureAlong + 230);
    pressKey(Qt::Key_G);
    QCOMPARE(m_pRuler->model()->measurement().strCopied, kDelta + QStringLiteral("60 px"));

    pressKey(Qt::Key_Escape);
    pressKey(Qt::Key_S);
    pointAtEdge(kFixtureAlong + 197);
    QCOMPARE(m_pRuler->model()->measurement().strCopied, pixels(kFixtureAlong + 200));
    QCOMPARE(m_pRuler->edgeSnap()->snapped().value_or(-1), double(kFixtureAlong + 200));
    // The mark stands on the side that was read.
    const QRectF rectMark = m_pRuler->edgeSnap()->mark().boundingRect();
    const QRectF rectRuler(QPointF(0, 0), QSizeF(m_pRuler->size()));
    const double rAcross = bHorizontal ? rectMark.center().y() : rectMark.center().x();
    const double rMiddle = bHorizontal ? rectRuler.center().y() : rectRuler.center().x();
    QCOMPARE(rAcross > rMiddle, !last);
}

TAVIMET_TEST_MAIN(TestX11EdgeSnap)

#include "tst_x11_edgesnap.moc"
