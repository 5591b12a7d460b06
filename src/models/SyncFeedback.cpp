/*
 * Turns the notices of a sync run and of its server requests into the contents of a week screen's
 * strip and the mode of the sync icon. Run notices pass through show(), which fills the strip and
 * hands the icon mode on; request notices change just the busy flag and, unless told not to, the
 * icon. One timer delays the redraw for green, the other clears the end message. The strip held
 * since the start of a run is still written to when another screen takes over.
 */
#include "models/SyncFeedback.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {
constexpr auto UI_FEEDBACK_MIN_VERBOSE = 1000ms;
constexpr auto GREEN_DELAY = 1000ms;
constexpr int USUAL_STEPS = 10;
constexpr int JUST_BEGUN = 10;
constexpr int NEARLY_DONE = 90;
constexpr int DONE = 100;
} // namespace

SyncFeedback::SyncFeedback(Clock &clock) : _iconTimer(clock), _displayTimer(clock) {}

void SyncFeedback::uiFeedbackVerbose(SyncNotice notice, int total)
{
    if (notice == SyncNotice::Started) {
        _steps = 0;
        _held = _active;
    }
    // Without a strip the notice is dropped: no step is counted and the icon keeps its mode.
    if (!heldStrip())
        return;

    switch (notice) {
    case SyncNotice::Started:
        show(u"Sync Started"_s, true, true, JUST_BEGUN, StatusIcon::Starting);
        break;
    case SyncNotice::Step:
        ++_steps;
        // Without a total 10 steps are assumed, so step 3 gives 3 * 100 / 10 = 30. Step 1 of 40
        // gives 2, raised to 10; a step beyond the total stays at 90.
        show(u"Sync in Progress"_s, true, true,
             std::clamp(_steps * DONE / (total ? total : USUAL_STEPS), JUST_BEGUN, NEARLY_DONE), StatusIcon::Yellow);
        break;
    case SyncNotice::Finished:
        showEnd(u"Sync Finished"_s, _showsRun, DONE, StatusIcon::Green);
        break;
    case SyncNotice::Failed:
        showEnd(u"Sync Failed"_s, true, NEARLY_DONE, StatusIcon::Red);
        break;
    }
}

void SyncFeedback::uiFeedbackServer(ServerNotice notice, bool noIcon)
{
    // While an end message stands, requests leave the strip alone.
    if (SyncStrip *strip = heldStrip(); strip && !_displayTimer.isRunning()) {
        strip->busy = notice == ServerNotice::Started;
        emit strip->changed();
    }
    if (!noIcon) {
        setupSyncImagesFeedback(notice == ServerNotice::Started  ? StatusIcon::Yellow
                                : notice == ServerNotice::Failed ? StatusIcon::Red
                                                                 : StatusIcon::Green);
    }
}

void SyncFeedback::uiFeedback(bool busy)
{
    uiFeedbackServer(busy ? ServerNotice::Started : ServerNotice::Succeeded, true);
}

void SyncFeedback::setLastSyncMode(StatusIcon mode)
{
    // The new mode is stored first, so the test for red inside the call does not stop green.
    if (std::exchange(_lastSyncMode, mode) != mode)
        setupSyncImagesFeedback(mode);
}

void SyncFeedback::setupSyncImagesFeedback(StatusIcon mode)
{
    if (mode == StatusIcon::Green && (_lastSyncMode == StatusIcon::Red || _lastSyncMode == StatusIcon::RedSlash))
        return;
    _lastSyncMode = mode;
    // Green waits, so that the icon does not flicker between the requests of a run.
    if (mode != StatusIcon::Green)
        redrawIcons();
    else if (!_iconTimer.isRunning())
        _iconTimer.start(GREEN_DELAY, [this] { redrawIcons(); });
}

SyncStrip *SyncFeedback::heldStrip()
{
    if (!_held)
        _held = _active;
    return _held;
}

void SyncFeedback::show(const QString &text, bool visible, bool busy, int progress, StatusIcon icon)
{
    _showsRun = busy;
    // The end of an earlier run must not clear the strip in the middle of this one.
    if (_showsRun)
        _displayTimer.stop();
    if (SyncStrip *strip = heldStrip()) {
        strip->text = text;
        strip->textVisible = visible;
        strip->busy = busy;
        strip->progress = progress;
        emit strip->changed();
    }
    setupSyncImagesFeedback(icon);
}

void SyncFeedback::showEnd(const QString &text, bool visible, int progress, StatusIcon icon)
{
    show(text, visible, false, progress, icon);
    // Clearing asks for green, which red refuses, so the icon of a failed run stays red.
    if (visible)
        _displayTimer.start(UI_FEEDBACK_MIN_VERBOSE, [this] { show({}, false, false, 0, StatusIcon::Green); });
}

void SyncFeedback::redrawIcons()
{
    if (_active)
        emit _active->iconsStale();
}
