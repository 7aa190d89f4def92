/*
 * Runs xsettingsd with a one-line configuration file in a temporary directory and confirms each
 * resolution by reading it back. Both start() and setDpi() write the file first, then make the
 * daemon read it, and finally poll in announces() until the value shows or the time is up.
 * setDpi() needs a daemon that start() has launched.
 */
#include "support/XSettingsDaemon.h"

#include "support/X11Session.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QtTest>

#include <csignal>

namespace {

// Xft/DPI is given in 1024ths of a dot per inch.
constexpr int kXftDpiUnit = 1024;
constexpr int kWaitMs = 10000;
constexpr int kPollMs = 50;

} // namespace

XSettingsDaemon::XSettingsDaemon() = default;

XSettingsDaemon::~XSettingsDaemon()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        m_process.waitForFinished();
    }
}

bool XSettingsDaemon::start(int nDpi)
{
    if (!m_dir.isValid() || !writeConfig(nDpi))
        return false;
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("xsettingsd"),
                    {QStringLiteral("-c"), m_dir.filePath(QStringLiteral("xsettingsd.conf"))});
    if (!m_process.waitForStarted())
        return false;
    return announces(nDpi);
}

bool XSettingsDaemon::setDpi(int nDpi)
{
    // The file must be complete before SIGHUP makes the daemon reread it. The state check also
    // keeps kill() from being called with process id 0.
    if (m_process.state() != QProcess::Running || !writeConfig(nDpi))
        return false;
    ::kill(static_cast<pid_t>(m_process.processId()), SIGHUP);
    return announces(nDpi);
}

bool XSettingsDaemon::writeConfig(int nDpi)
{
    QFile file(m_dir.filePath(QStringLiteral("xsettingsd.conf")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // 96 dpi is written as 96 * 1024 = 98304.
    return file.write(QStringLiteral("Xft/DPI %1\n").arg(nDpi * kXftDpiUnit).toLatin1()) > 0;
}

// dump_xsettings prints what the manager announces.
bool XSettingsDaemon::announces(int nDpi) const
{
    const QString strExpected = QStringLiteral("Xft/DPI %1").arg(nDpi * kXftDpiUnit);
    QDeadlineTimer deadline(kWaitMs);
    while (!deadline.hasExpired()) {
        if (X11Session::run(QStringLiteral("dump_xsettings"), {}).contains(strExpected))
            return true;
        QTest::qWait(kPollMs);
    }
    return false;
}
