/*
 * Checks geometry, number formats, unit conversion and hit testing with plain values. Each
 * function ending in _data fills a table, and Qt Test runs the slot of the same name once per row.
 * Points are in pixels with y growing downwards, while angles count upwards as positive, so a line
 * running down has a negative direction. Slots whose texts follow the default locale set it first,
 * because it is shared by the whole process.
 */
#include "base/QtCustomScale.h"
#include "measure/QtMeasureGeometry.h"
#include "measure/QtMeasureText.h"
#include "measure/QtMeasureUnit.h"
#include "measure/QtMeasurement.h"

#include <QtTest>

#include <optional>

namespace {

// Degrees compared to a thousandth.
constexpr double kDegreesPlaces = 1e-3;
// The factor column is a plain double, so 0 marks an uncalibrated screen; unitLength() turns it
// into an empty optional.
constexpr double kNoFactor = 0.0;

// The typographic minus sign U+2212, not the ASCII hyphen that QString::number() would write.
const QString kMinus = QStringLiteral("\u2212");

// An uncalibrated unit that reads in pixels, so the expected texts can be checked against the
// coordinates directly.
QtMeasureUnit pixels(double rDpi = 96.0)
{
    QtRulerUnit::Choice choice;
    choice.eMetric = HundredPixels;
    return QtMeasureUnit(choice, rDpi, rDpi);
}

} // namespace

// Lets a QtMeasurement be a column of a test table; it has to stand outside any namespace and
// before the first use in addColumn() or QFETCH.
Q_DECLARE_METATYPE(QtMeasurement)

// The measuring layer's arithmetic without a window: directions, steps and
// angles, the texts in the locale's notation, lengths in the ruler's units,
// and what each kind of measurement reads.
class TestMeasureArithmetic : public QObject
{
    Q_OBJECT

private slots:
    void direction_data();
    void direction();
    void stepped_data();
    void stepped();
    void between_data();
    void between();
    void number_data();
    void number();
    void texts();
    void unitLength_data();
    void unitLength();
    void unitSize();
    void measurementText_data();
    void measurementText();
    void underPointer_data();
    void underPointer();
};

void TestMeasureArithmetic::direction_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<double>("degrees");
    // 400 down over 300 right is atan(400 / 300) = 53.130 degrees, negative because the line runs
    // down the screen.
    QTest::newRow("300 right, 400 down") << QPointF(0, 0) << QPointF(300, 400) << -53.130;
    QTest::newRow("the same from elsewhere") << QPointF(100, 200) << QPointF(400, 600) << -53.130;
    QTest::newRow("right") << QPointF(5, 5) << QPointF(15, 5) << 0.0;
    QTest::newRow("up") << QPointF(5, 5) << QPointF(5, -5) << 90.0;
    QTest::newRow("down") << QPointF(5, 5) << QPointF(5, 15) << -90.0;
    // Straight left is +180, not -180. The sign is worth a row: atan2 gives -180 when the height
    // is a negative zero, which flipping the y axis easily produces.
    QTest::newRow("left") << QPointF(5, 5) << QPointF(-5, 5) << 180.0;
    QTest::newRow("up and left") << QPointF(0, 0) << QPointF(-10, -10) << 135.0;
    QTest::newRow("down and left") << QPointF(0, 0) << QPointF(-10, 10) << -135.0;
    // Two equal points have no direction; 0 is the agreed answer.
    QTest::newRow("no length") << QPointF(7, 7) << QPointF(7, 7) << 0.0;
}

void TestMeasureArithmetic::direction()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(double, degrees);
    // The table holds three decimals, so the comparison needs an absolute margin; QCOMPARE would
    // be too strict for doubles.
    QVERIFY2(qAbs(QtMeasureGeometry::direction(from, to) - degrees) < kDegreesPlaces,
             qPrintable(QString::number(QtMeasureGeometry::direction(from, to))));
    QCOMPARE(QtMeasureGeometry::length(QPointF(0, 0), QPointF(300, 400)), 500.0);
}

