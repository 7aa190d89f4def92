#include "support/TestSupport.h"
#include "support/X11Session.h"

#include "platform/QtMonitorIdentity.h"
#include "platform/QtScreenMetrics.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QtTest>

// The ruler comes back where it was left: the built program under a window
// manager, moved with the pointer, lengthened with its grip (and turned),
// closed with its key and started again.
class TestX11Place : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void comesBackWhereLeft_data();
    void comesBackWhereLeft();
    void unmovedRunLeavesFileAsItWas();
    void neverStartsOffScreen_data();
    void neverStartsOffScreen();
};

namespace {

constexpr int kDragSteps = 6;
constexpr int kSlowMs = 10000;
// Where a vertical ruler is moved to: clear of the screen's top edge.
constexpr int kNearTop = 40;
// Xvfb's screen, and the ruler's default size on it at 96 dpi.
const QRect kScreen(0, 0, 1920, 1080);
const QSize kDefaultSize(960, 96);

void mouseButton(const char *pszAction)
{
    X11Session::xdotool({QLatin1String(pszAction), QStringLiteral("1")});
}

// Presses the left button at ptFrom, moves in steps to ptTo and releases.
void drag(const QPoint &ptFrom, const QPoint &ptTo)
{
    X11Session::mouseMove(ptFrom);
    mouseButton("mousedown");
    for (int nStep = 1; nStep <= kDragSteps; ++nStep)
        X11Session::mouseMove(ptFrom + (ptTo - ptFrom) * nStep / kDragSteps);
    mouseButton("mouseup");
}

void activate(const X11Session &session)
{
    X11Session::xdotool(
        {QStringLiteral("windowactivate"), QStringLiteral("--sync"), session.windowId()});
}

// Closes the ruler as its user does, with the toolkit's Close key on X11.
int closeWithKey(X11Session &session)
{
    activate(session);
    X11Session::keys({QStringLiteral("ctrl+w")});
    return session.waitForExit(kSlowMs);
}

// The name the program keeps the screen's place under.
QString screenKey()
{
    const QScreen *pScreen = QGuiApplication::primaryScreen();
    const QtMonitorIdentity monitor = QtMonitorIdentity::of(pScreen);
    return QtScreenMetrics::monitorKey(pScreen->name(), monitor.manufacturer(), monitor.model(),
                                       monitor.serialNumber());
}

// A few pixels inside the grip at the ruler's far end.
QPoint gripPoint(const QRect &rect, bool bVertical)
{
    return bVertical ? QPoint(rect.center().x(), rect.bottom() - 2)
                     : QPoint(rect.right() - 2, rect.center().y());
}

QSize along(bool bVertical, int nPixels)
{
    return bVertical ? QSize(0, nPixels) : QSize(nPixels, 0);
}

} // namespace

void TestX11Place::cleanup()
{
    // A failed check must not leave a button held for the next test.
    mouseButton("mouseup");
}

void TestX11Place::comesBackWhereLeft_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::newRow("horizontal") << false;
    QTest::newRow("vertical") << true;
}

