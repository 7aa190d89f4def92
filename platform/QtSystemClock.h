#pragma once

#include "platform/QtClock.h"

#include <QElapsedTimer>

// The system's monotonic clock, and timers that the event loop runs.
class QtSystemClock : public QtClock
{
public:
    QtSystemClock();

    qint64 now() const override;
    std::unique_ptr<QtClockTimer> newTimer() override;

private:
    QElapsedTimer m_elapsed;
};
