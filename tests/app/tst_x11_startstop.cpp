#include "support/X11Session.h"

#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

// The built program, started for real: it maps a frameless window, and a
// request to stop (SIGTERM, SIGINT, SIGHUP) ends it cleanly with its settings
// saved.
class TestX11StartStop : public QObject
{
    Q_OBJECT

private slots:
    void startsAndStopsCleanly_data();
    void startsAndStopsCleanly();
};

void TestX11StartStop::startsAndStopsCleanly_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void TestX11StartStop::startsAndStopsCleanly()
{
    QFETCH(int, signal);
    X11Session session;
    QVERIFY(session.isValid());
    QVERIFY(session.writeSettings("[General]\nm_eMetric=2\nm_rOpacity=0.5\nkeep=me\n"));
    QVERIFY(session.start());

    const QString hints =
        X11Session::run(QStringLiteral("xprop"), {QStringLiteral("-id"), session.windowId()});
    QVERIFY2(hints.contains(QStringLiteral("program specified minimum size: 96 by 96")),
             qPrintable(hints));
    // Frameless: the window asks for no decorations.
    const QRegularExpression decorations(QStringLiteral(
        "_MOTIF_WM_HINTS\\(_MOTIF_WM_HINTS\\) = 0x[0-9a-f]*[2367abef], 0x[0-9a-f]+, 0x0,"));
    QVERIFY2(hints.contains(decorations), qPrintable(hints));
    // Half opaque, as the settings file says.
    const QRegularExpression opacity(
        QStringLiteral("_NET_WM_WINDOW_OPACITY\\(CARDINAL\\) = (\\d+)"));
    const QRegularExpressionMatch match = opacity.match(hints);
    QVERIFY(match.hasMatch());
    QVERIFY(qAbs(match.captured(1).toDouble() / 0xffffffffu - 0.5) <= 1.0 / 255);
    QCOMPARE(session.geometry().height(), 96);

    QCOMPARE(session.terminate(signal), 0);
    QSettings settings(session.iniFile(), QSettings::IniFormat);
    QCOMPARE(settings.allKeys().size(), 10);
    QCOMPARE(settings.value(QStringLiteral("m_eMetric")).toInt(), 2);
    QCOMPARE(settings.value(QStringLiteral("m_rOpacity")).toDouble(), 0.5);
    QCOMPARE(settings.value(QStringLiteral("keep")).toString(), QStringLiteral("me"));
}

QTEST_GUILESS_MAIN(TestX11StartStop)
#include "tst_x11_startstop.moc"
