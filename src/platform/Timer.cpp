/*
 * Arms a clock alarm that runs the stored call once, from a local that outlives the timer.
 */
#include "platform/Timer.h"

void Timer::start(std::chrono::milliseconds delay, std::function<void()> call)
{
    _call = std::move(call);
    _alarm = _clock.after(delay, [this] { ring(); });
}

void Timer::ring()
{
    const auto call = std::move(_call);
    stop();
    call();
}
