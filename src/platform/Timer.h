#pragma once

#include "platform/Clock.h"

/// A one-shot timer on a `Clock`. Its call may restart or destroy it.
class Timer {
public:
    explicit Timer(Clock &clock) : _clock(clock) {}
    Q_DISABLE_COPY_MOVE(Timer)

    /// Replaces whatever the timer was waiting for.
    void start(std::chrono::milliseconds delay, std::function<void()> call);
    void stop() { _alarm.reset(); }
    [[nodiscard]] bool isRunning() const { return _alarm != nullptr; }

private:
    void ring();

    Clock &_clock;
    std::function<void()> _call;
    std::unique_ptr<Clock::Alarm> _alarm;
};
