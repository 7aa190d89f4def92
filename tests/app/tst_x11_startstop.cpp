#include "support/TestMount.h"
#include "support/TestSupport.h"
#include "support/X11Session.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

// The built program, started for real: it maps a frameless window, and a
// request to stop (SIGTERM, SIGINT, SIGHUP) ends it cleanly with its settings
// saved.
class TestX11StartStop : public QObject
{
    Q_OBJECT

private slots:
    void startsAndStopsCleanly_data();
    void startsAndStopsCleanly();
    void stopsWhenSettingsCannotBeSaved_data();
    void stopsWhenSettingsCannotBeSaved();
    void readOnlyDirectoryKeepsSettingsPerUser();
    void sharedDirectoryNeverWritesThroughLink();
    void failedSaveAtCloseShowsMessage();
    void fullDiskAtClose();
    void refusedFileReportedAtStart_data();
    void refusedFileReportedAtStart();
    void noDisplay_data();
    void noDisplay();
    void loadsWhatItUses_data();
    void loadsWhatItUses();
};

namespace {

enum Obstacle
{
    LockIsDirectory,
    StaleLockUndeletable,
    LockHeldByLiveProcess,
    FileIsDirectory,
    HostileFile
};

constexpr uid_t kOtherUser = 2002;
constexpr int kExitTimeoutMs = 15000;
constexpr int kHostileBytes = 50 << 20;
// A small disk: 2 MB, 12 KB of it left.
constexpr int kSmallDiskKilobytes = 2048;
constexpr qint64 kRoomLeft = 12 * 1024;
constexpr qint64 kPage = 4096;

const QByteArray kSettings("[General]\nm_eMetric=2\nm_rOpacity=0.5\nkeep=me\n");

bool chattr(const QString &flag, const QString &path)
{
    return QProcess::execute(QStringLiteral("chattr"), {flag, path}) == 0;
}

// The lines the program itself wrote on standard error.
QStringList ownLines(const QString &errors)
{
    return errors.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^Tavimet: ")));
}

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

void TestX11StartStop::stopsWhenSettingsCannotBeSaved_data()
{
    QTest::addColumn<int>("obstacle");
    QTest::addColumn<QString>("reason");
    QTest::newRow("lock is a directory")
        << int(LockIsDirectory) << "its lock .* is a directory, not a file";
    QTest::newRow("stale lock that cannot be removed")
        << int(StaleLockUndeletable)
        << "its lock .* is held by another process or cannot be removed";
    QTest::newRow("lock held by a live process")
        << int(LockHeldByLiveProcess)
        << "its lock .* is held by another process or cannot be removed";
    QTest::newRow("directory in place of the file")
        << int(FileIsDirectory) << "it cannot be read: it is a directory, not a file";
    // A file of 50 MB once held the lock for some 40 s at exit.
    QTest::newRow("hostile file of 50 MB") << int(HostileFile) << "it is larger than 256 KB";
}

// Exit never waits long for the settings file's lock, and a save that fails
// says so in one line on standard error.
void TestX11StartStop::stopsWhenSettingsCannotBeSaved()
{
    QFETCH(int, obstacle);
    QFETCH(QString, reason);
    X11Session session;
    QVERIFY(session.isValid());
    QByteArray content = kSettings;
    for (int i = 0; obstacle == HostileFile && content.size() < kHostileBytes; ++i)
        content += "[s" + QByteArray::number(i) + "]\nk=v\n";
    QVERIFY(session.writeSettings(content));
    session.captureStandardError();
    QVERIFY(session.start());

    const QString lock = session.iniFile() + QStringLiteral(".lock");
    QProcess holder;
    switch (obstacle) {
    case LockIsDirectory:
        QVERIFY(QDir().mkpath(lock));
        break;
    case StaleLockUndeletable: {
        // A lock left by a process that no longer runs, on a file that
        // cannot be removed.
        QProcess gone;
        gone.start(QStringLiteral("true"), QStringList());
        QVERIFY(gone.waitForStarted());
        const qint64 nGonePid = gone.processId();
        QVERIFY(gone.waitForFinished());
        const QByteArray content = QByteArray::number(nGonePid) + "\nTavimet\n" +
                                   QSysInfo::machineHostName().toUtf8() + '\n';
        QVERIFY(TestSupport::writeFile(lock, content));
        if (!chattr(QStringLiteral("+i"), lock))
            QSKIP("chattr +i is not available here");
        break;
    }
    case LockHeldByLiveProcess: {
        holder.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        QVERIFY(holder.waitForStarted());
        const QByteArray content = QByteArray::number(holder.processId()) + "\nsleep\n" +
                                   QSysInfo::machineHostName().toUtf8() + '\n';
        QVERIFY(TestSupport::writeFile(lock, content));
        break;
    }
    case FileIsDirectory:
        QVERIFY(QFile::remove(session.iniFile()));
        QVERIFY(QDir().mkpath(session.iniFile()));
        break;
    case HostileFile: // refused at start as well, in a line and a box of its own
        QVERIFY(
            QTest::qWaitFor([&] { return session.visibleWindows().size() == 2; }, kExitTimeoutMs));
        break;
    }

    const int nExit = session.terminate(SIGTERM);
    if (obstacle == StaleLockUndeletable)
        chattr(QStringLiteral("-i"), lock);
    holder.kill();
    holder.waitForFinished();
    QCOMPARE(nExit, 0);

    // One line of ours about the save (the toolkit may add its own).
    const QStringList lines =
        ownLines(session.standardError()).filter(QStringLiteral("could not be saved"));
    QCOMPARE(lines.size(), 1);
    const QRegularExpression line(
        QStringLiteral("^Tavimet: the settings could not be saved to %1: %2$")
            .arg(QRegularExpression::escape(session.iniFile()), reason));
    QVERIFY2(line.match(lines.first()).hasMatch(), qPrintable(lines.first()));
    if (obstacle != FileIsDirectory)
        QVERIFY(TestSupport::readTextFile(session.iniFile()).toUtf8() == content);
}

// Where the program's directory cannot be written (an installed program),
// the settings live in the per-user location, starting from the file beside
// the program.
void TestX11StartStop::readOnlyDirectoryKeepsSettingsPerUser()
{
    X11Session session;
    QVERIFY(session.isValid());
    QVERIFY(session.writeSettings(kSettings));
    QTemporaryDir config;
    QVERIFY(config.isValid());
    session.setEnvironmentVariable(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    session.captureStandardError();
    const TestMount mount = TestMount::readOnly(session.directory());
    if (!mount.isValid())
        QSKIP("mounting needs root");
    QVERIFY(session.start());
    QCOMPARE(session.terminate(SIGTERM), 0);
    QCOMPARE(ownLines(session.standardError()), QStringList());

    const QString perUser = config.filePath(QStringLiteral("Tavimet/Tavimet.ini"));
    QSettings settings(perUser, QSettings::IniFormat);
    QCOMPARE(settings.allKeys().size(), 10);
    QCOMPARE(settings.value(QStringLiteral("m_eMetric")).toInt(), 2);
    QCOMPARE(settings.value(QStringLiteral("keep")).toString(), QStringLiteral("me"));
    QCOMPARE(TestSupport::readTextFile(session.iniFile()).toUtf8(), kSettings);
}

// A program copied into a directory that everybody may write into (/tmp, a
// shared folder) keeps its settings per user: another user's link in the
// settings file's place, to a file of this user, is neither read nor
// written through.
void TestX11StartStop::sharedDirectoryNeverWritesThroughLink()
{
    X11Session session;
    QVERIFY(session.isValid());
    QTemporaryDir victimDir;
    QTemporaryDir config;
    QVERIFY(victimDir.isValid() && config.isValid());
    const QString victim = victimDir.filePath(QStringLiteral("thesis.txt"));
    const QByteArray work("[General]\nm_eMetric=0\nchapter=one\n");
    QVERIFY(TestSupport::writeFile(victim, work));
    QVERIFY(::chmod(QFile::encodeName(session.directory()).constData(), 01777) == 0);
    QVERIFY(QFile::link(victim, session.iniFile()));
    // The link belongs to another user, who planted it.
    if (::lchown(QFile::encodeName(session.iniFile()).constData(), kOtherUser, kOtherUser) != 0)
        QSKIP("handing a link to another user needs root");
    session.setEnvironmentVariable(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    session.captureStandardError();
    QVERIFY(session.start());
    QCOMPARE(session.terminate(SIGTERM), 0);
    QCOMPARE(ownLines(session.standardError()), QStringList());

    QCOMPARE(TestSupport::readTextFile(victim).toUtf8(), work);
    QVERIFY(QFileInfo(session.iniFile()).isSymLink());
    QSettings settings(config.filePath(QStringLiteral("Tavimet/Tavimet.ini")),
                       QSettings::IniFormat);
    QCOMPARE(settings.allKeys().size(), 9);
    QCOMPARE(settings.value(QStringLiteral("m_eMetric")).toInt(), 1);
}

// A save that fails when the user closes the ruler is shown in a message
// box (a program started from a menu has no console for the line), and the
// program ends once it is answered.
void TestX11StartStop::failedSaveAtCloseShowsMessage()
{
    X11Session session;
    QVERIFY(session.isValid());
    QVERIFY(session.writeSettings(kSettings));
    session.captureStandardError();
    QVERIFY(session.start());
    const QString lock = session.iniFile() + QStringLiteral(".lock");
    QVERIFY(QDir().mkpath(lock));

    QVERIFY(session.chooseMenuEntry(-1)); // "Close", the last entry
    // The ruler's window is gone by then; the box is the one window left.
    QString box;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     const QStringList windows = session.visibleWindows();
                     box = windows.size() == 1 ? windows.first() : QString();
                     return !box.isEmpty() && box != session.windowId();
                 },
                 kExitTimeoutMs),
             "no message box");
    QCOMPARE(session.process().state(), QProcess::Running);
    const QString title = X11Session::run(QStringLiteral("xprop"),
                                          {QStringLiteral("-id"), box, QStringLiteral("WM_NAME")});
    QVERIFY2(title.contains(QStringLiteral("\"Tavimet\"")), qPrintable(title));
    X11Session::xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), box});
    X11Session::keys({QStringLiteral("Return")});
    QCOMPARE(session.waitForExit(kExitTimeoutMs), 0);

    const QStringList lines = ownLines(session.standardError());
    QCOMPARE(lines.size(), 1);
    QVERIFY2(
        lines.first().startsWith(QStringLiteral("Tavimet: the settings could not be saved to ") +
                                 session.iniFile() + QStringLiteral(": its lock ")),
        qPrintable(lines.first()));
    QCOMPARE(TestSupport::readTextFile(session.iniFile()).toUtf8(), kSettings);
}

