#include "support/TestSupport.h"
#include "support/X11Session.h"
#include "support/XSettingsDaemon.h"

#include "platform/QtScreenMetrics.h"

#include <QScreen>
#include <QSettings>

// The calibration dialog of the built program under a window manager, used
// with the keyboard as a person would: the server is started at 120 dpi with
// the desktop announcing 96, so the monitor reports a physical 120 dpi
// against a logical 96.
class TestX11CalibrationDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lineStretchedByKeys();
    void monitorSizeByKey();

private:
    // Opens the dialog from the context menu and types the keys in it, then
    // closes it and the program; returns the factor saved for the screen
    // (0 when none was), or the negative number of the step that failed.
    double calibrateWith(const QStringList &listKeys);

    XSettingsDaemon m_xsettings;
    QString m_strScreenId;
};

void TestX11CalibrationDialog::initTestCase()
{
    QVERIFY(m_xsettings.start(96));
    m_strScreenId = QtScreenMetrics::of(QGuiApplication::primaryScreen()).id();
}

double TestX11CalibrationDialog::calibrateWith(const QStringList &listKeys)
{
    X11Session session;
    if (!session.start() || session.geometry().height() != 96)
        return -1.0;
    if (!session.chooseMenuEntry(TestSupport::menuEntryNumber(QStringLiteral("actionCalibrate"))))
        return -2.0;
    const QString strDialog = session.waitForDialog();
    if (strDialog.isEmpty())
        return -3.0;
    // Keys go to the active window: wait until the window manager has made
    // the dialog that.
    const auto dialogActive = [&] {
        return X11Session::run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")})
                   .trimmed() == strDialog;
    };
    if (!QTest::qWaitFor(dialogActive))
        return -4.0;
    if (X11Session::run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), strDialog})
            .trimmed() != QStringLiteral("Calibrate"))
        return -5.0;
    // The lower half of the dialog states the calibration and enables Reset
    // once the keys have taken effect (a button's key clicks it a moment
    // later, as a mouse click would look).
    const QRect rectDialog = session.windowGeometry(strDialog);
    const QRect rectState(rectDialog.x(), rectDialog.center().y(), rectDialog.width(),
                          rectDialog.height() / 2);
    const QImage imageBefore = X11Session::screenshot(rectState);
    X11Session::keys(listKeys);
    if (!QTest::qWaitFor([&] { return X11Session::screenshot(rectState) != imageBefore; }))
        return -6.0;
    X11Session::keys({QStringLiteral("Escape")});
    if (!QTest::qWaitFor([&] { return session.visibleWindows().size() == 1; }))
        return -7.0;
    if (session.terminate() != 0)
        return -8.0;
    QSettings settings(session.iniFile(), QSettings::IniFormat);
    return settings.value(QStringLiteral("Calibration/") + m_strScreenId, 0.0).toDouble();
}

// The line starts at a bank card's length at 96 dpi, 324 px; five steps of
// one pixel and three of ten stretch it to 359 px, and Enter takes it.
void TestX11CalibrationDialog::lineStretchedByKeys()
{
    QStringList listKeys;
    for (int i = 0; i < 5; ++i)
        listKeys << QStringLiteral("Right");
    for (int i = 0; i < 3; ++i)
        listKeys << QStringLiteral("shift+Right");
    const double rFactor = calibrateWith(listKeys << QStringLiteral("Return"));
    QVERIFY2(qAbs(rFactor - 359 * 25.4 / (85.6 * 96)) < 1e-6, qPrintable(QString::number(rFactor)));
}

// Alt+M takes the monitor's reported size: 120 dpi against 96, a factor of
// 1.25 (within the rounding of the size in millimetres).
void TestX11CalibrationDialog::monitorSizeByKey()
{
    const double rFactor = calibrateWith({QStringLiteral("alt+m")});
    QVERIFY2(qAbs(rFactor - 1.25) < 0.01, qPrintable(QString::number(rFactor)));
}

TAVIMET_TEST_MAIN(TestX11CalibrationDialog)
#include "tst_x11_calibrationdialog.moc"