void TestMeasureArithmetic::stepped_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("pointer");
    // The end is the pointer's projection on the nearest step, not a turned line of the same
    // length. For the first row the ray at -60 degrees runs along (0.5, 0.866): 300 * 0.5 + 400 *
    // 0.866 = 496.41 pixels along it, which ends at (248.205, 429.904).
    QTest::addColumn<QPointF>("end");
    // -53.13 degrees is nearer -60 than -45: the pointer projected on it.
    QTest::newRow("300 right, 400 down")
        << QPointF(0, 0) << QPointF(300, 400) << QPointF(248.205, 429.904);
    QTest::newRow("nearly level") << QPointF(10, 10) << QPointF(310, 30) << QPointF(310, 10);
    QTest::newRow("nearly upright") << QPointF(10, 10) << QPointF(20, -290) << QPointF(10, -290);
    // The direction of 46.4 degrees goes to 45. Projected, both coordinates become the mean of 100
    // and 105, hence 102.5.
    QTest::newRow("nearly 45 up") << QPointF(0, 0) << QPointF(100, -105) << QPointF(102.5, -102.5);
    QTest::newRow("left") << QPointF(50, 50) << QPointF(-250, 53) << QPointF(-250, 50);
    // 7.4 degrees keeps level, 7.6 goes to 15.
    QTest::newRow("7.4 degrees") << QPointF(0, 0) << QPointF(1000, -129.9) << QPointF(1000, 0);
    // Just past the middle between two steps: the projection on 15 degrees is 1000 * 0.9659 +
    // 133.4 * 0.2588 = 1000.45 long, which gives x = 966.37 and y = -258.94.
    QTest::newRow("7.6 degrees") << QPointF(0, 0) << QPointF(1000, -133.4)
                                 << QPointF(966.37, -258.94);
    QTest::newRow("no length") << QPointF(3, 3) << QPointF(3, 3) << QPointF(3, 3);
}

void TestMeasureArithmetic::stepped()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, pointer);
    QFETCH(QPointF, end);
    const QPointF ptEnd = QtMeasureGeometry::stepped(from, pointer);
    const double rDirection = QtMeasureGeometry::direction(from, ptEnd);
    QVERIFY2(QtMeasureGeometry::length(ptEnd, end) < 0.01,
             qPrintable(QStringLiteral("%1, %2").arg(ptEnd.x()).arg(ptEnd.y())));
    // Independent of the table: whatever the end point, its direction must be a whole number of
    // steps. The margin here is a thousandth of a step, not of a degree.
    const double rSteps = rDirection / QtMeasureGeometry::kStepDegrees;
    QVERIFY(qAbs(rSteps - qRound(rSteps)) < kDegreesPlaces);
}

void TestMeasureArithmetic::between_data()
{
    QTest::addColumn<QPointF>("vertex");
    QTest::addColumn<QPointF>("arm1");
    QTest::addColumn<QPointF>("arm2");
    QTest::addColumn<double>("degrees");
    QTest::newRow("right angle") << QPointF(0, 0) << QPointF(10, 0) << QPointF(0, 10) << 90.0;
    QTest::newRow("3-4-5") << QPointF(0, 0) << QPointF(300, 0) << QPointF(300, -400) << 53.130;
    // The angle has no sign, so exchanging the arms gives the same 53.130.
    QTest::newRow("arms the other way round")
        << QPointF(0, 0) << QPointF(300, -400) << QPointF(300, 0) << 53.130;
    // The arms point to 0 and -135 degrees from the vertex; the result is the angle enclosed, 135,
    // even though it opens downwards.
    QTest::newRow("obtuse, below")
        << QPointF(50, 50) << QPointF(60, 50) << QPointF(40, 60) << 135.0;
    QTest::newRow("straight") << QPointF(0, 0) << QPointF(10, 0) << QPointF(-20, 0) << 180.0;
    // Both arms run the same way with different lengths, so only their directions may count.
    QTest::newRow("one arm twice") << QPointF(0, 0) << QPointF(10, 10) << QPointF(30, 30) << 0.0;
    // An arm without length has no direction; the angle is 0 rather than not a number.
    QTest::newRow("an arm of no length") << QPointF(5, 5) << QPointF(5, 5) << QPointF(9, 1) << 0.0;
}

