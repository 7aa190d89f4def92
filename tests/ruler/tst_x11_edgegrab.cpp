#include "BarFixture.h"

#include "base/QtEdgeFinder.h"

#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace {

// The fixture's pattern along its length, in its own pixels: a black bar, a
// one-pixel line, a blue box and an anti-aliased black box between half
// pixels, on white.
constexpr int kLength = BarFixture::kLength;
const QVector<double> kEdges = {40, 50, 120, 121, 200, 260, 300.5, 340.5};
constexpr int kStripDepth = 4;
constexpr int kStripAt = 20;
// A blend rounded to whole colour values moves an edge by thousandths.
constexpr double kPlaces = 0.01;
const QPoint kPlaceHorizontal(100, 200);
const QPoint kPlaceVertical(700, 100);
constexpr int kMove = 37;

// The fixture with an anti-aliased black box between half pixels added.
class Fixture : public BarFixture
{
public:
    Fixture(Qt::Orientation eOrientation, const QPoint &pt)
        : BarFixture(eOrientation, pt, [](QPainter &painter) {
              painter.setRenderHint(QPainter::Antialiasing);
              painter.fillRect(QRectF(300.5, 0, 40, kDepth), Qt::black);
          })
    {
    }
};

// A strip of the screen as the ruler grabs it: through the toolkit.
QImage grab(const QRect &rect)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height())
        .toImage();
}

QVector<double> edgesIn(const QRect &rect, Qt::Orientation eAlong)
{
    QtEdgeFinder finder;
    finder.scan(grab(rect), eAlong);
    return finder.edges();
}

// The edges found in a strip of the screen, for a failure's message.
QByteArray found(const QRect &rect, Qt::Orientation eAlong)
{
    QStringList list;
    for (double rEdge : edgesIn(rect, eAlong))
        list << QString::number(rEdge, 'f', 2);
    return "found " + list.join(QLatin1String(", ")).toLatin1();
}

bool sameEdges(const QVector<double> &vActual, const QVector<double> &vExpected)
{
    if (vActual.size() != vExpected.size())
        return false;
    for (int i = 0; i < vActual.size(); ++i) {
        if (qAbs(vActual.at(i) - vExpected.at(i)) > kPlaces)
            return false;
    }
    return true;
}

QVector<double> shifted(QVector<double> vEdges, double rBy)
{
    for (double &rEdge : vEdges)
        rEdge += rBy;
    return vEdges;
}

} // namespace

// Edges found in strips grabbed from a real X server, beside a fixture
// window of known columns: across a horizontal strip, down a vertical one,
// and again after the fixture moved.
class TestX11EdgeGrab : public QObject
{
    Q_OBJECT

private slots:
    void horizontalStrip();
    void verticalStrip();
    void grabAfterMove();
};

void TestX11EdgeGrab::horizontalStrip()
{
    Fixture fixture(Qt::Horizontal, kPlaceHorizontal);
    fixture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture));
    const QRect rectStrip(kPlaceHorizontal + QPoint(0, kStripAt), QSize(kLength, kStripDepth));
    QTRY_VERIFY2(sameEdges(edgesIn(rectStrip, Qt::Horizontal), kEdges),
                 found(rectStrip, Qt::Horizontal).constData());
    const QImage image = grab(rectStrip);
    QCOMPARE(image.size(), rectStrip.size());
}

void TestX11EdgeGrab::verticalStrip()
{
    Fixture fixture(Qt::Vertical, kPlaceVertical);
    fixture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture));
    const QRect rectStrip(kPlaceVertical + QPoint(kStripAt, 0), QSize(kStripDepth, kLength));
    QTRY_VERIFY2(sameEdges(edgesIn(rectStrip, Qt::Vertical), kEdges),
                 found(rectStrip, Qt::Vertical).constData());
}

// The strip is read from the screen each time: after the fixture moved, the
// same place of the screen shows its edges moved with it.
void TestX11EdgeGrab::grabAfterMove()
{
    // A grey backdrop, so that what the moved fixture uncovers is known.
    QWidget backdrop(nullptr, Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
    backdrop.setGeometry(QRect(kPlaceHorizontal - QPoint(50, 50), QSize(600, 200)));
    backdrop.setPalette(QPalette(QColor(128, 128, 128)));
    backdrop.setAutoFillBackground(true);
    backdrop.show();
    QVERIFY(QTest::qWaitForWindowExposed(&backdrop));
    Fixture fixture(Qt::Horizontal, kPlaceHorizontal);
    fixture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture));
    const QRect rectStrip(kPlaceHorizontal + QPoint(0, kStripAt), QSize(kLength, kStripDepth));
    QTRY_VERIFY(sameEdges(edgesIn(rectStrip, Qt::Horizontal), kEdges));

    fixture.move(kPlaceHorizontal + QPoint(kMove, 0));
    // Grey up to the fixture, then its edges moved on; those past the strip
    // are out of sight.
    QVector<double> vExpected = {kMove};
    for (double rEdge : shifted(kEdges, kMove)) {
        if (rEdge < kLength)
            vExpected.append(rEdge);
    }
    QTRY_VERIFY2(sameEdges(edgesIn(rectStrip, Qt::Horizontal), vExpected),
                 found(rectStrip, Qt::Horizontal).constData());
}

QTEST_MAIN(TestX11EdgeGrab)

#include "tst_x11_edgegrab.moc"
