#pragma once

#include "platform/Clock.h"

#include <map>
#include <optional>

/// A clock that stands still until a test moves it.
class FakeClock final : public Clock {
public:
    explicit FakeClock(const QDateTime &now) { set(now); }

    [[nodiscard]] QDateTime now() const override { return QDateTime::fromMSecsSinceEpoch(_origin + _elapsed.count()); }
    [[nodiscard]] std::unique_ptr<Alarm> after(std::chrono::milliseconds delay, std::function<void()> call) override;

    /// Lets time pass, ringing each alarm at its moment.
    void advance(std::chrono::milliseconds time);
    /// How long until the next alarm rings, if any waits; one that has been called off may still count.
    [[nodiscard]] std::optional<std::chrono::milliseconds> untilNextAlarm() const
    {
        return _alarms.empty() ? std::nullopt : std::optional(_alarms.begin()->first - _elapsed);
    }
    /// Jumps, as after the device has slept: no alarm comes any nearer.
    void set(const QDateTime &now) { _origin = now.toMSecsSinceEpoch() - _elapsed.count(); }

private:
    qint64 _origin = 0;
    std::chrono::milliseconds _elapsed{0};
    std::multimap<std::chrono::milliseconds, std::weak_ptr<std::function<void()>>> _alarms;
};
