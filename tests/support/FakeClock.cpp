/*
 * Keeps alarms in order of the elapsed time at which they fall due, and their calls only weakly,
 * so that dropping the handle from `after` calls an alarm off.
 */
#include "support/FakeClock.h"

namespace {
struct HeldCall final : Clock::Alarm {
    std::shared_ptr<std::function<void()>> call;
};
} // namespace

std::unique_ptr<Clock::Alarm> FakeClock::after(std::chrono::milliseconds delay, std::function<void()> call)
{
    auto alarm = std::make_unique<HeldCall>();
    alarm->call = std::make_shared<std::function<void()>>(std::move(call));
    _alarms.emplace(_elapsed + delay, alarm->call);
    return alarm;
}

void FakeClock::advance(std::chrono::milliseconds time)
{
    const auto end = _elapsed + time;
    while (!_alarms.empty() && _alarms.begin()->first <= end) {
        // Taken out before its call runs, so that the call may itself set alarms; one that falls
        // due by `end` still rings in this loop.
        const auto due = _alarms.extract(_alarms.begin());
        _elapsed = due.key();
        if (const auto call = due.mapped().lock())
            (*call)();
    }
    _elapsed = end;
}
