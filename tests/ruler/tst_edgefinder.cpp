#include "base/QtEdgeFinder.h"

#include <QtTest>

#include <algorithm>

namespace {

constexpr int kDepth = 4;
constexpr double kNone = -1.0;

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
// Blends are rounded to whole colour values, which moves an edge by a few
// thousandths of a pixel.
constexpr double kPlaces = 0.01;

// A colour between two others: the share of the second one.
QRgb blend(QRgb rgbA, QRgb rgbB, double rShare)
{
    const auto mix = [rShare](int a, int b) { return qRound(a + (b - a) * rShare); };
    return qRgb(mix(qRed(rgbA), qRed(rgbB)), mix(qGreen(rgbA), qGreen(rgbB)),
                mix(qBlue(rgbA), qBlue(rgbB)));
}

QRgb grey(int nValue)
{
    return qRgb(nValue, nValue, nValue);
}

// A line of pixels made of runs: colour and count, in order.
QVector<QRgb> runs(std::initializer_list<std::pair<QRgb, int>> listRuns)
{
    QVector<QRgb> vLine;
    for (const auto &run : listRuns)
        vLine.append(QVector<QRgb>(run.second, run.first));
    return vLine;
}

// A strip of the given rows, each a line of pixels.
QImage strip(const QVector<QVector<QRgb>> &vRows)
{
    QImage image(vRows.first().size(), vRows.size(), QImage::Format_RGB32);
    for (int y = 0; y < vRows.size(); ++y)
        std::copy(vRows.at(y).cbegin(), vRows.at(y).cend(),
                  reinterpret_cast<QRgb *>(image.scanLine(y)));
    return image;
}

// A strip whose rows are all the same line.
QImage strip(const QVector<QRgb> &vLine)
{
    return strip(QVector<QVector<QRgb>>(kDepth, vLine));
}

QVector<double> mirrored(const QVector<double> &vEdges, int nLength)
{
    QVector<double> vMirrored;
    for (auto it = vEdges.crbegin(); it != vEdges.crend(); ++it)
        vMirrored.append(nLength - *it);
    return vMirrored;
}

QString text(const QVector<double> &vEdges)
{
    QStringList list;
    for (double rEdge : vEdges)
        list << QString::number(rEdge, 'f', 3);
    return QLatin1Char('[') + list.join(QLatin1String(", ")) + QLatin1Char(']');
}

void compareEdges(const QVector<double> &vActual, const QVector<double> &vExpected)
{
    bool bSame = vActual.size() == vExpected.size();
    for (int i = 0; bSame && i < vActual.size(); ++i)
        bSame = qAbs(vActual.at(i) - vExpected.at(i)) < kPlaces;
    QVERIFY2(
        bSame,
        qPrintable(QStringLiteral("found %1, expected %2").arg(text(vActual), text(vExpected))));
}

double orNone(const std::optional<double> &rEdge)
{
    return rEdge ? *rEdge : kNone;
}

} // namespace

// The edges found in strips made here, read in both directions along a
// horizontal ruler and down a vertical one, and the questions the ruler asks
// of them: the edge to snap to and the edges around a gap.
class TestEdgeFinder : public QObject
{
    Q_OBJECT

private slots:
    void edges_data();
    void edges();
    void toleranceChange();
    void noStrip();
    void queries_data();
    void queries();
};

