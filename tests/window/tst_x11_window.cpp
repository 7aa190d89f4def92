#include "support/X11Session.h"

#include <QKeySequence>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QtTest>

namespace {

constexpr int kDragSteps = 6;
constexpr int kSlowMs = 10000;

void mouseMove(const QPoint &pt)
{
    X11Session::mouseMove(pt);
}

void mouseButton(const char *pszAction, int nButton)
{
    X11Session::xdotool({QLatin1String(pszAction), QString::number(nButton)});
}

void keys(const QStringList &names)
{
    X11Session::keys(names);
}

// The program's visible windows other than its main window (menu, tray icon).
QStringList otherWindows(const X11Session &session)
{
    QStringList windows = session.visibleWindows();
    windows.removeAll(session.windowId());
    return windows;
}

QString windowState(const QString &windowId)
{
    return X11Session::run(QStringLiteral("xprop"),
                           {QStringLiteral("-id"), windowId, QStringLiteral("_NET_WM_STATE")});
}

bool hasYellow(const QImage &image, const QRect &rect)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() > 200 && c.blue() < 160)
                return true;
        }
    }
    return false;
}

// Opens the context menu with a right click at pt and returns its window.
QString openMenu(const X11Session &session, const QPoint &pt)
{
    mouseMove(pt);
    X11Session::xdotool({QStringLiteral("click"), QStringLiteral("3")});
    QString menu;
    (void)QTest::qWaitFor(
        [&]() {
            menu = otherWindows(session).value(0);
            return !menu.isEmpty();
        },
        kSlowMs);
    return menu;
}

void activate(const X11Session &session)
{
    X11Session::xdotool(
        {QStringLiteral("windowactivate"), QStringLiteral("--sync"), session.windowId()});
}

} // namespace

// The window's commands, used for real: a private X server with a window
// manager and a notification area, the built program, the pointer and the
// keyboard.
class TestX11Window : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void rightClickOpensMenuAtPointer();
    void dragRightGripLengthens();
    void gripAgainstScreenEdgeKeepsZero_data();
    void gripAgainstScreenEdgeKeepsZero();
    void closeShortcutEndsProgram();
    void toggleOrientationWithKeyboard();
    void minimizeToTrayAndBack();
    void stayOnTop_data();
    void stayOnTop();
    void arrowKeysPlaceWindow();
    void markerAndCopiedReading_data();
    void markerAndCopiedReading();
};

void TestX11Window::cleanup()
{
    // A failed check must not leave a button held for the next test.
    mouseButton("mouseup", 1);
}

void TestX11Window::rightClickOpensMenuAtPointer()
{
    X11Session session;
    QVERIFY(session.start());
    const QRect geometry = session.geometry();
    const QPoint ptClick = geometry.topLeft() + QPoint(geometry.width() / 3, geometry.height() / 2);

    const QString menu = openMenu(session, ptClick);
    QVERIFY(!menu.isEmpty());
    QCOMPARE(session.windowGeometry(menu).topLeft(), ptClick);
    keys({QStringLiteral("Escape")});
    QTRY_VERIFY_WITH_TIMEOUT(otherWindows(session).isEmpty(), kSlowMs);
    QCOMPARE(session.geometry(), geometry);
    QCOMPARE(session.terminate(), 0);
}

void TestX11Window::dragRightGripLengthens()
{
    X11Session session;
    QVERIFY(session.start());
    const QRect before = session.geometry();
    // The grip is the window's right-most strip, a few pixels wide.
    const QPoint ptGrip(before.right() - 2, before.center().y());
    const int nTravel = 120;

    mouseMove(ptGrip);
    mouseButton("mousedown", 1);
    for (int nStep = 1; nStep <= kDragSteps; ++nStep)
        mouseMove(ptGrip + QPoint(nTravel * nStep / kDragSteps, 7 * nStep));
    mouseButton("mouseup", 1);
    QTRY_COMPARE_WITH_TIMEOUT(session.geometry().width(), before.width() + nTravel, kSlowMs);

    const QRect after = session.geometry();
    QCOMPARE(after.topLeft(), before.topLeft());
    QCOMPARE(after.height(), before.height());
    QCOMPARE(session.terminate(), 0);
}

