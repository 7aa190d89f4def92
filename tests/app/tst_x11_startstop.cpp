#include "support/X11Session.h"

#include <QFile>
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
    void loadsWhatItUses_data();
    void loadsWhatItUses();
};

namespace {

const char *const kGlIntegration = "QT_XCB_GL_INTEGRATION";

// The toolkit's plug-ins of one kind (a plug-in folder's name) mapped into a
// running process.
QStringList pluginsOf(qint64 nPid, const QByteArray &kind)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(nPid));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("unreadable")};
    QStringList plugins;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        if (line.contains("/" + kind + "/"))
            plugins << QString::fromLocal8Bit(line.mid(line.lastIndexOf('/') + 1));
    }
    plugins.removeDuplicates();
    return plugins;
}

} // namespace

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

// The program paints without OpenGL, so it starts without the toolkit's X11
// OpenGL integration unless the environment asks for one, and reads no
// picture before its menu or tray icon is needed.
void TestX11StartStop::loadsWhatItUses_data()
{
    QTest::addColumn<QByteArray>("integration");
    QTest::addColumn<bool>("withOpenGL");
    QTest::newRow("not chosen") << QByteArray() << false;
    QTest::newRow("chosen") << QByteArrayLiteral("xcb_glx") << true;
    QTest::newRow("chosen none") << QByteArrayLiteral("none") << false;
}

void TestX11StartStop::loadsWhatItUses()
{
    QFETCH(QByteArray, integration);
    QFETCH(bool, withOpenGL);
    const QByteArray before = qgetenv(kGlIntegration);
    const bool bWasSet = qEnvironmentVariableIsSet(kGlIntegration);
    if (integration.isEmpty())
        qunsetenv(kGlIntegration);
    else
        qputenv(kGlIntegration, integration);
    X11Session session;
    QVERIFY(session.isValid());
    const bool bStarted = session.start();
    if (bWasSet)
        qputenv(kGlIntegration, before);
    else
        qunsetenv(kGlIntegration);
    QVERIFY(bStarted);

    const qint64 nPid = session.process().processId();
    const QStringList gl = pluginsOf(nPid, "xcbglintegrations");
    QVERIFY2(gl.isEmpty() != withOpenGL, qPrintable(gl.join(QLatin1Char(' '))));
    const QStringList images = pluginsOf(nPid, "imageformats");
    QVERIFY2(images.isEmpty(), qPrintable(images.join(QLatin1Char(' '))));
    QCOMPARE(session.terminate(), 0);
}

QTEST_GUILESS_MAIN(TestX11StartStop)
#include "tst_x11_startstop.moc"
