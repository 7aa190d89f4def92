#pragma once

#include "platform/QtClock.h"
#include "support/ManualClockTimer.h"

#include <QList>
#include <QPointer>

// A clock that stands still until the test moves it on: advance() fires,
// in the order they fall due, the timers whose time has come.
class ManualClock : public QtClock
{
public:
    qint64 now() const override { return m_nNow; }
    std::unique_ptr<QtClockTimer> newTimer() override
    {
        auto pTimer = std::make_unique<ManualClockTimer>(this);
        m_listTimers.append(pTimer.get());
        return pTimer;
    }

    void advance(qint64 nMilliseconds)
    {
        const qint64 nEnd = m_nNow + nMilliseconds;
        while (ManualClockTimer *pNext = nextDue(nEnd)) {
            m_nNow = pNext->deadline();
            pNext->fire();
        }
        m_nNow = nEnd;
    }

private:
    ManualClockTimer *nextDue(qint64 nEnd) const
    {
        ManualClockTimer *pNext = nullptr;
        for (const QPointer<ManualClockTimer> &pTimer : m_listTimers) {
            if (pTimer && pTimer->isActive() && pTimer->deadline() <= nEnd &&
                (!pNext || pTimer->deadline() < pNext->deadline()))
                pNext = pTimer;
        }
        return pNext;
    }

    qint64 m_nNow = 0;
    QList<QPointer<ManualClockTimer>> m_listTimers;
};