void TestEdgeFinder::edges_data()
{
    QTest::addColumn<QImage>("strip");
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<QVector<double>>("expected");

    const int nTolerance = QtEdgeFinder::kDefaultTolerance;
    const QRgb rgbRed = qRgb(220, 30, 30);
    const QRgb rgbGreen = qRgb(30, 160, 60);
    const QRgb rgbBlue = qRgb(40, 60, 220);

    QTest::newRow("solid") << strip(runs({{rgbBlue, 40}})) << nTolerance << QVector<double>();
    QTest::newRow("two runs") << strip(runs({{kWhite, 20}, {kBlack, 20}})) << nTolerance
                              << QVector<double>{20};
    QTest::newRow("three colours") << strip(runs({{kWhite, 10}, {rgbRed, 15}, {rgbBlue, 15}}))
                                   << nTolerance << QVector<double>{10, 25};
    QTest::newRow("change of hue at like brightness")
        << strip(runs({{qRgb(200, 40, 40), 10}, {qRgb(40, 130, 40), 10}})) << nTolerance
        << QVector<double>{10};
    QTest::newRow("one-pixel line") << strip(runs({{kWhite, 10}, {kBlack, 1}, {kWhite, 10}}))
                                    << nTolerance << QVector<double>{10, 11};
    QTest::newRow("line of a faint colour, one pixel")
        << strip(runs({{kWhite, 10}, {grey(230), 1}, {kWhite, 10}})) << nTolerance
        << QVector<double>{10, 11};

    // Anti-aliased edges: the blended pixels between the two colours make
    // one edge at the edge's true place.
    QTest::newRow("anti-aliased, half a pixel")
        << strip(runs({{kWhite, 10}, {blend(kWhite, kBlack, 0.5), 1}, {kBlack, 10}})) << nTolerance
        << QVector<double>{10.5};
    QTest::newRow("anti-aliased, a quarter pixel")
        << strip(runs({{kWhite, 10}, {blend(kWhite, rgbBlue, 0.75), 1}, {rgbBlue, 10}}))
        << nTolerance << QVector<double>{10.25};
    QTest::newRow("anti-aliased over two pixels")
        << strip(runs({{rgbRed, 10},
                       {blend(rgbRed, rgbGreen, 1.0 / 3), 1},
                       {blend(rgbRed, rgbGreen, 2.0 / 3), 1},
                       {rgbGreen, 10}}))
        << nTolerance << QVector<double>{11};
    QTest::newRow("anti-aliased one-pixel line")
        << strip(runs({{kWhite, 10}, {grey(128), 2}, {kWhite, 10}})) << nTolerance
        << QVector<double>{10, 12};
    QTest::newRow("anti-aliased box") << strip(runs({{kWhite, 5},
                                                     {blend(kWhite, rgbBlue, 0.4), 1},
                                                     {rgbBlue, 20},
                                                     {blend(kWhite, rgbBlue, 0.8), 1},
                                                     {kWhite, 5}}))
                                      << nTolerance << QVector<double>{5.6, 26.8};

    QVector<QRgb> vGradient;
    for (int i = 0; i < 256; ++i)
        vGradient.append(grey(i));
    QTest::newRow("smooth gradient") << strip(vGradient) << nTolerance << QVector<double>();
    QVector<QRgb> vSteep;
    for (int i = 0; i * nTolerance <= 240; ++i)
        vSteep.append(grey(i * nTolerance));
    QTest::newRow("steep gradient, steps at the tolerance")
        << strip(vSteep) << nTolerance << QVector<double>();
    QVector<QRgb> vGradientEdge = vGradient.mid(0, 100);
    vGradientEdge.append(QVector<QRgb>(20, kWhite));
    QTest::newRow("gradient ending at an edge")
        << strip(vGradientEdge) << nTolerance << QVector<double>{100};

    // Noise under the tolerance, different in every row.
    QVector<QVector<QRgb>> vNoise;
    for (int y = 0; y < kDepth; ++y) {
        QVector<QRgb> vLine;
        for (int x = 0; x < 60; ++x)
            vLine.append(grey(200 + ((x * 7 + y * 13) % 11) - 5));
        vNoise.append(vLine);
    }
    QTest::newRow("noise under the tolerance") << strip(vNoise) << nTolerance << QVector<double>();
    QTest::newRow("tolerance itself is no edge")
        << strip(runs({{grey(100), 10}, {grey(100 + nTolerance), 10}})) << nTolerance
        << QVector<double>();
    QTest::newRow("one above the tolerance")
        << strip(runs({{grey(100), 10}, {grey(101 + nTolerance), 10}})) << nTolerance
        << QVector<double>{10};
    QTest::newRow("lower tolerance sees the faint step")
        << strip(runs({{grey(100), 10}, {grey(108), 10}})) << 4 << QVector<double>{10};

    QTest::newRow("edge after the first pixel")
        << strip(runs({{kBlack, 1}, {kWhite, 30}})) << nTolerance << QVector<double>{1};
    QTest::newRow("edge before the last pixel")
        << strip(runs({{kWhite, 30}, {kBlack, 1}})) << nTolerance << QVector<double>{30};
    QTest::newRow("one pixel") << strip(runs({{kBlack, 1}})) << nTolerance << QVector<double>();

    // The rows are averaged: a slanted edge gives one edge at its mean
    // place, a faint line in one row of four counts a quarter.
    QVector<QVector<QRgb>> vSlant;
    for (int y = 0; y < kDepth; ++y)
        vSlant.append(runs({{kWhite, 10 + y}, {kBlack, 20 - y}}));
    QTest::newRow("slanted edge") << strip(vSlant) << nTolerance << QVector<double>{11.5};
    QVector<QVector<QRgb>> vFaintRow(kDepth, runs({{kWhite, 30}}));
    vFaintRow[1] = runs({{kWhite, 10}, {grey(255 - 3 * nTolerance), 10}, {kWhite, 10}});
    QTest::newRow("faint line in one row") << strip(vFaintRow) << nTolerance << QVector<double>();
}

