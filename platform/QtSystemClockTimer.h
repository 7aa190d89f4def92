#pragma once

#include "platform/QtClockTimer.h"

#include <QTimer>

// A single-shot QTimer behind the clock's timer.
class QtSystemClockTimer : public QtClockTimer
{
    Q_OBJECT

public:
    QtSystemClockTimer();

    void start(int nMilliseconds) override;
    void stop() override;
    bool isActive() const override;

private:
    QTimer m_timer;
};
