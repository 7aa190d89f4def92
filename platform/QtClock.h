#pragma once

#include <QtGlobal>

#include <memory>

class QtClockTimer;

// The time that waits and ages rest on: the system's clock in the program,
// a clock that tests move on by hand, so that what happens (or does not)
// after a while is told without waiting for it.
class QtClock
{
public:
    QtClock() = default;
    virtual ~QtClock() = default;
    QtClock(const QtClock &) = delete;
    QtClock &operator=(const QtClock &) = delete;

    // Milliseconds since a fixed moment; never goes back.
    virtual qint64 now() const = 0;
    // A single-shot timer that runs on this clock.
    virtual std::unique_ptr<QtClockTimer> newTimer() = 0;
};