void TestEdgeFinder::edges()
{
    QFETCH(QImage, strip);
    QFETCH(int, tolerance);
    QFETCH(QVector<double>, expected);

    QtEdgeFinder finder(tolerance);
    finder.scan(strip);
    QVERIFY(finder.hasStrip());
    QCOMPARE(finder.length(), strip.width());
    compareEdges(finder.edges(), expected);

    // Read from the other end, the same edges at mirrored places.
    finder.scan(strip.mirrored(true, false));
    compareEdges(finder.edges(), mirrored(expected, strip.width()));

    // Beside a vertical ruler the strip stands upright: the same edges,
    // counted from the top, and from the bottom for one read upside down.
    const QImage imageUpright = strip.transformed(QTransform().rotate(90));
    QCOMPARE(imageUpright.size(), strip.size().transposed());
    finder.scan(imageUpright, Qt::Vertical);
    QCOMPARE(finder.length(), strip.width());
    compareEdges(finder.edges(), expected);
    finder.scan(imageUpright.mirrored(false, true), Qt::Vertical);
    compareEdges(finder.edges(), mirrored(expected, strip.width()));

    // A grab in another pixel format reads the same.
    finder.scan(strip.convertToFormat(QImage::Format_RGB888));
    compareEdges(finder.edges(), expected);
}

void TestEdgeFinder::toleranceChange()
{
    QtEdgeFinder finder;
    finder.scan(strip(runs({{grey(100), 10}, {grey(130), 10}, {grey(190), 10}})));
    compareEdges(finder.edges(), {10, 20});
    finder.setTolerance(40);
    compareEdges(finder.edges(), {20});
    finder.setTolerance(0);
    QCOMPARE(finder.tolerance(), QtEdgeFinder::kMinimumTolerance);
    finder.setTolerance(1000);
    QCOMPARE(finder.tolerance(), QtEdgeFinder::kMaximumTolerance);
    QVERIFY(finder.edges().isEmpty());
}

void TestEdgeFinder::noStrip()
{
    QtEdgeFinder finder;
    QVERIFY(!finder.hasStrip());
    finder.scan(strip(runs({{kWhite, 10}, {kBlack, 10}})));
    QCOMPARE(finder.edges().size(), 1);
    // An empty grab, as a platform without screen content gives, forgets
    // the strip read before.
    finder.scan(QImage());
    QVERIFY(!finder.hasStrip());
    QCOMPARE(finder.length(), 0);
    QVERIFY(finder.edges().isEmpty());
    QVERIFY(!finder.nearest(10, 5));
    QVERIFY(!finder.before(15));
    QVERIFY(!finder.after(5));
    finder.scan(QImage(), Qt::Vertical);
    QVERIFY(!finder.hasStrip());
}

void TestEdgeFinder::queries_data()
{
    QTest::addColumn<double>("position");
    QTest::addColumn<double>("reach");
    QTest::addColumn<double>("nearest");
    QTest::addColumn<double>("before");
    QTest::addColumn<double>("after");

    // Edges at 10, 20 and 35 in a strip of 50.
    QTest::newRow("inside a run") << 12.5 << 3.0 << 10.0 << 10.0 << 20.0;
    QTest::newRow("out of reach") << 15.5 << 3.0 << kNone << 10.0 << 20.0;
    QTest::newRow("tie goes to the earlier") << 15.0 << 5.0 << 10.0 << 10.0 << 20.0;
    QTest::newRow("nearer the later") << 18.5 << 3.0 << 20.0 << 10.0 << 20.0;
    QTest::newRow("on an edge") << 20.0 << 0.0 << 20.0 << 20.0 << 35.0;
    QTest::newRow("first pixel of a run") << 20.5 << 1.0 << 20.0 << 20.0 << 35.0;
    QTest::newRow("last pixel of a run") << 34.5 << 1.0 << 35.0 << 20.0 << 35.0;
    QTest::newRow("before the first edge") << 4.5 << 3.0 << kNone << kNone << 10.0;
    QTest::newRow("after the last edge") << 40.5 << 6.0 << 35.0 << 35.0 << kNone;
    QTest::newRow("past the strip") << 80.0 << 100.0 << 35.0 << 35.0 << kNone;
}

void TestEdgeFinder::queries()
{
    QFETCH(double, position);
    QFETCH(double, reach);
    QFETCH(double, nearest);
    QFETCH(double, before);
    QFETCH(double, after);

    QtEdgeFinder finder;
    finder.scan(strip(runs({{kWhite, 10}, {kBlack, 10}, {kWhite, 15}, {grey(128), 15}})));
    compareEdges(finder.edges(), {10, 20, 35});
    QCOMPARE(orNone(finder.nearest(position, reach)), nearest);
    QCOMPARE(orNone(finder.before(position)), before);
    QCOMPARE(orNone(finder.after(position)), after);
}

QTEST_GUILESS_MAIN(TestEdgeFinder)

#include "tst_edgefinder.moc"