void TestMeasureArithmetic::between()
{
    QFETCH(QPointF, vertex);
    QFETCH(QPointF, arm1);
    QFETCH(QPointF, arm2);
    QFETCH(double, degrees);
    const double rDegrees = QtMeasureGeometry::between(vertex, arm1, arm2);
    // A result that is not a number fails here too, because every comparison with it is false.
    QVERIFY2(qAbs(rDegrees - degrees) < kDegreesPlaces, qPrintable(QString::number(rDegrees)));
}

void TestMeasureArithmetic::number_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("negative") << "C" << -53.13 << 1 << kMinus + QStringLiteral("53.1");
    QTest::newRow("German") << "de_DE" << -53.13 << 1 << kMinus + QStringLiteral("53,1");
    // Rounded to one decimal, -0.04 is zero and must lose its minus sign.
    QTest::newRow("rounds to zero") << "C" << -0.04 << 1 << "0.0";
    // The usual notation of en_US would be 12,345.7; measurements are written without the
    // separator for thousands.
    QTest::newRow("no group separator") << "en_US" << 12345.67 << 1 << "12345.7";
    QTest::newRow("whole pixels") << "de_DE" << 499.6 << 0 << "500";
}

void TestMeasureArithmetic::number()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(QtMeasureText::number(value, decimals, QLocale(locale)), text);
}

void TestMeasureArithmetic::texts()
{
    const QLocale c = QLocale::c();
    QCOMPARE(
        QtMeasureText::size(QStringLiteral("300"), QStringLiteral("400"), QStringLiteral("px")),
        QStringLiteral("300 \u00d7 400 px"));
    // The length comes in as finished text; the locale is applied to the angle alone, which gets
    // one decimal and the typographic minus.
    QCOMPARE(QtMeasureText::directed(QStringLiteral("500 px"), -53.13, c),
             QStringLiteral("500 px \u2220 \u221253.1\u00b0"));
    QCOMPARE(QtMeasureText::angle(53.13, c), QStringLiteral("\u2220 53.1\u00b0"));
    QCOMPARE(QtMeasureText::angle(53.13, QLocale(QStringLiteral("de_DE"))),
             QStringLiteral("\u2220 53,1\u00b0"));
}

void TestMeasureArithmetic::unitLength_data()
{
    // Passed as int so that the enum needs no metatype declaration; unitLength() casts it back to
    // Metric.
    QTest::addColumn<int>("metric");
    QTest::addColumn<bool>("at100");
    QTest::addColumn<double>("dpiX");
    QTest::addColumn<double>("dpiY");
    QTest::addColumn<double>("factor");
    // Pixels per unit of a custom scale; 0 for none.
    QTest::addColumn<double>("custom");
    QTest::addColumn<QPointF>("distance");
    QTest::addColumn<QString>("text");
    const QPointF pt345(300, 400);
    QTest::newRow("pixels") << int(HundredPixels) << false << 96.0 << 96.0 << kNoFactor << 0.0
                            << pt345 << "500 px";
    // Without the setting for 100 %, the resolution plays no part: 500 device pixels stay 500.
    QTest::newRow("device pixels at 144 dpi")
        << int(HundredPixels) << false << 144.0 << 144.0 << kNoFactor << 0.0 << pt345 << "500 px";
    // 144 dpi is a scaling of 1.5, so 150 device pixels are 100 at 100 %. The slanted row below
    // gives 500 / 1.5 = 333.3, shown as 333.
    QTest::newRow("at 100 %, 144 dpi") << int(HundredPixels) << true << 144.0 << 144.0 << kNoFactor
                                       << 0.0 << QPointF(150, 0) << "100 px";
    QTest::newRow("at 100 %, slanted")
        << int(HundredPixels) << true << 144.0 << 144.0 << kNoFactor << 0.0 << pt345 << "333 px";
    // 378 / 96 * 2.54 = 10.001 cm. The slanted row takes the length of 500 pixels, which is 13.23
    // cm.
    QTest::newRow("centimetres") << int(Centimeter) << false << 96.0 << 96.0 << kNoFactor << 0.0
                                 << QPointF(378, 0) << "10.0 cm";
    QTest::newRow("centimetres, slanted")
        << int(Centimeter) << false << 96.0 << 96.0 << kNoFactor << 0.0 << pt345 << "13.2 cm";
    QTest::newRow("centimetres at 144 dpi") << int(Centimeter) << false << 144.0 << 144.0
                                            << kNoFactor << 0.0 << QPointF(0, 567) << "10.0 cm";
    // The factor multiplies the pixels per centimetre, so the same 378 pixels cover 10.0 / 1.25 =
    // 8.0 cm.
    QTest::newRow("calibrated centimetres")
        << int(Centimeter) << false << 96.0 << 96.0 << 1.25 << 0.0 << QPointF(378, 0) << "8.0 cm";
    QTest::newRow("inches") << int(Inch) << false << 96.0 << 96.0 << kNoFactor << 0.0 << pt345
                            << "5.2 in";
    // Each axis is converted with its own resolution before the length is taken: 96 / 96 and 192 /
    // 192 are one inch each, and the diagonal is 1.414.
    QTest::newRow("inches, each axis its resolution")
        << int(Inch) << false << 96.0 << 192.0 << kNoFactor << 0.0 << QPointF(96, 192) << "1.4 in";
    // 500 pixels at 50 per unit are 10.0 m; the custom scale takes the place of the chosen metric.
    QTest::newRow("custom scale") << int(Centimeter) << false << 96.0 << 96.0 << kNoFactor << 50.0
                                  << pt345 << "10.0 m";
    // Other metric, resolution and factor, yet the same text as above: a custom scale is defined
    // in pixels and ignores all three.
    QTest::newRow("custom scale, calibrated screen")
        << int(Inch) << false << 144.0 << 144.0 << 2.0 << 50.0 << pt345 << "10.0 m";
}

