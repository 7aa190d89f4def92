/*
 * Drives a copy of the program from outside, through a QProcess and command line helpers such as
 * xdotool, xprop and import. The constructor makes the copy in a temporary directory, start()
 * launches it and remembers the ruler's window id, and the menu and dialog methods then work
 * relative to that id. Settings and environment variables have to be set before start() to reach
 * the program. Nearly all queries pass through run(), which starts one helper process per call and
 * blocks until it ends or times out.
 */
#include "support/X11Session.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

#include <csignal>

namespace {

constexpr int kStartTimeoutMs = 15000;
constexpr int kPollMs = 50;
constexpr int kHelperTimeoutMs = 30000;
constexpr int kMenuTimeoutMs = 10000;
constexpr int kDialogMinimumHeight = 100;

} // namespace

X11Session::X11Session(const QString &strName) : m_strName(strName)
{
    // The result is not lost: a failed copy leaves m_strExecutable empty, which isValid() reports
    // and start() checks.
    copyExecutable();
}

bool X11Session::copyExecutable()
{
    const QString source = qEnvironmentVariable("TAVIMET_EXE");
    // Cleared first, so that each early return leaves the session invalid instead of pointing at
    // an earlier copy.
    m_strExecutable.clear();
    if (!m_dir.isValid() || source.isEmpty())
        return false;
    m_strExecutable =
        m_dir.filePath(m_strName.isEmpty() ? QFileInfo(source).fileName() : m_strName);
    // QFile::copy() does not overwrite, so copying again succeeds only when the name is free in
    // the directory.
    if (!QFile::copy(source, m_strExecutable))
        m_strExecutable.clear();
    return isValid();
}

X11Session::~X11Session()
{
    // The program has to be gone before the members are destroyed, since m_dir removes the
    // directory it runs from.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

bool X11Session::isValid() const
{
    return !m_strExecutable.isEmpty();
}

QString X11Session::directory() const
{
    return m_dir.path();
}

QString X11Session::iniFile() const
{
    return m_dir.filePath(QFileInfo(m_strExecutable).baseName() + QStringLiteral(".ini"));
}

bool X11Session::writeSettings(const QByteArray &content) const
{
    QFile file(iniFile());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(content) == content.size();
}

void X11Session::setEnvironmentVariable(const QString &strName, const QString &strValue)
{
    m_environment.insert(strName, strValue);
}

QString X11Session::standardError()
{
    return QString::fromLocal8Bit(m_process.readAllStandardError());
}

bool X11Session::start()
{
    if (!isValid())
        return false;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The test's own platform and font resolution must not leak into the program. The session's
    // variables are inserted afterwards, so a test can still set either of them on purpose.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("QT_FONT_DPI"));
    environment.insert(m_environment);
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(m_bCaptureErrors ? QProcess::SeparateChannels
                                                     : QProcess::ForwardedErrorChannel);
    m_process.start(m_strExecutable, QStringList());
    // This only tells that the process runs; its window comes later, hence the polling below.
    if (!m_process.waitForStarted())
        return false;
    QDeadlineTimer deadline(kStartTimeoutMs);
    while (!deadline.hasExpired()) {
        const QStringList windows = visibleWindows();
        if (!windows.isEmpty()) {
            m_strWindowId = windows.last();
            return true;
        }
        QTest::qWait(kPollMs);
    }
    return false;
}

QStringList X11Session::visibleWindows() const
{
    const QString output = run(QStringLiteral("xdotool"),
                               {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                QStringLiteral("--pid"), QString::number(m_process.processId())});
    // Without skipping empty parts, no output would count as one window with an empty id.
    return output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QRect X11Session::windowGeometry(const QString &windowId)
{
    const QString output = run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"),
                                                           QStringLiteral("--shell"), windowId});
    QHash<QString, int> values;
    // The helper prints lines such as "WIDTH=400", split here at the equals sign. Keys that are
    // missing read as 0, so a failed query gives an empty rectangle.
    for (const QString &line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const int nEquals = line.indexOf(QLatin1Char('='));
        if (nEquals > 0)
            values.insert(line.left(nEquals), line.mid(nEquals + 1).toInt());
    }
    return QRect(values.value(QStringLiteral("X")), values.value(QStringLiteral("Y")),
                 values.value(QStringLiteral("WIDTH")), values.value(QStringLiteral("HEIGHT")));
}