// Moved, lengthened (and turned), closed: the next start finds it there,
// and its grip at the far end works.
void TestX11Place::comesBackWhereLeft()
{
    QFETCH(bool, vertical);
    X11Session session;
    QVERIFY(session.isValid());
    QVERIFY(session.start());
    // Nothing kept yet: centred, as always.
    QTRY_COMPARE_WITH_TIMEOUT(session.geometry(), QRect(QPoint(480, 492), kDefaultSize), kSlowMs);
    if (vertical) {
        activate(session);
        X11Session::keys({QStringLiteral("ctrl+o")});
        QTRY_VERIFY_WITH_TIMEOUT(session.geometry().height() > session.geometry().width(), kSlowMs);
    }
    const QRect rectStart = session.geometry();

    // Moved with the pointer, by the ruler's middle; a vertical ruler keeps
    // the horizontal one's length, so it goes near the screen's top.
    const QPoint ptTravel(-317, vertical ? kNearTop - rectStart.y() : 243);
    drag(rectStart.center(), rectStart.center() + ptTravel);
    QTRY_COMPARE_WITH_TIMEOUT(session.geometry().topLeft(), rectStart.topLeft() + ptTravel,
                              kSlowMs);
    // Lengthened with the grip (a vertical ruler that nearly fills the
    // screen's height is shortened instead).
    const int nLonger = vertical ? -187 : 187;
    const QPoint ptGrip = gripPoint(session.geometry(), vertical);
    drag(ptGrip,
         ptGrip + QPoint(along(vertical, nLonger).width(), along(vertical, nLonger).height()));
    const QRect rectLeft(rectStart.topLeft() + ptTravel,
                         rectStart.size() + along(vertical, nLonger));
    QTRY_COMPARE_WITH_TIMEOUT(session.geometry(), rectLeft, kSlowMs);
    QCOMPARE(closeWithKey(session), 0);

    QSettings settings(session.iniFile(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Placement"));
    QCOMPARE(settings.value(QStringLiteral("LastScreen")).toString(), screenKey());
    QCOMPARE(settings.value(screenKey()).toString(),
             QStringLiteral("%1 %2 %3 %4")
                 .arg(rectLeft.x())
                 .arg(rectLeft.y())
                 .arg(vertical ? rectLeft.height() : rectLeft.width())
                 .arg(vertical ? QStringLiteral("vertical") : QStringLiteral("horizontal")));

    // The next start: there, as long, turned as it was; the grip at its far
    // end shortens it.
    QVERIFY(session.start());
    QTRY_COMPARE_WITH_TIMEOUT(session.geometry(), rectLeft, kSlowMs);
    const QPoint ptFarEnd = gripPoint(rectLeft, vertical);
    const QSize sizeShorter = along(vertical, 100);
    drag(ptFarEnd, ptFarEnd - QPoint(sizeShorter.width(), sizeShorter.height()));
    QTRY_COMPARE_WITH_TIMEOUT(session.geometry(),
                              QRect(rectLeft.topLeft(), rectLeft.size() - sizeShorter), kSlowMs);
    QCOMPARE(closeWithKey(session), 0);
}

// A user who never moves the ruler finds the settings file as it was, byte
// for byte, also with a place kept.
void TestX11Place::unmovedRunLeavesFileAsItWas()
{
    X11Session session;
    QVERIFY(session.isValid());
    QVERIFY(session.start());
    QCOMPARE(closeWithKey(session), 0);
    const QByteArray first = TestSupport::readTextFile(session.iniFile()).toUtf8();
    QVERIFY(first.contains("m_rOpacity"));
    QVERIFY(!first.contains("Placement"));
    QVERIFY(session.start());
    QCOMPARE(closeWithKey(session), 0);
    QCOMPARE(TestSupport::readTextFile(session.iniFile()).toUtf8(), first);

    const QByteArray kept = first + "[Placement]\n" + screenKey().toLatin1() +
                            "=100 200 700 vertical\nLastScreen=" + screenKey().toLatin1() + '\n';
    QVERIFY(session.writeSettings(kept));
    QVERIFY(session.start());
    QTRY_COMPARE_WITH_TIMEOUT(session.geometry(), QRect(100, 200, 96, 700), kSlowMs);
    QCOMPARE(closeWithKey(session), 0);
    QCOMPARE(TestSupport::readTextFile(session.iniFile()).toUtf8(), kept);
}

void TestX11Place::neverStartsOffScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QRect>("expected");
    // A monitor that is not there (unplugged, or a laptop undocked): the
    // ruler starts centred, as without a place.
    QTest::newRow("off every screen")
        << "HDMI-2_GSM_LG_0x0006ab12"
        << "100 200 700 vertical" << QRect(QPoint(480, 492), kDefaultSize);
    // This screen, but beyond its edges (it was larger once): pulled in,
    // and no longer than the screen.
    QTest::newRow("wholly beyond this screen")
        << QString() << "3000 -900 700 horizontal" << QRect(1220, 0, 700, 96);
    QTest::newRow("partly beyond, longer than this screen")
        << QString() << "-50 300 2400 vertical" << QRect(0, 0, 96, 1080);
}

void TestX11Place::neverStartsOffScreen()
{
    QFETCH(QString, screen);
    QFETCH(QString, place);
    QFETCH(QRect, expected);
    if (screen.isEmpty())
        screen = screenKey();
    X11Session session;
    QVERIFY(session.isValid());
    QVERIFY(session.writeSettings("[Placement]\n" + screen.toLatin1() + '=' + place.toLatin1() +
                                  "\nLastScreen=" + screen.toLatin1() + '\n'));
    QVERIFY(session.start());
    QTRY_COMPARE_WITH_TIMEOUT(session.geometry(), expected, kSlowMs);
    QVERIFY(kScreen.contains(session.geometry()));
    QCOMPARE(session.terminate(), 0);
}

QTEST_MAIN(TestX11Place)
#include "tst_x11_place.moc"
