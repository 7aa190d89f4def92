#include "support/TestSupport.h"
#include "support/X11Session.h"
#include "support/XSettingsDaemon.h"

#include "ruler/QtScreenMetrics.h"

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
    // (0 when none was).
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
    if (!session.chooseMenuEntry(TestSupport::menuEntryNumber(QStringLiteral("Calibrate..."))))
        return -2.0;
    if (session.waitForDialog().isEmpty())
        return -3.0;
    X11Session::keys(listKeys);
    X11Session::keys({QStringLiteral("Escape")});
    if (!QTest::qWaitFor([&] { return session.visibleWindows().size() == 1; }))
        return -4.0;
    if (session.terminate() != 0)
        return -5.0;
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
