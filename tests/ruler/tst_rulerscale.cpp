/*
 * Checks the scale's arithmetic and the unit names in three data-driven tests. Qt Test runs each
 * test once per row of the function that shares its name plus "_data", and QFETCH picks the row's
 * values by column name. One test recomputes the expected lengths from millimetres and the
 * resolution, so it can cover many combinations; another compares against fixed numbers, which
 * would expose an error shared by that formula and the scale. Unit numbers outside the enumeration
 * are fed in on purpose and must behave as centimetres.
 */
#include "base/Metric.h"
#include "base/QtRulerScale.h"

#include <QtTest>

namespace {

constexpr double kMillimetresPerInch = 25.4;

// Tick lengths in millimetres, one cycle.
const QVector<double> kTenMm = {5, 2, 2, 2, 2, 3, 2, 2, 2, 2};
// Sixteenths of an inch: entry 0 is the numbered tick, entry 8 the half inch at 4 mm, and the odd
// entries are the shortest.
const QVector<double> kSixteenMm = {5, 2, 3, 2, 3, 2, 3, 2, 4, 2, 3, 2, 3, 2, 3, 2};

// The result stays fractional: 4 mm at 96 dpi gives 4 * 96 / 25.4 = 15.118 pixels.
double pixels(double rMm, double rDpi)
{
    return rMm * rDpi / kMillimetresPerInch;
}

} // namespace

// The arithmetic of the scale, with no screen: zero, spacing, tick lengths
// and values for every unit, orientation and a range of resolutions.
class TestRulerScale : public QObject
{
    Q_OBJECT

private slots:
    void layoutAndValues_data();
    void layoutAndValues();
    void knownFigures_data();
    void knownFigures();
    void labels_data();
    void labels();
};

void TestRulerScale::layoutAndValues_data()
{
    QTest::addColumn<double>("dpiX");
    QTest::addColumn<double>("dpiY");
    QTest::addColumn<int>("metric");
    QTest::addColumn<Qt::Orientation>("orientation");

    // The last two pairs differ between the axes, so a scale that mixes up dpiX and dpiY fails
    // there; with equal values the mistake would go unnoticed.
    const QVector<QPair<double, double>> resolutions = {{96, 96},   {120, 120}, {144, 144},
                                                        {192, 192}, {96, 120},  {144, 96}};
    // Plain ints, because -1 and 3 name no unit.
    const QVector<int> metrics = {HundredPixels, Centimeter, Inch, -1, 3};
    for (const auto &resolution : resolutions)
        for (int eMetric : metrics)
            for (Qt::Orientation eOrientation : {Qt::Horizontal, Qt::Vertical})
                QTest::addRow("%gx%g unit %d %s", resolution.first, resolution.second, eMetric,
                              eOrientation == Qt::Horizontal ? "horizontal" : "vertical")
                    << resolution.first << resolution.second << eMetric << eOrientation;
}

void TestRulerScale::layoutAndValues()
{
    QFETCH(double, dpiX);
    QFETCH(double, dpiY);
    QFETCH(int, metric);
    QFETCH(Qt::Orientation, orientation);

    // Along the scale the horizontal resolution counts for a horizontal ruler.
    const bool bHorizontal = orientation == Qt::Horizontal;
    // Margin and spacing run along the ruler, tick lengths across it. A horizontal ruler at 96x120
    // has a margin of 4 * 96 / 25.4 = 15.118 but a first tick of 5 * 120 / 25.4 = 23.622.
    const double rDpiAlong = bHorizontal ? dpiX : dpiY;
    const double rDpiAcross = bHorizontal ? dpiY : dpiX;
    const int eUnit = metric == HundredPixels || metric == Inch ? metric : Centimeter;

    const QtRulerScale scale(dpiX, dpiY);
    const double rMargin = scale.margin(orientation);
    QVERIFY(qFuzzyCompare(rMargin, pixels(4, rDpiAlong)));

    const double rSpacing = scale.spacing(Metric(metric), orientation);
    const QVector<double> vTicks = scale.ticks(Metric(metric), orientation);
    const QVector<double> &vMm = eUnit == Inch ? kSixteenMm : kTenMm;
    // Must come before the loop: a mismatch ends the test here, so at(i) stays in range.
    QCOMPARE(vTicks.size(), vMm.size());
    for (int i = 0; i < vMm.size(); ++i)
        QVERIFY2(qFuzzyCompare(vTicks.at(i), pixels(vMm.at(i), rDpiAcross)),
                 qPrintable(QStringLiteral("tick %1: %2").arg(i).arg(vTicks.at(i))));

    // The function takes pixels from the zero mark, so the ruler's start lies at minus the margin.
    // One inch's worth of pixels, 96 at 96 dpi, reads 0.96, 1 or 2.54 depending on the unit.
    const auto fnValue = scale.valueFunction(Metric(metric), orientation);
    QCOMPARE(fnValue(0), 0.0);
    switch (eUnit) {
    case HundredPixels:
        QCOMPARE(rSpacing, 10.0);
        QVERIFY(qFuzzyCompare(fnValue(-rMargin), -0.01 * pixels(4, rDpiAlong)));
        QVERIFY(qFuzzyCompare(fnValue(rDpiAlong), rDpiAlong / 100));
        break;
    case Inch:
        QVERIFY(qFuzzyCompare(rSpacing, rDpiAlong / 16));
        QVERIFY(qFuzzyCompare(fnValue(-rMargin), -4 / kMillimetresPerInch));
        QVERIFY(qFuzzyCompare(fnValue(rDpiAlong), 1.0));
        break;
    // Centimetres, and with them the rows for -1 and 3, which eUnit has already mapped.
    default:
        QVERIFY(qFuzzyCompare(rSpacing, pixels(1, rDpiAlong)));
        QVERIFY(qFuzzyCompare(fnValue(-rMargin), -0.4));
        QVERIFY(qFuzzyCompare(fnValue(rDpiAlong), 2.54));
        break;
    }
}

