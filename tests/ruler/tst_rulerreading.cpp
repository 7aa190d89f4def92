/*
 * Runs tables of numbers through QtRulerReading and QtRulerPlacement and compares the texts,
 * rectangles and window corners that come back. Each slot ending in _data fills the columns that
 * the slot of the same name fetches row by row. Qt Test calls init and cleanup around every row,
 * so a row starts with a fresh reading at 96 dpi in the C locale. The reading tests first hand
 * over a unit, whose function turns pixels into a value, and then ask for texts or a box. The
 * placement test uses none of that state and works on plain rectangles.
 */
#include "base/QtRulerPlacement.h"
#include "ruler/QtRulerReading.h"

#include <QGuiApplication>
#include <QLocale>
#include <QtTest>

#include <memory>

// The reading and the arrow keys' placement on their own, without a ruler
// or a window: texts for distances, the marker, the box at the ends of a
// ruler, and where a step puts the window near the screen's edges.
class TestRulerReading : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void texts_data();
    void texts();
    void boxInsideRuler_data();
    void boxInsideRuler();
    void placement_data();
    void placement();

private:
    // Replaced in init before each row, so that a marker or unit set by one row can't reach the
    // next.
    std::unique_ptr<QtRulerReading> m_pReading;
};

namespace {

constexpr double kDpi = 96.0;

// Centimetres at 96 dpi, worked out from 2.54 cm to the inch.
QtRulerReading::Unit centimetres()
{
    return {[](double rPixels) { return rPixels / kDpi * 2.54; },
            QStringLiteral("cm"),
            false,
            1,
            false,
            {}};
}

// The value counts hundreds of pixels while the copied text gives whole pixels: 283.4 px show as
// 2.8 but are copied as 283 px.
QtRulerReading::Unit hundredPixels()
{
    return {
        [](double rPixels) { return rPixels / 100.0; }, QStringLiteral("px"), true, 1, false, {}};
}

// A unit of the user's own: one "step" is 50 pixels.
QtRulerReading::Unit steps()
{
    return {[](double rPixels) { return rPixels / 50.0; },
            QStringLiteral("steps"),
            false,
            1,
            false,
            {}};
}

} // namespace

// Lets a Unit travel in a test table's column. It must stand outside any namespace and before the
// first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(QtRulerReading::Unit)

void TestRulerReading::init()
{
    m_pReading = std::make_unique<QtRulerReading>();
    m_pReading->setResolution(kDpi, kDpi);
    m_pReading->setFont(QFont(), QFont());
    QLocale::setDefault(QLocale::c());
}

void TestRulerReading::cleanup()
{
    // The default locale belongs to the whole process. Resetting it here also covers a German row
    // that fails, since a failed QCOMPARE leaves the test function at once.
    QLocale::setDefault(QLocale::c());
}

void TestRulerReading::texts_data()
{
    QTest::addColumn<QtRulerReading::Unit>("unit");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("pixels");
    // Marker and distance are both pixels from the zero; NaN can stand for no marker because any
    // real number is a possible place.
    QTest::addColumn<double>("marker"); // NaN: none
    QTest::addColumn<double>("distance");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("copied");
    const double rNone = qQNaN();
    QTest::newRow("cm") << centimetres() << "C" << false << rNone << 96.0 << "2.5"
                        << "2.5 cm";
    QTest::newRow("cm before the zero") << centimetres() << "C" << false << rNone << -15.0 << "-0.4"
                                        << "-0.4 cm";
    // -0.1 px is about -0.003 cm, which rounds to zero at one decimal and must not read as -0.0.
    QTest::newRow("rounds to zero, no sign")
        << centimetres() << "C" << false << rNone << -0.1 << "0.0"
        << "0.0 cm";
    QTest::newRow("cm, pixel count")
        << centimetres() << "C" << true << rNone << 144.0 << "3.8 | 144 px"
        << "3.8 cm";
    QTest::newRow("cm from a marker")
        << centimetres() << "C" << false << 192.0 << 96.0 << "\u0394 -2.5"
        << "\u0394 -2.5 cm";
    // 96 - 192 = -96 px, or -2.54 cm. Only the copied text takes the locale's decimal comma; the
    // box keeps the point.
    QTest::newRow("cm from a marker, German")
        << centimetres() << "de_DE" << true << 192.0 << 96.0 << "\u0394 -2.5 | -96 px"
        << "\u0394 -2,5 cm";
    QTest::newRow("100 px copied as pixels")
        << hundredPixels() << "C" << false << rNone << 283.4 << "2.8"
        << "283 px";
    // The marker is subtracted before rounding: 283.4 - 100 = 183.4 px, shown as 1.8 and copied as
    // 183 px.
    QTest::newRow("100 px from a marker")
        << hundredPixels() << "C" << false << 100.0 << 283.4 << "\u0394 1.8"
        << "\u0394 183 px";
    QTest::newRow("a unit of one's own") << steps() << "C" << false << rNone << 125.0 << "2.5"
                                         << "2.5 steps";
}

