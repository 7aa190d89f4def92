/*
 * Counts milliseconds from its own construction, so the readings of two objects do not compare.
 */
#include "platform/QtSystemClock.h"

#include "platform/QtSystemClockTimer.h"

QtSystemClock::QtSystemClock()
{
    m_elapsed.start();
}

qint64 QtSystemClock::now() const
{
    return m_elapsed.elapsed();
}

std::unique_ptr<QtClockTimer> QtSystemClock::newTimer()
{
    return std::make_unique<QtSystemClockTimer>();
}