void TestX11Window::gripAgainstScreenEdgeKeepsZero_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::newRow("right grip") << false;
    QTest::newRow("bottom grip") << true;
}

// The window manager pushes a window that grows past the screen's edge back
// onto the screen, which would move the ruler's zero: the grip stops the
// window at the edge, and the window stays where it was.
void TestX11Window::gripAgainstScreenEdgeKeepsZero()
{
    QFETCH(bool, vertical);
    X11Session session;
    QVERIFY(session.start());
    if (vertical) {
        activate(session);
        keys({QStringLiteral("ctrl+o")});
        QTRY_VERIFY_WITH_TIMEOUT(session.geometry().height() > session.geometry().width(), kSlowMs);
    }
    const QRect before = session.geometry();
    const QPoint ptAxis = vertical ? QPoint(0, 1) : QPoint(1, 0);
    const auto along = [&](const QPoint &pt) { return QPoint::dotProduct(pt, ptAxis); };
    // Inside the grip, a few pixels from the window's far end.
    const QPoint ptGrip = vertical ? QPoint(before.center().x(), before.bottom() - 2)
                                   : QPoint(before.right() - 2, before.center().y());
    const QPoint ptScreenEnd = QGuiApplication::primaryScreen()->geometry().bottomRight();

    mouseMove(ptGrip);
    mouseButton("mousedown", 1);
    for (int nStep = 1; nStep <= kDragSteps; ++nStep)
        mouseMove(ptGrip + ptAxis * (along(ptScreenEnd - ptGrip) * nStep / kDragSteps));
    // The pointer stays at the screen's last pixel when pushed further.
    X11Session::xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--sync"),
                         QString::number(ptAxis.x() * 50), QString::number(ptAxis.y() * 50)});
    mouseButton("mouseup", 1);
    QTRY_COMPARE_WITH_TIMEOUT(along(session.geometry().bottomRight()), along(ptScreenEnd), kSlowMs);
    QCOMPARE(session.geometry().topLeft(), before.topLeft());
    QCOMPARE(session.terminate(), 0);
}

void TestX11Window::closeShortcutEndsProgram()
{
    // The toolkit's first Close binding on X11.
    QCOMPARE(QKeySequence::keyBindings(QKeySequence::Close).value(0),
             QKeySequence(Qt::CTRL | Qt::Key_W));

    X11Session session;
    QVERIFY(!QFile::exists(session.iniFile()));
    QVERIFY(session.start());
    X11Session::xdotool(
        {QStringLiteral("windowactivate"), QStringLiteral("--sync"), session.windowId()});
    keys({QStringLiteral("ctrl+w")});
    QCOMPARE(session.waitForExit(kSlowMs), 0);

    QSettings settings(session.iniFile(), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("m_eMetric")).toInt(), 1);
    QCOMPARE(settings.value(QStringLiteral("m_bStayOnTop")).toBool(), false);
}

void TestX11Window::toggleOrientationWithKeyboard()
{
    X11Session session;
    QVERIFY(session.start());
    const QRect horizontal = session.geometry();
    const int nInch = horizontal.height();
    X11Session::xdotool(
        {QStringLiteral("windowactivate"), QStringLiteral("--sync"), session.windowId()});

    // A vertical ruler one inch wide and as long as the horizontal one (960
    // pixels fit the 1080-pixel screen's height), with the grip at its
    // bottom end: moved up along its length so that it lies on the screen.
    keys({QStringLiteral("ctrl+o")});
    QTRY_COMPARE_WITH_TIMEOUT(session.geometry().size(), QSize(nInch, horizontal.width()), kSlowMs);
    QTRY_VERIFY_WITH_TIMEOUT(QRect(0, 0, 1920, 1080).contains(session.geometry()), kSlowMs);
    const QRect vertical = session.geometry();
    QCOMPARE(vertical.left(), horizontal.left());
    const QImage image = X11Session::screenshot(vertical);
    const int nGrip = nInch * 20 / 254;
    QVERIFY(hasYellow(image, QRect(0, 0, nInch, vertical.height() - nGrip)));
    QVERIFY(!hasYellow(image, QRect(0, vertical.height() - nGrip / 2, nInch, 1)));

    keys({QStringLiteral("ctrl+o")});
    QTRY_COMPARE_WITH_TIMEOUT(session.geometry().size(), QSize(960, nInch), kSlowMs);
    QCOMPARE(session.terminate(), 0);
}

