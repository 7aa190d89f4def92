#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into a clean quit of the event loop, so
// the program leaves through its normal exit path and saves its settings.
// The signal handler only writes one byte into a socket pair; the event loop
// reads it and quits. Does nothing on platforms without POSIX signals.
class QtSignalWatcher : public QObject
{
    Q_OBJECT

public:
    explicit QtSignalWatcher(QObject *parent);
    ~QtSignalWatcher() override;

signals:
    // A signal asked the process to stop; the event loop quits next.
    void stopRequested();

private:
    void onSignal();

    QSocketNotifier *m_pNotifier = nullptr;
};
