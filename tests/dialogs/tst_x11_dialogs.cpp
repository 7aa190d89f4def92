#include "support/TestSupport.h"
#include "support/X11Session.h"

#include <QRegularExpression>
#include <QtTest>

// The built program under a window manager, driven as a person would: the
// context menu opens the settings and About dialogs, the settings act on the
// ruler window while the dialog is open, and stay-on-top follows its closing.
class TestX11Dialogs : public QObject
{
    Q_OBJECT

private slots:
    void settingsActLive();
    void aboutOpensAndCloses();
};

namespace {

// Focus order in the settings dialog: three colours, font, unit, opacity,
// indicator, show pixels, stay on top.
constexpr int kTabsToSlider = 5;
constexpr int kTabsSliderToStayOnTop = 3;

QString property(const QString &strWindow, const QString &strName)
{
    return X11Session::run(QStringLiteral("xprop"), {QStringLiteral("-id"), strWindow, strName});
}

double opacityOf(const QString &strWindow)
{
    const QRegularExpression value(QStringLiteral("= (\\d+)"));
    const QRegularExpressionMatch match =
        value.match(property(strWindow, QStringLiteral("_NET_WM_WINDOW_OPACITY")));
    return match.hasMatch() ? match.captured(1).toDouble() / 0xffffffffu : -1.0;
}

QString nameOf(const QString &strWindow)
{
    return X11Session::run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), strWindow})
        .trimmed();
}

bool isAbove(const QString &strWindow)
{
    return property(strWindow, QStringLiteral("_NET_WM_STATE"))
        .contains(QStringLiteral("_NET_WM_STATE_ABOVE"));
}

QStringList repeated(const QString &strKey, int nTimes)
{
    QStringList listKeys;
    for (int i = 0; i < nTimes; ++i)
        listKeys.append(strKey);
    return listKeys;
}

} // namespace

void TestX11Dialogs::settingsActLive()
{
    X11Session session;
    QVERIFY(session.start());
    const QString strRuler = session.windowId();
    QVERIFY(qAbs(opacityOf(strRuler) - 0.8) <= 1.0 / 255);
    QVERIFY(!isAbove(strRuler));

    QVERIFY(
        session.chooseMenuEntry(TestSupport::menuEntryNumber(QStringLiteral("actionSettings"))));
    const QString strDialog = session.waitForDialog();
    QVERIFY(!strDialog.isEmpty());

    // One page down on the slider: 80 becomes 70, on the ruler at once.
    X11Session::keys(repeated(QStringLiteral("Tab"), kTabsToSlider) << QStringLiteral("Next"));
    QTRY_VERIFY(qAbs(opacityOf(strRuler) - 0.7) <= 1.0 / 255);
    X11Session::keys({QStringLiteral("Left")});
    QTRY_VERIFY(qAbs(opacityOf(strRuler) - 0.69) <= 1.0 / 255);
    QVERIFY(session.visibleWindows().contains(strDialog));

    // Stay on top waits for the dialog to close. Back on the slider, one
    // more step shows that the tick has been handled.
    X11Session::keys(repeated(QStringLiteral("Tab"), kTabsSliderToStayOnTop)
                     << QStringLiteral("space")
                     << repeated(QStringLiteral("shift+Tab"), kTabsSliderToStayOnTop)
                     << QStringLiteral("Left"));
    QTRY_VERIFY(qAbs(opacityOf(strRuler) - 0.68) <= 1.0 / 255);
    QVERIFY(!isAbove(strRuler));
    X11Session::keys({QStringLiteral("Escape")});
    QTRY_COMPARE(session.visibleWindows().size(), 1);
    const QString strShown = session.visibleWindows().constFirst();
    QTRY_VERIFY(isAbove(strShown));
    QVERIFY(qAbs(opacityOf(strShown) - 0.68) <= 1.0 / 255);
    QCOMPARE(session.terminate(), 0);
}

// Run under the Debian package's command name, the window list and the
// dialog's title bar still name the program as users know it.
void TestX11Dialogs::aboutOpensAndCloses()
{
    X11Session session(QStringLiteral("tavimet"));
    QVERIFY(session.start());
    QCOMPARE(nameOf(session.windowId()), QStringLiteral("Tavimet"));
    QVERIFY(session.chooseMenuEntry(TestSupport::menuEntryNumber(QStringLiteral("actionAbout"))));
    const QString strDialog = session.waitForDialog();
    QVERIFY(!strDialog.isEmpty());
    QCOMPARE(nameOf(strDialog), QStringLiteral("Tavimet"));
    X11Session::keys({QStringLiteral("Escape")});
    QTRY_COMPARE(session.visibleWindows(), QStringList{session.windowId()});
    QCOMPARE(session.terminate(), 0);
}

TAVIMET_TEST_MAIN(TestX11Dialogs)
#include "tst_x11_dialogs.moc"