void TestX11Window::minimizeToTrayAndBack()
{
    X11Session session;
    QVERIFY(session.start());
    const QRect geometry = session.geometry();

    // "Minimize to tray" is the menu's first entry.
    const QString menu =
        openMenu(session, geometry.topLeft() + QPoint(geometry.width() / 3, geometry.height() / 2));
    QVERIFY(!menu.isEmpty());
    keys({QStringLiteral("Down"), QStringLiteral("Return")});
    QTRY_VERIFY_WITH_TIMEOUT(!X11Session::isViewable(session.windowId()), kSlowMs);

    QString icon;
    QTRY_VERIFY_WITH_TIMEOUT(!(icon = otherWindows(session).value(0)).isEmpty(), kSlowMs);
    const QRect iconRect = session.windowGeometry(icon);
    QVERIFY2(iconRect.width() > 0 && iconRect.width() <= 64, qPrintable(icon));
    QTRY_VERIFY_WITH_TIMEOUT(hasYellow(X11Session::screenshot(), iconRect), kSlowMs);

    mouseMove(iconRect.center());
    X11Session::xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                         QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
    QTRY_VERIFY_WITH_TIMEOUT(X11Session::isViewable(session.windowId()), kSlowMs);
    QTRY_VERIFY_WITH_TIMEOUT(!X11Session::isViewable(icon), kSlowMs);
    QTRY_COMPARE_WITH_TIMEOUT(session.geometry(), geometry, kSlowMs);
    QCOMPARE(session.terminate(), 0);
}

void TestX11Window::stayOnTop_data()
{
    QTest::addColumn<bool>("stayOnTop");
    QTest::newRow("stays on top") << true;
    QTest::newRow("ordinary") << false;
}

void TestX11Window::stayOnTop()
{
    QFETCH(bool, stayOnTop);
    X11Session session;
    QVERIFY(session.writeSettings(stayOnTop ? "[General]\nm_bStayOnTop=true\n"
                                            : "[General]\nm_bStayOnTop=false\n"));
    QVERIFY(session.start());
    QTRY_COMPARE_WITH_TIMEOUT(
        windowState(session.windowId()).contains(QStringLiteral("_NET_WM_STATE_ABOVE")), stayOnTop,
        kSlowMs);

    // Another program's window, mapped later right over the ruler.
    const QRect ruler = session.geometry();
    QProcess other;
    other.start(QStringLiteral("xlogo"),
                {QStringLiteral("-geometry"), QStringLiteral("%1x%2+%3+%4")
                                                  .arg(ruler.width() / 2)
                                                  .arg(ruler.height() * 2)
                                                  .arg(ruler.x() + ruler.width() / 4)
                                                  .arg(ruler.y())});
    QVERIFY(other.waitForStarted());
    QString otherId;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(otherId = X11Session::run(QStringLiteral("xdotool"),
                                    {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                     QStringLiteral("--class"), QStringLiteral("XLogo")})
                        .section(QLatin1Char('\n'), 0, 0))
             .isEmpty(),
        kSlowMs);
    QVERIFY(!otherId.isEmpty());

    QStringList stacking;
    QTRY_VERIFY_WITH_TIMEOUT((stacking = X11Session::stackingOrder()).contains(otherId), kSlowMs);
    const int nRuler = stacking.indexOf(session.windowId());
    QVERIFY2(nRuler >= 0, qPrintable(stacking.join(QLatin1Char(' '))));
    QCOMPARE(nRuler > stacking.indexOf(otherId), stayOnTop);

    other.kill();
    other.waitForFinished();
    QCOMPARE(session.terminate(), 0);
}

