/*
 * Passes calls on to a QTimer that fires once per start(); a start() while it runs begins the wait
 * again.
 */
#include "platform/QtSystemClockTimer.h"

QtSystemClockTimer::QtSystemClockTimer()
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &QtClockTimer::timeout);
}

void QtSystemClockTimer::start(int nMilliseconds)
{
    m_timer.start(nMilliseconds);
}

void QtSystemClockTimer::stop()
{
    m_timer.stop();
}

bool QtSystemClockTimer::isActive() const
{
    return m_timer.isActive();
}