void TestRulerScale::knownFigures_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<int>("metric");
    QTest::addColumn<double>("margin");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<double>("numberedTick");
    QTest::addColumn<double>("startValue");

    QTest::newRow("96 cm") << 96.0 << int(Centimeter) << 15.118 << 3.7795 << 18.898 << -0.4;
    QTest::newRow("96 inch") << 96.0 << int(Inch) << 15.118 << 6.0 << 18.898 << -0.157;
    QTest::newRow("96 100px") << 96.0 << int(HundredPixels) << 15.118 << 10.0 << 18.898 << -0.151;
    QTest::newRow("120 inch") << 120.0 << int(Inch) << 18.898 << 7.5 << 23.622 << -0.157;
    QTest::newRow("120 100px") << 120.0 << int(HundredPixels) << 18.898 << 10.0 << 23.622 << -0.189;
}

// Figures worked out by hand, to three decimals.
void TestRulerScale::knownFigures()
{
    QFETCH(double, dpi);
    QFETCH(int, metric);
    QFETCH(double, margin);
    QFETCH(double, spacing);
    QFETCH(double, numberedTick);
    QFETCH(double, startValue);

    // Wide enough for the table's rounding, which is off by at most 0.0005.
    constexpr double kTolerance = 0.001;
    const QtRulerScale scale(dpi, dpi);
    QVERIFY(qAbs(scale.margin(Qt::Horizontal) - margin) < kTolerance);
    QVERIFY(qAbs(scale.spacing(Metric(metric), Qt::Horizontal) - spacing) < kTolerance);
    QVERIFY(qAbs(scale.ticks(Metric(metric), Qt::Horizontal).first() - numberedTick) < kTolerance);
    // Starts from the table's margin, not the scale's, so an error in margin() can't hide one
    // here: -15.118 pixels at 96 dpi read -0.4 cm.
    const double rStart = scale.valueFunction(Metric(metric), Qt::Horizontal)(-margin);
    QVERIFY2(qAbs(rStart - startValue) < kTolerance, qPrintable(QString::number(rStart)));
}

void TestRulerScale::labels_data()
{
    QTest::addColumn<int>("metric");
    QTest::addColumn<QString>("label");
    QTest::newRow("hundred pixels") << 0 << "100 px";
    QTest::newRow("centimetre") << 1 << "Cm";
    QTest::newRow("inch") << 2 << "Inch";
    QTest::newRow("past the end") << 3 << "Cm";
    QTest::newRow("far past the end") << 1000 << "Cm";
    QTest::newRow("negative") << -1 << "Cm";
    QTest::newRow("most negative") << std::numeric_limits<int>::min() << "Cm";
}

void TestRulerScale::labels()
{
    QFETCH(int, metric);
    QFETCH(QString, label);
    QCOMPARE(MetricNames::label(Metric(metric)), label);
    // Both sides are booleans: this tells inch from the rest, but not hundred pixels from
    // centimetres, which the label check above does.
    QCOMPARE(MetricNames::effective(Metric(metric)) == Inch, label == QLatin1String("Inch"));
}

// Creates no application object, so nothing here may need a widget, a font or a screen.
QTEST_APPLESS_MAIN(TestRulerScale)
#include "tst_rulerscale.moc"
