#include "support/X11Session.h"

#include <QSettings>
#include <QtTest>

// Several rulers of the built program, used for real under a window manager
// and a notification area: "New ruler" (Ctrl+N), each ruler moved, read and
// closed on its own, the settings shared, one tray icon, and every ruler
// open at the end back at the next start.
class TestX11Rulers : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void rulersKeepTheirOwnPlaceAndReading();
    void colourChangeRepaintsBoth();
    void closingOneKeepsTheOtherAndSavesOnce();
    void allComeBackAndShareOneTrayIcon();
};

namespace {

constexpr int kDragSteps = 6;
constexpr int kSlowMs = 10000;
// The rulers' thickness at 96 dpi: one logical inch.
constexpr int kThickness = 96;
// Where the second ruler is dragged: clear of the first, which starts
// centred on the screen.
const QPoint kSecondPlace(100, 60);
// A vertical ruler crossing the first at its start, 96 dpi, 1920x1080.
const QSize kSecondSize(kThickness, 540);

void mouseButton(const char *pszAction, int nButton = 1)
{
    X11Session::xdotool({QLatin1String(pszAction), QString::number(nButton)});
}

void drag(const QPoint &ptFrom, const QPoint &ptTo)
{
    X11Session::mouseMove(ptFrom);
    mouseButton("mousedown");
    for (int nStep = 1; nStep <= kDragSteps; ++nStep)
        X11Session::mouseMove(ptFrom + (ptTo - ptFrom) * nStep / kDragSteps);
    mouseButton("mouseup");
}

void activate(const QString &strWindow)
{
    X11Session::xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), strWindow});
}

// The program's visible ruler windows (one inch thick), not its menus,
// dialogs or tray icon.
QStringList rulerWindows(const X11Session &session)
{
    QStringList listRulers;
    const QStringList listWindows = session.visibleWindows();
    for (const QString &strWindow : listWindows) {
        const QRect rect = X11Session::windowGeometry(strWindow);
        if (rect.width() == kThickness || rect.height() == kThickness)
            listRulers << strWindow;
    }
    return listRulers;
}

// Ctrl+N on the first ruler; returns the new ruler's window once it shows.
QString openNewRuler(X11Session &session)
{
    activate(session.windowId());
    X11Session::keys({QStringLiteral("ctrl+n")});
    QStringList listRulers;
    if (!QTest::qWaitFor([&] { return (listRulers = rulerWindows(session)).size() == 2; }, kSlowMs))
        return QString();
    listRulers.removeAll(session.windowId());
    return listRulers.value(0);
}

// Opens a second ruler and drags it by its middle to kSecondPlace.
QString openAndPlaceSecond(X11Session &session)
{
    const QString strSecond = openNewRuler(session);
    if (strSecond.isEmpty())
        return QString();
    const QRect rect = X11Session::windowGeometry(strSecond);
    drag(rect.center(), rect.center() + kSecondPlace - rect.topLeft());
    const bool bPlaced = QTest::qWaitFor(
        [&] { return X11Session::windowGeometry(strSecond).topLeft() == kSecondPlace; }, kSlowMs);
    return bPlaced ? strSecond : QString();
}

bool isCyan(const QColor &c)
{
    return c.red() < 80 && c.green() > 200 && c.blue() > 200;
}

bool isYellow(const QColor &c)
{
    return c.red() > 200 && c.green() > 200 && c.blue() < 160;
}

// Whether most of the ruler's first 60 pixels from its zero (its
// background, between ticks and figures) are of a colour.
bool zeroEndIs(const QRect &rect, bool (*pfnColour)(const QColor &))
{
    constexpr int kAlong = 60;
    const bool bVertical = rect.height() > rect.width();
    const QImage image = X11Session::screenshot(QRect(
        rect.topLeft(), bVertical ? QSize(rect.width(), kAlong) : QSize(kAlong, rect.height())));
    int nMatching = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            nMatching += pfnColour(image.pixelColor(x, y)) ? 1 : 0;
    }
    return nMatching * 2 > image.width() * image.height();
}

// The newest of the program's windows once there are nWindows (a dialog
// that has just opened), active for the keys.
QString waitForWindows(const X11Session &session, int nWindows)
{
    if (!QTest::qWaitFor([&] { return session.visibleWindows().size() == nWindows; }, kSlowMs))
        return QString();
    const QString strWindow = session.visibleWindows().last();
    activate(strWindow);
    return strWindow;
}

