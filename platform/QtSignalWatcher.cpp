/*
 * Carries a stop signal out of the handler, where few calls are allowed, into the event loop. The
 * constructor makes a socket pair, then installs the handlers, then has a notifier watch the read
 * end; onSignal() takes one byte and quits the loop. The pair belongs to the process and stays
 * open after a watcher is gone, so the next watcher uses it again.
 */
#include "platform/QtSignalWatcher.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Written by the signal handler, read by the event loop.
int g_aSocketPair[2] = {-1, -1};
constexpr int kWriteEnd = 0;
constexpr int kReadEnd = 1;
constexpr int kWatchedSignals[] = {SIGTERM, SIGINT, SIGHUP};

void handleSignal(int)
{
    // write() is one of the calls POSIX permits inside a signal handler; Qt calls and allocation
    // are not.
    const char cByte = 1;
    [[maybe_unused]] const ssize_t nWritten = ::write(g_aSocketPair[kWriteEnd], &cByte, 1);
}

bool installHandlers()
{
    if (g_aSocketPair[kReadEnd] < 0 &&
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_aSocketPair) != 0)
        return false;

    struct sigaction action = {};
    action.sa_handler = handleSignal;
    sigemptyset(&action.sa_mask);
    // System calls that a signal interrupts are resumed where possible, not failed with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int nSignal : kWatchedSignals)
        ::sigaction(nSignal, &action, nullptr);
    return true;
}

void restoreHandlers()
{
    for (const int nSignal : kWatchedSignals)
        ::signal(nSignal, SIG_DFL);
}

} // namespace

QtSignalWatcher::QtSignalWatcher(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("QtSignalWatcher"));
    if (!installHandlers())
        return;
    m_pNotifier = new QSocketNotifier(g_aSocketPair[kReadEnd], QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &QtSignalWatcher::onSignal);
}

QtSignalWatcher::~QtSignalWatcher()
{
    // No notifier means that the handlers were never installed.
    if (m_pNotifier)
        restoreHandlers();
}

void QtSignalWatcher::onSignal()
{
    char cByte = 0;
    [[maybe_unused]] const ssize_t nRead = ::read(g_aSocketPair[kReadEnd], &cByte, 1);
    emit stopRequested();
    QCoreApplication::quit();
}

#else

QtSignalWatcher::QtSignalWatcher(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("QtSignalWatcher"));
}

QtSignalWatcher::~QtSignalWatcher() = default;

void QtSignalWatcher::onSignal() {}

#endif
