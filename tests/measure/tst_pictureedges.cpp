#include "measure/QtPictureEdges.h"

#include <QPainter>
#include <QtTest>

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;
constexpr double kReach = 4.0;
constexpr double kPlaces = 0.01;
// The steps from white to the grey box: 95 into its first column, 32 into
// the next; the edge lies at their weighted middle.
constexpr double kGreyEdge = 159.0 + 32.0 / 127.0;

// On white: a black one-pixel frame around the columns 100 to 299 and the
// rows 50 to 199 (inside it 198 x 148 pixels), a one-pixel black line down
// the column 350, a blue box over the columns 20 to 59 and the rows 220 to
// 259, and a faint grey box (a step of 5) over the columns 300 to 339 and
// the rows 260 to 299, and a grey box over the columns 159 to 199 and the
// rows 10 to 39 whose first column is only three quarters covered, as a
// smoothed edge is (its edge lies a quarter into that column).
QImage picture()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.drawRect(100, 50, 199, 149);
    painter.fillRect(350, 0, 1, kHeight, Qt::black);
    painter.fillRect(20, 220, 40, 40, QColor(40, 60, 220));
    painter.fillRect(300, 260, 40, 40, QColor(250, 250, 250));
    painter.fillRect(159, 10, 1, 30, QColor(160, 160, 160));
    painter.fillRect(160, 10, 40, 30, QColor(128, 128, 128));
    return image;
}

QString text(const QRectF &rect)
{
    return QStringLiteral("(%1, %2) to (%3, %4)")
        .arg(rect.left())
        .arg(rect.top())
        .arg(rect.right())
        .arg(rect.bottom());
}

} // namespace

// The edges in a still picture along the lines through a pixel: the space
// around it, and a point snapped to the edges near it.
class TestPictureEdges : public QObject
{
    Q_OBJECT

private slots:
    void spacing_data();
    void spacing();
    void snapped_data();
    void snapped();
};

void TestPictureEdges::spacing_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<QRectF>("space");
    const int nDefault = QtEdgeFinder::kDefaultTolerance;
    QTest::newRow("inside the frame")
        << QPoint(200, 120) << nDefault << QRectF(QPointF(101, 51), QPointF(299, 199));
    QTest::newRow("inside the frame, by its corner")
        << QPoint(101, 51) << nDefault << QRectF(QPointF(101, 51), QPointF(299, 199));
    QTest::newRow("on the frame's left side")
        << QPoint(100, 120) << nDefault << QRectF(QPointF(100, 50), QPointF(101, 200));
    QTest::newRow("between the frame and the line")
        << QPoint(320, 120) << nDefault << QRectF(QPointF(300, 0), QPointF(350, kHeight));
    QTest::newRow("on the one-pixel line")
        << QPoint(350, 120) << nDefault << QRectF(QPointF(350, 0), QPointF(351, kHeight));
    QTest::newRow("no edge left and above: the picture's sides")
        << QPoint(40, 20) << nDefault << QRectF(QPointF(0, 0), QPointF(kGreyEdge, 220));
    QTest::newRow("on a smoothed edge's pixel, mostly inside")
        << QPoint(159, 20) << nDefault << QRectF(QPointF(kGreyEdge, 10), QPointF(200, 40));
    QTest::newRow("a faint box is no edge")
        << QPoint(320, 280) << nDefault << QRectF(QPointF(0, 0), QPointF(350, kHeight));
    QTest::newRow("a faint box above a low tolerance")
        << QPoint(320, 280) << 3 << QRectF(QPointF(300, 260), QPointF(340, kHeight));
    QTest::newRow("outside the picture") << QPoint(kWidth, 10) << nDefault << QRectF();
}

void TestPictureEdges::spacing()
{
    QFETCH(QPoint, pixel);
    QFETCH(int, tolerance);
    QFETCH(QRectF, space);
    QtPictureEdges edges(picture(), tolerance);
    // Once fresh, once with the row and the column kept from a neighbour.
    const QRectF rectFresh = edges.spacing(pixel);
    QVERIFY2(rectFresh == space, qPrintable(text(rectFresh)));
    edges.spacing(pixel + QPoint(0, 1));
    edges.spacing(pixel + QPoint(1, 0));
    QCOMPARE(edges.spacing(pixel), space);
}

void TestPictureEdges::snapped_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<double>("reach");
    QTest::addColumn<QPointF>("place");
    QTest::newRow("outside the frame's top left corner")
        << QPoint(98, 47) << kReach << QPointF(100, 50);
    QTest::newRow("outside the frame's bottom right corner")
        << QPoint(302, 202) << kReach << QPointF(300, 200);
    QTest::newRow("inside the frame, near its left side")
        << QPoint(103, 120) << kReach << QPointF(101, 120);
    QTest::newRow("beyond the reach") << QPoint(94, 44) << kReach << QPointF(94, 44);
    QTest::newRow("just in reach across only") << QPoint(96, 120) << kReach << QPointF(100, 120);
    QTest::newRow("no reach") << QPoint(98, 47) << 0.0 << QPointF(98, 47);
    QTest::newRow("at the picture's corner") << QPoint(0, 0) << kReach << QPointF(0, 0);
    QTest::newRow("by the blue box's left side, below it")
        << QPoint(21, 262) << kReach << QPointF(20, 260);
}

void TestPictureEdges::snapped()
{
    QFETCH(QPoint, pixel);
    QFETCH(double, reach);
    QFETCH(QPointF, place);
    const QtPictureEdges edges(picture());
    const QPointF ptPlace = edges.snapped(pixel, reach);
    QVERIFY2(qAbs(ptPlace.x() - place.x()) < kPlaces && qAbs(ptPlace.y() - place.y()) < kPlaces,
             qPrintable(QStringLiteral("%1, %2").arg(ptPlace.x()).arg(ptPlace.y())));
}

QTEST_GUILESS_MAIN(TestPictureEdges)

#include "tst_pictureedges.moc"