bool X11Session::chooseMenuEntry(int nEntry)
{
    // The menu is a window of its own, so it is recognised by the count rising above what it was
    // before the click.
    const int nWindows = visibleWindows().size();
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), m_strWindowId,
             QStringLiteral("200"), QStringLiteral("40"), QStringLiteral("click"),
             QStringLiteral("3")});
    if (!QTest::qWaitFor([&] { return visibleWindows().size() > nWindows; }, kMenuTimeoutMs))
        return false;
    QStringList listKeys;
    // 3 sends Down three times and then Return; -2 sends Up twice and then Return.
    for (int i = 0; i < qAbs(nEntry); ++i)
        listKeys << (nEntry > 0 ? QStringLiteral("Down") : QStringLiteral("Up"));
    keys(listKeys << QStringLiteral("Return"));
    return true;
}

QString X11Session::waitForDialog()
{
    QString strDialog;
    // Exactly two windows are required, so a menu that is still open beside the dialog keeps the
    // wait going. The height check also holds back a window whose geometry cannot be read yet, as
    // that counts as 0.
    const auto findDialog = [&] {
        const QStringList listWindows = visibleWindows();
        strDialog = listWindows.size() == 2 && listWindows.last() != m_strWindowId
                        ? listWindows.last()
                        : QString();
        return !strDialog.isEmpty() && windowGeometry(strDialog).height() > kDialogMinimumHeight;
    };
    // strDialog may hold a candidate that was too low when time ran out, so it is returned only on
    // success.
    return QTest::qWaitFor(findDialog, kMenuTimeoutMs) ? strDialog : QString();
}

int X11Session::terminate(int nSignal)
{
    // Without a running process processId() is 0, and kill() with 0 would signal the test's own
    // process group.
    if (m_process.state() == QProcess::NotRunning)
        return -1;
    ::kill(static_cast<pid_t>(m_process.processId()), nSignal);
    return waitForExit(kStartTimeoutMs);
}

int X11Session::waitForExit(int msecs)
{
    // waitForFinished() also returns false for a process that has already ended, so the state is
    // asked first.
    if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(msecs))
        return -1;
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

QImage X11Session::screenshot(const QRect &rect)
{
    QStringList arguments = {QStringLiteral("-window"), QStringLiteral("root")};
    // The default rectangle is invalid and selects the whole screen. QRect(10, 20, 300, 50)
    // becomes "300x50+10+20", and "+repage" drops the offset so the picture starts at 0,0.
    if (rect.isValid())
        arguments << QStringLiteral("-crop")
                  << QStringLiteral("%1x%2+%3+%4")
                         .arg(rect.width())
                         .arg(rect.height())
                         .arg(rect.x())
                         .arg(rect.y())
                  << QStringLiteral("+repage");
    arguments << QStringLiteral("png:-");
    // Uses a process of its own because run() decodes the output as text, which would damage the
    // PNG bytes.
    QProcess process;
    process.start(QStringLiteral("import"), arguments);
    process.waitForFinished(kHelperTimeoutMs);
    return QImage::fromData(process.readAllStandardOutput(), "PNG");
}

bool X11Session::isViewable(const QString &windowId)
{
    return run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowId})
        .contains(QStringLiteral("Map State: IsViewable"));
}

QStringList X11Session::stackingOrder()
{
    const QString output =
        run(QStringLiteral("xprop"),
            {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    QStringList ids;
    // xprop prints hexadecimal ids: "0x1e00007" becomes "31457287", which can be compared with
    // windowId().
    const QRegularExpression hexId(QStringLiteral("0x[0-9a-fA-F]+"));
    QRegularExpressionMatchIterator it = hexId.globalMatch(output);
    while (it.hasNext())
        ids << QString::number(it.next().captured(0).toULongLong(nullptr, 16));
    return ids;
}

QString X11Session::run(const QString &program, const QStringList &arguments, int *pExitCode)
{
    QProcess process;
    process.start(program, arguments);
    // This blocks without running the test's event loop, so widgets of the test itself do not
    // repaint meanwhile.
    process.waitForFinished(kHelperTimeoutMs);
    if (pExitCode)
        *pExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

void X11Session::xdotool(const QStringList &arguments)
{
    run(QStringLiteral("xdotool"), arguments);
}

void X11Session::keys(const QStringList &listKeys)
{
    xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("50")} +
            listKeys);
}

void X11Session::mouseMove(const QPoint &pt)
{
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(pt.x()),
             QString::number(pt.y())});
}

QString X11Session::clipboardText()
{
    return run(QStringLiteral("xclip"),
               {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
}
