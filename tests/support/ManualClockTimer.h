#pragma once

#include "platform/QtClock.h"
#include "platform/QtClockTimer.h"

// A timer of a ManualClock: it falls due once the clock is moved on past
// its deadline.
class ManualClockTimer : public QtClockTimer
{
    Q_OBJECT

public:
    explicit ManualClockTimer(const QtClock *pClock) : m_pClock(pClock) {}

    void start(int nMilliseconds) override
    {
        m_nDeadline = m_pClock->now() + nMilliseconds;
        m_bActive = true;
    }
    void stop() override { m_bActive = false; }
    bool isActive() const override { return m_bActive; }

    qint64 deadline() const { return m_nDeadline; }
    void fire()
    {
        m_bActive = false;
        emit timeout();
    }

private:
    const QtClock *m_pClock = nullptr;
    qint64 m_nDeadline = 0;
    bool m_bActive = false;
};
