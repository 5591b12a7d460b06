#pragma once

#include <QDateTime>

#include <chrono>
#include <functional>
#include <memory>

class QObject;

/// The only source of time and of delays, so that a test can move time instead of sleeping.
class Clock {
public:
    /// A call that is waiting for its time. Destroying it calls it off.
    class Alarm {
    public:
        virtual ~Alarm() = default;
    };

    virtual ~Clock() = default;

    /// The present moment, in the device's time zone.
    [[nodiscard]] virtual QDateTime now() const = 0;
    [[nodiscard]] virtual std::unique_ptr<Alarm> after(std::chrono::milliseconds delay, std::function<void()> call) = 0;

    /// The device's time zone in whole hours east of UTC, cut towards zero.
    [[nodiscard]] int hoursEastOfUtc() const;
};

/// The device's own clock, with delays on the event loop.
class SystemClock final : public Clock {
public:
    [[nodiscard]] QDateTime now() const override;
    [[nodiscard]] std::unique_ptr<Alarm> after(std::chrono::milliseconds delay, std::function<void()> call) override;
};

/// Runs a call on a later turn of the event loop, unless its context is gone by then.
void callLater(QObject *context, std::function<void()> call);