// On a nearly full disk a save that finds no room says so, in the box at
// Close and in its line, and leaves the file as it was.
void TestX11StartStop::fullDiskAtClose()
{
    X11Session session;
    QVERIFY(session.isValid());
    // Room for the program too (a sanitizer's build of it is larger).
    const qint64 nProgramKilobytes = QFileInfo(qEnvironmentVariable("TAVIMET_EXE")).size() / 1024;
    const TestMount mount = TestMount::memory(
        session.directory(), int(qMax<qint64>(kSmallDiskKilobytes, 2 * nProgramKilobytes)));
    if (!mount.isValid())
        QSKIP("mounting needs root");
    QVERIFY(session.copyExecutable());
    const QByteArray content = kSettings + "[Calibration]\nscreen%201=1.25\n";
    QVERIFY(session.writeSettings(content));
    const qint64 nFill =
        (QStorageInfo(session.directory()).bytesAvailable() - kRoomLeft) / kPage * kPage;
    QFile filler(QDir(session.directory()).filePath(QStringLiteral("filler")));
    QVERIFY(filler.open(QIODevice::WriteOnly));
    QCOMPARE(filler.write(QByteArray(int(nFill), 'x')), nFill);
    filler.close();
    session.captureStandardError();
    QVERIFY(session.start());

    X11Session::xdotool(
        {QStringLiteral("windowfocus"), QStringLiteral("--sync"), session.windowId()});
    X11Session::keys({QStringLiteral("s")}); // snapping on: a setting to save
    QVERIFY(session.chooseMenuEntry(-1));    // "Close"
    QString box;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     const QStringList windows = session.visibleWindows();
                     box = windows.size() == 1 ? windows.first() : QString();
                     return !box.isEmpty() && box != session.windowId();
                 },
                 kExitTimeoutMs),
             "no message box");
    X11Session::xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), box});
    X11Session::keys({QStringLiteral("Return")});
    QCOMPARE(session.waitForExit(kExitTimeoutMs), 0);

    QCOMPARE(ownLines(session.standardError()),
             QStringList(QStringLiteral("Tavimet: the settings could not be saved to %1: the disk "
                                        "is full")
                             .arg(session.iniFile())));
    QCOMPARE(TestSupport::readTextFile(session.iniFile()).toUtf8(), content);
}