// Arrow keys move the window by a pixel, by ten with Shift; with Ctrl they
// change its length. The window system reports the new geometry.
void TestX11Window::arrowKeysPlaceWindow()
{
    X11Session session;
    QVERIFY(session.start());
    activate(session);
    const QRect before = session.geometry();

    keys({QStringLiteral("Right"), QStringLiteral("Right"), QStringLiteral("shift+Down")});
    QTRY_COMPARE_WITH_TIMEOUT(session.geometry().topLeft(), before.topLeft() + QPoint(2, 10),
                              kSlowMs);
    keys({QStringLiteral("shift+Left"), QStringLiteral("Up")});
    QTRY_COMPARE_WITH_TIMEOUT(session.geometry().topLeft(), before.topLeft() + QPoint(-8, 9),
                              kSlowMs);
    QCOMPARE(session.geometry().size(), before.size());

    keys({QStringLiteral("ctrl+shift+Left"), QStringLiteral("ctrl+Right"),
          QStringLiteral("ctrl+Right")});
    QTRY_COMPARE_WITH_TIMEOUT(session.geometry().size(), before.size() - QSize(8, 0), kSlowMs);
    QCOMPARE(session.geometry().topLeft(), before.topLeft() + QPoint(-8, 9));
    QCOMPARE(session.terminate(), 0);
}

void TestX11Window::markerAndCopiedReading_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("fromMarker");
    QTest::addColumn<QString>("fromMenu");
    // Marked as taken from the marker.
    QTest::newRow("English") << QByteArray("en_US.UTF-8") << "\u0394 3.8 cm"
                             << "\u0394 -1.3 cm";
    QTest::newRow("German") << QByteArray("de_DE.UTF-8") << "\u0394 3,8 cm"
                            << "\u0394 -1,3 cm";
}

// M sets a marker under the pointer; after the pointer has moved on, Ctrl+C
// gives another program the distance from the marker, in the user's
// notation and marked as relative. The menu's entry "Copy reading" does the same.
void TestX11Window::markerAndCopiedReading()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, fromMarker);
    QFETCH(QString, fromMenu);
    const QByteArray previous = qgetenv("LC_ALL");
    qputenv("LC_ALL", locale);
    X11Session session;
    const bool bStarted = session.start();
    qputenv("LC_ALL", previous);
    QVERIFY(bStarted);
    activate(session);
    const QRect geometry = session.geometry();
    const int nInch = geometry.height(); // one logical inch thick
    const QPoint ptMarker = geometry.topLeft() + QPoint(100, nInch / 2);

    mouseMove(ptMarker);
    keys({QStringLiteral("m")});
    mouseMove(ptMarker + QPoint(nInch * 3 / 2, 0)); // 1.5 inches on: 3.81 cm
    keys({QStringLiteral("ctrl+c")});
    QTRY_COMPARE_WITH_TIMEOUT(X11Session::clipboardText(), fromMarker, kSlowMs);

    // Half an inch before the marker: -1.27 cm.
    const QString menu = openMenu(session, ptMarker - QPoint(nInch / 2, 0));
    QVERIFY(!menu.isEmpty());
    // "Copy reading" is the fourth entry, after "Minimize to tray", "New
    // ruler" and "Toggle orientation".
    keys({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"),
          QStringLiteral("Down"), QStringLiteral("Return")});
    QTRY_VERIFY_WITH_TIMEOUT(otherWindows(session).isEmpty(), kSlowMs);
    QTRY_COMPARE_WITH_TIMEOUT(X11Session::clipboardText(), fromMenu, kSlowMs);
    QCOMPARE(session.geometry(), geometry);
    QCOMPARE(session.terminate(), 0);
}

QTEST_MAIN(TestX11Window)
#include "tst_x11_window.moc"