// Opens the context menu with a right click inside rect and chooses its
// n-th entry with the keyboard.
bool chooseMenuEntry(const X11Session &session, const QRect &rect, int nEntry)
{
    const int nWindows = session.visibleWindows().size();
    X11Session::mouseMove(rect.topLeft() + QPoint(rect.width() / 3, rect.height() / 2));
    X11Session::xdotool({QStringLiteral("click"), QStringLiteral("3")});
    if (!QTest::qWaitFor([&] { return session.visibleWindows().size() > nWindows; }, kSlowMs))
        return false;
    QStringList listKeys;
    for (int i = 0; i < nEntry; ++i)
        listKeys << QStringLiteral("Down");
    X11Session::keys(listKeys << QStringLiteral("Return"));
    return true;
}

QString placeText(const QRect &rect, bool bVertical)
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(bVertical ? rect.height() : rect.width())
        .arg(bVertical ? QStringLiteral("vertical") : QStringLiteral("horizontal"));
}

} // namespace

void TestX11Rulers::cleanup()
{
    // A failed check must not leave a button held for the next test.
    mouseButton("mouseup");
}

// The new ruler crosses the first at its zero corner; dragging it leaves
// the first where it is; a marker, snapping and a gap measured in it leave
// the first's picture (its indicator and value box) as it was.
void TestX11Rulers::rulersKeepTheirOwnPlaceAndReading()
{
    X11Session session;
    QVERIFY(session.start());
    const QRect rectFirst = session.geometry();
    const QString strSecond = openNewRuler(session);
    QVERIFY(!strSecond.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(X11Session::windowGeometry(strSecond),
                              QRect(rectFirst.topLeft(), kSecondSize), kSlowMs);

    const QRect rectSecond = X11Session::windowGeometry(strSecond);
    drag(rectSecond.center(), rectSecond.center() + kSecondPlace - rectSecond.topLeft());
    QTRY_COMPARE_WITH_TIMEOUT(X11Session::windowGeometry(strSecond).topLeft(), kSecondPlace,
                              kSlowMs);
    QCOMPARE(session.geometry(), rectFirst);

    // The first reads where the pointer last was in it.
    X11Session::mouseMove(rectFirst.topLeft() + QPoint(300, rectFirst.height() / 2));
    const QRect rectMoved(kSecondPlace, kSecondSize);
    X11Session::mouseMove(rectMoved.center());
    QImage imageFirst;
    QTRY_VERIFY_WITH_TIMEOUT((imageFirst = X11Session::screenshot(rectFirst)) ==
                                 X11Session::screenshot(rectFirst),
                             kSlowMs);
    const QImage imageSecond = X11Session::screenshot(rectMoved);

    activate(strSecond);
    X11Session::keys({QStringLiteral("m"), QStringLiteral("s"), QStringLiteral("g")});
    // The marker (and the gap's notice) show in the second ...
    QTRY_VERIFY_WITH_TIMEOUT(X11Session::screenshot(rectMoved) != imageSecond, kSlowMs);
    // ... and nothing of them in the first.
    QCOMPARE(X11Session::screenshot(rectFirst), imageFirst);
    QCOMPARE(session.geometry(), rectFirst);
    QCOMPARE(session.terminate(), 0);
}

// A colour chosen in the settings dialog of one ruler shows in both.
void TestX11Rulers::colourChangeRepaintsBoth()
{
    X11Session session;
    QVERIFY(session.start());
    const QRect rectFirst = session.geometry();
    const QString strSecond = openAndPlaceSecond(session);
    QVERIFY(!strSecond.isEmpty());
    const QRect rectSecond = X11Session::windowGeometry(strSecond);
    QVERIFY(zeroEndIs(rectFirst, isYellow));
    QVERIFY(zeroEndIs(rectSecond, isYellow));

    // "Settings..." is the fifth entry; Background1's button has the focus
    // and opens the colour dialog, whose HTML field takes the colour.
    QVERIFY(chooseMenuEntry(session, rectFirst, 5));
    QVERIFY(!waitForWindows(session, 3).isEmpty());
    X11Session::keys({QStringLiteral("space")});
    QVERIFY(!waitForWindows(session, 4).isEmpty());
    X11Session::keys({QStringLiteral("alt+h"), QStringLiteral("ctrl+a")});
    X11Session::xdotool({QStringLiteral("type"), QStringLiteral("#00ffff")});
    X11Session::keys({QStringLiteral("Return")});
    QVERIFY(!waitForWindows(session, 3).isEmpty());
    X11Session::keys({QStringLiteral("Escape")});
    QTRY_COMPARE_WITH_TIMEOUT(session.visibleWindows().size(), 2, kSlowMs);

    QTRY_VERIFY_WITH_TIMEOUT(zeroEndIs(rectFirst, isCyan), kSlowMs);
    QTRY_VERIFY_WITH_TIMEOUT(zeroEndIs(rectSecond, isCyan), kSlowMs);
    QCOMPARE(session.terminate(), 0);
}

// Closing the first ruler keeps the second, and writes nothing yet;
// closing the second, the last, ends the program and saves once: the
// ruler left open under the keys of the one ruler, no further rulers.
void TestX11Rulers::closingOneKeepsTheOtherAndSavesOnce()
{
    X11Session session;
    QVERIFY(session.start());
    const QString strFirst = session.windowId();
    const QString strSecond = openAndPlaceSecond(session);
    QVERIFY(!strSecond.isEmpty());

    activate(strFirst);
    X11Session::keys({QStringLiteral("ctrl+w")});
    QTRY_COMPARE_WITH_TIMEOUT(rulerWindows(session), QStringList{strSecond}, kSlowMs);
    QCOMPARE(session.process().state(), QProcess::Running);
    QVERIFY(!QFile::exists(session.iniFile()));

    activate(strSecond);
    X11Session::keys({QStringLiteral("ctrl+w")});
    QCOMPARE(session.waitForExit(kSlowMs), 0);
    QSettings settings(session.iniFile(), QSettings::IniFormat);
    const QString strScreen = settings.value(QStringLiteral("Placement/LastScreen")).toString();
    QVERIFY(!strScreen.isEmpty());
    QCOMPARE(settings.value(QStringLiteral("Placement/") + strScreen).toString(),
             placeText(QRect(kSecondPlace, kSecondSize), true));
    QVERIFY(!settings.childGroups().contains(QStringLiteral("MoreRulers")));

    QVERIFY(session.start());
    QTRY_COMPARE_WITH_TIMEOUT(session.geometry(), QRect(kSecondPlace, kSecondSize), kSlowMs);
    QCOMPARE(rulerWindows(session).size(), 1);
    QCOMPARE(session.terminate(), 0);
}

// Both rulers open when the program is stopped come back where they were;
// "Minimize to tray" in one puts both away behind one icon, and a double
// click on it brings both back.
void TestX11Rulers::allComeBackAndShareOneTrayIcon()
{
    X11Session session;
    QVERIFY(session.start());
    const QRect rectFirst = session.geometry();
    QVERIFY(!openAndPlaceSecond(session).isEmpty());
    QCOMPARE(session.terminate(), 0);
    QSettings settings(session.iniFile(), QSettings::IniFormat);
    const QString strFurther = settings.value(QStringLiteral("MoreRulers/Ruler2")).toString();
    QVERIFY2(
        strFurther.endsWith(QLatin1Char(' ') + placeText(QRect(kSecondPlace, kSecondSize), true)),
        qPrintable(strFurther));

    QVERIFY(session.start());
    QStringList listRulers;
    QTRY_COMPARE_WITH_TIMEOUT((listRulers = rulerWindows(session)).size(), 2, kSlowMs);
    QList<QRect> listPlaces;
    for (const QString &strRuler : qAsConst(listRulers))
        listPlaces << X11Session::windowGeometry(strRuler);
    QVERIFY(listPlaces.contains(rectFirst));
    QVERIFY(listPlaces.contains(QRect(kSecondPlace, kSecondSize)));

    // "Minimize to tray" is the menu's first entry.
    QVERIFY(chooseMenuEntry(session, rectFirst, 1));
    QTRY_VERIFY_WITH_TIMEOUT(rulerWindows(session).isEmpty(), kSlowMs);
    QTRY_COMPARE_WITH_TIMEOUT(session.visibleWindows().size(), 1, kSlowMs);
    const QString strIcon = session.visibleWindows().first();
    const QRect rectIcon = X11Session::windowGeometry(strIcon);
    QVERIFY2(rectIcon.width() <= 64, qPrintable(strIcon));

    X11Session::mouseMove(rectIcon.center());
    X11Session::xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                         QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
    QTRY_COMPARE_WITH_TIMEOUT(rulerWindows(session).size(), 2, kSlowMs);
    QTRY_VERIFY_WITH_TIMEOUT(!X11Session::isViewable(strIcon), kSlowMs);
    for (const QString &strRuler : qAsConst(listRulers))
        QVERIFY(listPlaces.contains(X11Session::windowGeometry(strRuler)));
    QCOMPARE(session.terminate(), 0);
}

QTEST_MAIN(TestX11Rulers)
#include "tst_x11_rulers.moc"
