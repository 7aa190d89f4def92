/*
 * Checks the text form of a stored ruler place, the choice of a screen and rectangle at start, and
 * the centring used when no place fits. The tests are table-driven: Qt Test runs each test slot
 * once per row of the matching _data slot, and the row's values come back through QFETCH. Places
 * are stored relative to their screen's top left corner, while the expected rectangles are in
 * desktop coordinates. The screens are plain values, so the expected numbers hold whatever display
 * the test runs on.
 */
#include "base/QtRulerPlace.h"
#include "base/QtStartPlace.h"

#include <QtTest>

// Where the ruler starts, from the places kept per screen and the screens
// there are now: pure rules, no window.
class TestStartPlace : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: X_data fills the table for X and isn't run as a test
    // itself. Renaming one without the other leaves the test without its rows.
    void placeText_data();
    void placeText();
    void chosenPlace_data();
    void chosenPlace();
    void centred_data();
    void centred();
};

namespace {

using Screen = QtStartPlace::Screen;
using Places = QMap<QString, QtRulerPlace>;

// One inch in pixels across and down. The expected rectangles take the ruler's thickness and its
// shortest length from it.
const QSize kInch(96, 96);
// With this inch a horizontal ruler can start no lower than 1080 - 144 = 936 on the laptop's
// screen, against 1080 - 96 = 984 with the other.
const QSize kInch144(144, 144);
const QString kLaptop = QStringLiteral("eDP-1_BOE_0x0a1c");
const QString kMonitor = QStringLiteral("HDMI-1_GSM_LG_ULTRAFINE_0x0006ab12");
// In neither list of screens below, so a place kept under this key must never be chosen.
const QString kOffice = QStringLiteral("DP-2_DEL_DELL_U2415_7MT0184");

// A laptop alone, and docked: its own screen then lies right of the
// monitor, which is the primary one.
const QVector<Screen> kUndocked = {{kLaptop, QRect(0, 0, 1920, 1080), kInch, true}};
// The order matters: the "screen" column of chosenPlace holds an index into this list, 0 for the
// monitor and 1 for the laptop.
const QVector<Screen> kDocked = {{kMonitor, QRect(0, 0, 2560, 1440), kInch, true},
                                 {kLaptop, QRect(2560, 360, 1920, 1080), kInch, false}};

// Goes through the parser that placeText tests, so a slip in a row's text gives an invalid place
// rather than an error here.
QtRulerPlace place(const char *pszText)
{
    return QtRulerPlace::fromText(QLatin1String(pszText));
}

} // namespace

// Both types are table columns, which QVariant can only carry once they are declared. The macro
// must stand outside the unnamed namespace, and the alias is needed because the comma in QMap's
// arguments would split the macro's argument.
Q_DECLARE_METATYPE(Places)
Q_DECLARE_METATYPE(QVector<Screen>)

void TestStartPlace::placeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("written");
    QTest::newRow("horizontal") << "120 300 640 horizontal" << true << "120 300 640 horizontal";
    QTest::newRow("vertical, left of and above the screen")
        << "-40 -5 700 vertical" << true << "-40 -5 700 vertical";
    QTest::newRow("edited: blanks and capitals")
        << "  7\t8  900 Vertical " << true << "7 8 900 vertical";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("a field missing") << "120 300 horizontal" << false << "";
    QTest::newRow("a field too many") << "120 300 640 horizontal 2" << false << "";
    QTest::newRow("no number") << "left 300 640 horizontal" << false << "";
    QTest::newRow("fraction") << "120.5 300 640 horizontal" << false << "";
    QTest::newRow("no length") << "120 300 0 horizontal" << false << "";
    QTest::newRow("negative length") << "120 300 -640 horizontal" << false << "";
    QTest::newRow("no orientation") << "120 300 640 diagonal" << false << "";
    // Still fits in an int, so it is a limit on the range that must refuse it; the next row is the
    // one that overflows.
    QTest::newRow("absurdly far") << "99999999 300 640 horizontal" << false << "";
    QTest::newRow("beyond int") << "120 300 99999999999 horizontal" << false << "";
}