void TestMeasureArithmetic::unitLength()
{
    QFETCH(int, metric);
    QFETCH(bool, at100);
    QFETCH(double, dpiX);
    QFETCH(double, dpiY);
    QFETCH(double, factor);
    QFETCH(double, custom);
    QFETCH(QPointF, distance);
    QFETCH(QString, text);
    // length() takes no locale argument, so the decimal point in the table depends on the default
    // set here.
    QLocale::setDefault(QLocale::c());
    QtRulerUnit::Choice choice;
    choice.eMetric = Metric(metric);
    choice.bPixelsAt100 = at100;
    if (custom > 0.0)
        choice.custom =
            QtCustomScale(QStringLiteral("m"), custom, QtCustomScale::Definition::Length);
    const QtMeasureUnit unit(choice, dpiX, dpiY,
                             factor > 0.0 ? std::optional<double>(factor) : std::nullopt);
    QCOMPARE(unit.length(distance.x(), distance.y()), text);
    // Which way it runs does not matter.
    QCOMPARE(unit.length(-distance.x(), -distance.y()), text);
}

void TestMeasureArithmetic::unitSize()
{
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    QtRulerUnit::Choice choice;
    choice.eMetric = Centimeter;
    // 189 pixels are half of 378, hence 5,0. Both numbers follow the German notation, and the unit
    // is written once.
    QCOMPARE(QtMeasureUnit(choice, 96.0, 96.0).size(378, 189),
             QStringLiteral("10,0 \u00d7 5,0 cm"));
    QCOMPARE(pixels().size(300, 400), QStringLiteral("300 \u00d7 400 px"));
    // A failed comparison above returns before this line, so the other slots that depend on the
    // default locale set their own.
    QLocale::setDefault(QLocale::c());
}

