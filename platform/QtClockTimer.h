#pragma once

#include <QObject>

// A single-shot timer of a QtClock: timeout() comes once the clock has
// moved on by the interval since the last start().
class QtClockTimer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts it afresh, also while it runs.
    virtual void start(int nMilliseconds) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

signals:
    void timeout();
};