void TestStartPlace::placeText()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, written);
    const QtRulerPlace parsed = QtRulerPlace::fromText(text);
    QCOMPARE(parsed.isValid(), valid);
    // An invalid place has no text to compare, so "written" stays unused in those rows.
    if (!valid)
        return;
    QCOMPARE(parsed.toText(), written);
    // Writing and reading again must give an equal place, or it would change from one start to the
    // next.
    QCOMPARE(QtRulerPlace::fromText(parsed.toText()), parsed);
}

void TestStartPlace::chosenPlace_data()
{
    QTest::addColumn<Places>("places");
    QTest::addColumn<QString>("lastScreen");
    QTest::addColumn<QVector<Screen>>("screens");
    // -1: none, the window starts centred.
    QTest::addColumn<int>("screen");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("orientation");

    const int nH = Qt::Horizontal;
    const int nV = Qt::Vertical;
    QTest::newRow("nothing kept") << Places() << QString() << kUndocked << -1 << QRect() << nH;
    QTest::newRow("where it was left")
        << Places{{kLaptop, place("120 300 640 horizontal")}} << kLaptop << kUndocked << 0
        << QRect(120, 300, 640, 96) << nH;
    QTest::newRow("vertical") << Places{{kLaptop, place("1700 80 900 vertical")}} << kLaptop
                              << kUndocked << 0 << QRect(1700, 80, 96, 900) << nV;
    // The laptop's screen lies elsewhere in the desktop: the place moves
    // along with it.
    QTest::newRow("docked: the laptop's screen moved")
        << Places{{kLaptop, place("120 300 640 horizontal")}} << kLaptop << kDocked << 1
        << QRect(2680, 660, 640, 96) << nH;
    // Both screens have a usable place, and the last one used wins over the primary. Its place is
    // offset by the screen's corner: 2560 + 120 = 2680 and 360 + 300 = 660.
    QTest::newRow("docked: the last screen before the primary one")
        << Places{{kMonitor, place("50 60 2000 vertical")},
                  {kLaptop, place("120 300 640 horizontal")}}
        << kLaptop << kDocked << 1 << QRect(2680, 660, 640, 96) << nH;
    QTest::newRow("undocked: the monitor's place is gone, the laptop's kept")
        << Places{{kMonitor, place("50 60 2000 vertical")},
                  {kLaptop, place("120 300 640 horizontal")}}
        << kMonitor << kUndocked << 0 << QRect(120, 300, 640, 96) << nH;
    QTest::newRow("undocked: only the monitor's place")
        << Places{{kMonitor, place("50 60 2000 vertical")}} << kMonitor << kUndocked << -1
        << QRect() << nH;
    // The 2000 pixels are cut to the monitor's height of 1440, which leaves only 0 as the top, so
    // 60 becomes 0; the 50 across stays.
    QTest::newRow("last screen gone: the primary's place first")
        << Places{{kOffice, place("1 2 300 horizontal")},
                  {kLaptop, place("120 300 640 horizontal")},
                  {kMonitor, place("50 60 2000 vertical")}}
        << kOffice << kDocked << 0 << QRect(50, 0, 96, 1440) << nV;
    QTest::newRow("last screen gone: another present screen's place")
        << Places{{kOffice, place("1 2 300 horizontal")},
                  {kLaptop, place("120 300 640 horizontal")}}
        << kOffice << kDocked << 1 << QRect(2680, 660, 640, 96) << nH;
    // A default-constructed place is invalid and counts as none, although its key is that of a
    // present screen.
    QTest::newRow("last screen unknown, its place unusable")
        << Places{{kLaptop, QtRulerPlace()}} << kLaptop << kUndocked << -1 << QRect() << nH;
    // Partly beyond the screen's right and bottom edges (the screen is
    // smaller now): pulled in by as much as needed.
    QTest::newRow("partly beyond: pulled in")
        << Places{{kLaptop, place("1500 1050 640 horizontal")}} << kLaptop << kUndocked << 0
        << QRect(1280, 984, 640, 96) << nH;
    QTest::newRow("wholly beyond, left and above: pulled in")
        << Places{{kLaptop, place("-3000 -200 640 horizontal")}} << kLaptop << kUndocked << 0
        << QRect(0, 0, 640, 96) << nH;
    // The limits are those of the screen within the desktop: 2560 + 1920 - 96 = 4384 across and
    // 360 + 1080 - 500 = 940 down.
    QTest::newRow("wholly beyond on the docked laptop's screen")
        << Places{{kLaptop, place("5000 5000 500 vertical")}} << kLaptop << kDocked << 1
        << QRect(4384, 940, 96, 500) << nV;
    // Shortened first, then moved: at the full 1920 pixels the ruler only fits from 0, so 300 is
    // dropped while 40 stays.
    QTest::newRow("longer than the screen: shortened")
        << Places{{kLaptop, place("300 40 2560 horizontal")}} << kLaptop << kUndocked << 0
        << QRect(0, 40, 1920, 96) << nH;
    QTest::newRow("vertical, longer than the screen")
        << Places{{kLaptop, place("300 40 1440 vertical")}} << kLaptop << kUndocked << 0
        << QRect(300, 0, 96, 1080) << nV;
    QTest::newRow("shorter than an inch: an inch")
        << Places{{kLaptop, place("300 40 5 horizontal")}} << kLaptop << kUndocked << 0
        << QRect(300, 40, 96, 96) << nH;
    // On a screen at 144 dpi the ruler is an inch thick there.
    QTest::newRow("thickness of the screen's inch")
        << Places{{kLaptop, place("100 1000 640 horizontal")}} << kLaptop
        << QVector<Screen>{{kLaptop, QRect(0, 0, 1920, 1080), kInch144, true}} << 0
        << QRect(100, 936, 640, 144) << nH;
}