void TestMeasureArithmetic::measurementText_data()
{
    QTest::addColumn<QtMeasurement>("measurement");
    QTest::addColumn<QString>("text");
    QTest::newRow("box") << QtMeasurement::box(QPointF(10, 20), QPointF(310, 420))
                         << "300 \u00d7 400 px";
    // The corners are exchanged; the size must stay positive whichever way the box was drawn.
    QTest::newRow("box drawn up and left")
        << QtMeasurement::box(QPointF(310, 420), QPointF(10, 20)) << "300 \u00d7 400 px";
    // The text reads the free space, 299 - 101 = 198 by 199 - 51 = 148; the point inside it does
    // not enter the numbers.
    QTest::newRow("spacing") << QtMeasurement::spacing(QPointF(150, 100),
                                                       QRectF(QPointF(101, 51), QPointF(299, 199)))
                             << "198 \u00d7 148 px";
    QTest::newRow("line") << QtMeasurement::line(QPointF(100, 100), QPointF(400, 500))
                          << "500 px \u2220 \u221253.1\u00b0";
    QTest::newRow("line to the left")
        << QtMeasurement::line(QPointF(400, 100), QPointF(100, 100)) << "300 px \u2220 180.0\u00b0";
    // The first point is the vertex. Taken at the second one, the same points would give 90
    // degrees.
    QTest::newRow("angle") << QtMeasurement::angle(
                                  {QPointF(0, 0), QPointF(300, 0), QPointF(300, -400)})
                           << "\u2220 53.1\u00b0";
    // With one arm there is no angle yet, and the text is empty instead of showing 0.
    QTest::newRow("unfinished angle")
        << QtMeasurement::angle({QPointF(0, 0), QPointF(300, 0)}) << "";
}

void TestMeasureArithmetic::measurementText()
{
    QFETCH(QtMeasurement, measurement);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale::c());
    QCOMPARE(measurement.text(pixels()), text);
}

void TestMeasureArithmetic::underPointer_data()
{
    QTest::addColumn<QtMeasurement>("measurement");
    QTest::addColumn<QPointF>("pointer");
    QTest::addColumn<bool>("under");
    // The rows are judged with the reach of 4 pixels that underPointer() passes, so the pointers
    // lie just within or clearly beyond that distance.
    const QtMeasurement box = QtMeasurement::box(QPointF(100, 100), QPointF(200, 150));
    const QtMeasurement line = QtMeasurement::line(QPointF(0, 0), QPointF(300, 400));
    const QtMeasurement angle =
        QtMeasurement::angle({QPointF(500, 500), QPointF(600, 500), QPointF(500, 400)});
    const QtMeasurement spacing =
        QtMeasurement::spacing(QPointF(50, 60), QRectF(QPointF(10, 20), QPointF(90, 100)));
    QTest::newRow("inside a box") << box << QPointF(150, 120) << true;
    // 3 pixels to the right of the edge at 200, so within reach; the next row is 10 pixels away.
    QTest::newRow("just beside a box") << box << QPointF(203, 120) << true;
    QTest::newRow("away from a box") << box << QPointF(210, 120) << false;
    QTest::newRow("on a line") << line << QPointF(150, 200) << true;
    // Off the line by (3, -2), which measured at right angles to its direction (0.6, 0.8) is 3.6
    // pixels. The next row is 16 pixels off.
    QTest::newRow("beside a line") << line << QPointF(153, 198) << true;
    QTest::newRow("off a line") << line << QPointF(170, 200) << false;
    // Exactly in the line's direction but 510 pixels from its start, 10 past the end: the line
    // counts as a segment, not as endless.
    QTest::newRow("beyond a line's end") << line << QPointF(306, 408) << false;
    QTest::newRow("on an angle's second arm") << angle << QPointF(501, 450) << true;
    // 50 pixels from either arm. Unlike a box, an angle is touched only on its lines.
    QTest::newRow("inside an angle") << angle << QPointF(550, 450) << false;
    // A spacing is touched on the lines through its point (50, 60), here 2 pixels from the upright
    // one. The space around them does not count: the next row is 20 pixels from that line and 30
    // from the level one.
    QTest::newRow("on a spacing's line down") << spacing << QPointF(52, 30) << true;
    QTest::newRow("in a spacing's space") << spacing << QPointF(30, 30) << false;
}

void TestMeasureArithmetic::underPointer()
{
    QFETCH(QtMeasurement, measurement);
    QFETCH(QPointF, pointer);
    QFETCH(bool, under);
    QCOMPARE(measurement.isNear(pointer, 4.0), under);
}

// No widget or screen is used, so a core application is enough and the test runs without a
// display.
QTEST_GUILESS_MAIN(TestMeasureArithmetic)

#include "tst_measurearithmetic.moc"