void TestRulerReading::texts()
{
    QFETCH(QtRulerReading::Unit, unit);
    QFETCH(QString, locale);
    QFETCH(bool, pixels);
    QFETCH(double, marker);
    QFETCH(double, distance);
    QFETCH(QString, box);
    QFETCH(QString, copied);
    QLocale::setDefault(QLocale(locale));
    m_pReading->setUnit(unit);
    m_pReading->setShowPixels(pixels);
    if (!qIsNaN(marker))
        m_pReading->toggleMarker(marker);
    QCOMPARE(m_pReading->boxText(distance), box);
    QCOMPARE(m_pReading->copiedText(distance), copied);
    // The marker set again at its place is cleared.
    if (!qIsNaN(marker)) {
        m_pReading->toggleMarker(marker);
        QVERIFY(!m_pReading->hasMarker());
        QVERIFY(!m_pReading->boxText(distance).startsWith(QtRulerReading::kRelativeMark));
    }
}

void TestRulerReading::boxInsideRuler_data()
{
    QTest::addColumn<double>("position");
    QTest::addColumn<bool>("pixels");
    QTest::addColumn<bool>("centred");
    QTest::newRow("starting edge") << 0.0 << false << false;
    QTest::newRow("starting edge, pixel count") << 0.0 << true << false;
    QTest::newRow("near the start") << 5.0 << false << false;
    QTest::newRow("middle") << 200.0 << false << true;
    QTest::newRow("middle, pixel count") << 200.0 << true << true;
    QTest::newRow("far end") << 399.0 << false << false;
    QTest::newRow("far end, pixel count") << 399.0 << true << false;
}

// Centred on the pointer where the ruler has room, whole inside it where
// not; centred across the ruler always.
void TestRulerReading::boxInsideRuler()
{
    QFETCH(double, position);
    QFETCH(bool, pixels);
    QFETCH(bool, centred);
    constexpr double kLength = 400.0;
    constexpr double kThickness = 96.0;
    m_pReading->setUnit(centimetres());
    m_pReading->setShowPixels(pixels);
    // The zero lies 15 px along the ruler, so position 5 reads a distance of -10 px.
    const QtValueBox box = m_pReading->box(position, position - 15.0, kThickness, kLength);
    const QRectF &rectBox = box.rect;
    QVERIFY(rectBox.left() >= 0.0);
    QVERIFY(rectBox.right() <= kLength);
    QCOMPARE(rectBox.center().y(), kThickness / 2);
    // Compared with the flag instead of simply required, so a box near an end must also have moved
    // off the pointer.
    QCOMPARE(qFuzzyCompare(rectBox.center().x(), position), centred);
    QVERIFY(QRectF(0, 0, kLength, kThickness).contains(box.rectInk));
}

void TestRulerReading::placement_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QPoint>("expected");
    const QRect rectWindow(100, 120, 400, 96);
    QTest::newRow("free move") << rectWindow << QPoint(-10, 10) << QPoint(90, 130);
    // 96 of the window's 400 px stay on the screen: 96 - 400 = -304. On the right the limit is
    // 1920 - 96 = 1824.
    QTest::newRow("left, an inch stays") << rectWindow << QPoint(-1000, 0) << QPoint(-304, 120);
    QTest::newRow("right, an inch stays") << rectWindow << QPoint(2000, 0) << QPoint(1824, 120);
    QTest::newRow("up, whole thickness stays") << rectWindow << QPoint(0, -1000) << QPoint(100, 0);
    QTest::newRow("down, whole thickness stays")
        << rectWindow << QPoint(0, 1000) << QPoint(100, 984);
    // At -390 only 10 px still show, past the -304 limit. The step outward is refused, but the
    // window isn't pulled back to the limit either.
    QTest::newRow("already further out: no further")
        << QRect(-390, 120, 400, 96) << QPoint(-10, 0) << QPoint(-390, 120);
    QTest::newRow("already further out: may come back")
        << QRect(-390, 120, 400, 96) << QPoint(10, 0) << QPoint(-380, 120);
}

// On a 1920x1080 screen at 96 dpi.
void TestRulerReading::placement()
{
    QFETCH(QRect, window);
    QFETCH(QPoint, delta);
    QFETCH(QPoint, expected);
    QCOMPARE(QtRulerPlacement::moved(window, delta, QRect(0, 0, 1920, 1080), QSize(96, 96)),
             expected);
}

QTEST_MAIN(TestRulerReading)
#include "tst_rulerreading.moc"