void TestStartPlace::chosenPlace()
{
    QFETCH(Places, places);
    QFETCH(QString, lastScreen);
    QFETCH(QVector<Screen>, screens);
    QFETCH(int, screen);
    QFETCH(QRect, rect);
    QFETCH(int, orientation);
    const QtStartPlace start = QtStartPlace::choose(places, lastScreen, screens);
    QCOMPARE(start.isValid(), screen >= 0);
    // Has to come before the checks below: -1 is no index for screens.at().
    if (screen < 0)
        return;
    QCOMPARE(start.screen(), screen);
    QCOMPARE(start.rect(), rect);
    QCOMPARE(int(start.orientation()), orientation);
    // Never off its screen.
    QVERIFY(screens.at(screen).rect.contains(start.rect()));
}

void TestStartPlace::centred_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("whole screen") << QSize(960, 96) << QRect(0, 0, 1920, 1080) << QPoint(480, 492);
    // The area's own corner counts: 1920 + (1280 - 96) / 2 = 2512 and 24 + (1000 - 540) / 2 = 254.
    QTest::newRow("below a panel, on a second screen")
        << QSize(96, 540) << QRect(1920, 24, 1280, 1000) << QPoint(2512, 254);
    // Plain centring would give 100 + (1920 - 2000) / 2 = 60, left of the area; the start is held
    // at the area's edge, 100, so that the surplus runs out at the far end.
    QTest::newRow("larger than the area")
        << QSize(2000, 96) << QRect(100, 0, 1920, 1080) << QPoint(100, 492);
}

void TestStartPlace::centred()
{
    QFETCH(QSize, size);
    QFETCH(QRect, area);
    QFETCH(QPoint, topLeft);
    QCOMPARE(QtStartPlace::centred(size, area), topLeft);
}

// Runs with a QCoreApplication, so no display is needed; a test here that used a window or QScreen
// would need another main.
QTEST_GUILESS_MAIN(TestStartPlace)

#include "tst_startplace.moc"