enum Refusal
{
    TooLarge,
    NamedPipe,
    SwallowedSection
};

void TestX11StartStop::refusedFileReportedAtStart_data()
{
    QTest::addColumn<int>("refusal");
    QTest::addColumn<QString>("line");
    QTest::newRow("larger than the program reads")
        << int(TooLarge) << "the settings could not be read from .*: it is larger than 256 KB";
    QTest::newRow("a named pipe")
        << int(NamedPipe)
        << "the settings could not be read from .*: it cannot be read: it is a named pipe, not a "
           "file";
    QTest::newRow("a line that swallows a section")
        << int(SwallowedSection)
        << "the settings in .* are not saved until it is mended: line 4 .*";
}

// A settings file that the program refuses, or that it will not save over,
// is reported as the ruler shows: in a line, and in a message box (a
// program started from a menu has no console for the line). The ruler stays,
// and the file is left as it was.
void TestX11StartStop::refusedFileReportedAtStart()
{
    QFETCH(int, refusal);
    QFETCH(QString, line);
    X11Session session;
    QVERIFY(session.isValid());
    QByteArray content = kSettings;
    if (refusal == TooLarge)
        content += "[Big]\nvalue=" + QByteArray(2 << 20, 'x') + '\n';
    if (refusal == SwallowedSection)
        content = "[General]\nm_eMetric=2\nname=\"never closed\n[Calibration]\nscreen%201=1.25\n";
    QVERIFY(session.writeSettings(content));
    if (refusal == NamedPipe) {
        QVERIFY(QFile::remove(session.iniFile()));
        QVERIFY(::mkfifo(QFile::encodeName(session.iniFile()).constData(), 0600) == 0);
    }
    session.captureStandardError();
    QVERIFY(session.start());

    // The ruler first, the box after it.
    QStringList windows;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     windows = session.visibleWindows();
                     return windows.size() == 2;
                 },
                 kExitTimeoutMs),
             "no message box");
    QCOMPARE(X11Session::windowGeometry(windows.first()).height(), 96);
    const QString title =
        X11Session::run(QStringLiteral("xprop"),
                        {QStringLiteral("-id"), windows.last(), QStringLiteral("WM_NAME")});
    QVERIFY2(title.contains(QStringLiteral("\"Tavimet\"")), qPrintable(title));
    X11Session::xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), windows.last()});
    X11Session::keys({QStringLiteral("Return")});
    QVERIFY(QTest::qWaitFor([&] { return session.visibleWindows().size() == 1; }, kExitTimeoutMs));
    QCOMPARE(session.visibleWindows(), QStringList(windows.first()));

    QCOMPARE(session.terminate(SIGTERM), 0);
    const QStringList lines = ownLines(session.standardError());
    QVERIFY2(!lines.isEmpty() && QRegularExpression(QStringLiteral("^Tavimet: %1$").arg(line))
                                     .match(lines.first())
                                     .hasMatch(),
             qPrintable(lines.join(QLatin1Char('\n'))));
    if (refusal == NamedPipe) {
        struct stat info = {};
        QVERIFY(::stat(QFile::encodeName(session.iniFile()).constData(), &info) == 0);
        QVERIFY(S_ISFIFO(info.st_mode));
    } else {
        QFile file(session.iniFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }
}

void TestX11StartStop::noDisplay_data()
{
    QTest::addColumn<QString>("display"); // empty: not set
    QTest::newRow("not set") << QString();
    QTest::newRow("one that cannot be opened") << QStringLiteral(":4097");
}

// Without a display the program says so in one line and ends with status 1,
// instead of the toolkit's abort and its advice to reinstall.
void TestX11StartStop::noDisplay()
{
    QFETCH(QString, display);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *pszName : {"DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(pszName));
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    QTemporaryDir dir;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(dir.path());
    process.start(qEnvironmentVariable("TAVIMET_EXE"), QStringList());
    QVERIFY(process.waitForFinished(kExitTimeoutMs));
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    const QStringList lines = errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(QStringLiteral("Tavimet: no display could be opened")),
             qPrintable(errors));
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
