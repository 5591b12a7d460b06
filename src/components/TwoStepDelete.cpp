/*
 * Runs a delete's confirmation on one timer: the first wait of 3000 ms starts the second of 1000
 * ms from its own callback, so `confirm` is heard for 4000 ms.
 */
#include "components/TwoStepDelete.h"

using namespace std::chrono_literals;

namespace {
constexpr auto ARMED_TIME = 3000ms;
constexpr auto FADE_TIME = 1000ms;
} // namespace

int TwoStepDelete::fadeTime()
{
    return FADE_TIME.count();
}

void TwoStepDelete::arm()
{
    enter(Armed);
    _confirmDeleteTimer.start(ARMED_TIME, [this] {
        enter(Fading);
        _confirmDeleteTimer.start(FADE_TIME, [this] { enter(Idle); });
    });
}

void TwoStepDelete::confirm()
{
    if (_phase != Idle)
        emit confirmed();
}

void TwoStepDelete::enter(Phase phase)
{
    _phase = phase;
    emit phaseChanged();
}
