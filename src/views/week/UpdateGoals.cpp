/*
 * Ties the week grid, the sync strip and the greeting to the date that `dateDealings` holds. The
 * first activation waits for a short timer and then loads the database; later ones ask for the
 * shown week and redraw at once. Changes of layout, of the day's goals and of the date all end in
 * `shownChanged`, from which the labels and the column of today are read again. Waiting taps are
 * reported before the screen pages, syncs or is left.
 */
#include "views/week/UpdateGoals.h"

#include "enum/Setting.h"
#include "events/DatabaseSyncEvent.h"
#include "events/GoalEvent.h"
#include "presenter/MobileGoalsPresenter.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {
/// Lets the first frame reach the screen before the database is read.
constexpr auto FIRST_LOAD_DELAY = 200ms;
/// Timers stand still while the device sleeps, so midnight is looked for instead of waited for.
constexpr auto MIDNIGHT_CHECK = 20s;
} // namespace

UpdateGoals::UpdateGoals(const ScreenSetup &setup, MobileGoalsPresenter &viewadapter)
    : Screen(setup), _viewadapter(viewadapter), _grid(setup.context, viewadapter), _loadTimer(context().clock()),
      _midnightTimer(context().clock())
{
    app().dateDealings().getTodayVO();

    connect(this, &Screen::currentStateChanged, this, &UpdateGoals::redraw);
    connect(&viewadapter, &MobileGoalsPresenter::dayGoalsMobileChange, this, &UpdateGoals::redraw);
    connect(&viewadapter, &MobileGoalsPresenter::goalListGroupedChange, this, [this] {
        // The layout is worked out anew first, because the arrival of rituals ends the NoRituals
        // state.
        refreshState();
        // A first sync has brought the rituals that the greeting asks for.
        if (_viewadapter.bGotGoals())
            setGettingStartedOpen(false);
    });
    connect(&_strip, &SyncStrip::iconsStale, this, &UpdateGoals::setupSyncImages);
    connect(&mobile(), &MobileAppDataModel::onlineStatusChanged, this, &UpdateGoals::setupSyncImages);
}

LayoutState UpdateGoals::getCurrentViewState() const
{
    // Focus mode comes first, so it shows one day on every device, and even when there are no
    // rituals.
    if (focusMode())
        return LayoutState::PortraitPhone;
    return _viewadapter.bGotGoals() ? Screen::getCurrentViewState() : LayoutState::NoRituals;
}

void UpdateGoals::activate()
{
    // `deactivate` takes this pointer back, so it is set only while the screen is active.
    app().setUpdateGoalsView(&_strip);
    setupSyncImages();
    watchForMidnight();
    // Nothing is drawn yet on the first activation; `load` does the rest, including the greeting.
    if (!isLoaded()) {
        _loadTimer.start(FIRST_LOAD_DELAY, [this] { load(); });
        return;
    }
    refreshDataProvider();
    redraw();
    // `exchange` runs only when there are no rituals, so an activation with rituals does not use
    // up the one greeting.
    setGettingStartedOpen(currentState() == LayoutState::NoRituals && !std::exchange(_bPopupShown, true));
}

void UpdateGoals::deactivate()
{
    _grid.reportPendingTaps();
    // Leaving before the delay is over cancels the load. `isLoaded()` is then still false, so the
    // next activation starts the timer again.
    _loadTimer.stop();
    _midnightTimer.stop();
    // A greeting that was covered before it was read comes again.
    if (_gettingStartedOpen)
        _bPopupShown = false;
    setGettingStartedOpen(false);
    app().setUpdateGoalsView(nullptr);
}

void UpdateGoals::load()
{
    // Marks the data as loaded before the request, so `isLoaded()` is true for whatever reacts to
    // it.
    app().nInitialized = 1;
    app().uiFeedbackVerbose(SyncNotice::Step);
    send(GoalEvent{.type = GoalEvent::GETDATABASECATEGORIES});
    emit shownChanged();
    setGettingStartedOpen(currentState() == LayoutState::NoRituals && !std::exchange(_bPopupShown, true));
}

void UpdateGoals::redraw()
{
    // Signals also reach the screen while it is covered. They are dropped here, since `activate`
    // redraws.
    if (!isActive())
        return;
    // Day 0 stands for the whole week.
    _grid.show(currentState() == LayoutState::PortraitPhone ? shownDate().dayofweek : 0);
    emit shownChanged();
}

void UpdateGoals::refreshDataProvider()
{
    const DateVO date = shownDate();
    _viewadapter.setDay(date.week, date.dayofweek);
}

int UpdateGoals::todayColumn() const
{
    const auto today = DateDealings::recordOf(context().clock().now().date(), app().firstDay());
    // If today is day 3 of the shown week, the result is 3; with another week on show it is 0.
    return today && today->week == shownDate().week ? today->dayofweek : 0;
}

void UpdateGoals::watchForMidnight()
{
    // The date is captured at each start. The check that finds a new date announces it once, as
    // the next start captures the new one.
    _midnightTimer.start(MIDNIGHT_CHECK, [this, day = context().clock().now().date()] {
        if (context().clock().now().date() != day)
            emit shownChanged();
        watchForMidnight();
    });
}

void UpdateGoals::page(bool forward)
{
    _grid.reportPendingTaps();
    // Going from day 3 to day 4 keeps the week, so the redraw below is needed. Going past the
    // week's last day changes it, and the redraw is left to the arriving rows.
    const int weekBefore = shownDate().week;
    if (currentState() == LayoutState::PortraitPhone)
        app().dateDealings().getShiftedVO(forward ? DateDealings::NEXT_DAY : DateDealings::PREVIOUS_DAY);
    else
        app().dateDealings().getShiftedVO(forward ? DateDealings::NEXT_WEEK : DateDealings::PREVIOUS_WEEK);
    refreshDataProvider();
    // Another week is drawn when its rows arrive.
    if (shownDate().week == weekBefore)
        redraw();
}

void UpdateGoals::toggleFocusMode()
{
    if (currentState() == LayoutState::NoRituals) {
        mobile().commitmentDialog();
        return;
    }
    // From here `focusMode()` gives the new value, which is the one stored.
    app().showCommitmentRitualsOnly = !focusMode();
    mobile().setPersistenceProperty(Setting::COMMITMENT_MODE, focusMode() ? u"true"_s : u"false"_s);
    refreshState();
    // An upright phone may keep the same layout in both modes, so the redraw cannot be left to the
    // layout signal.
    redraw();
}

void UpdateGoals::sync()
{
    // The login is checked before the connection, so a user who is neither logged in nor online
    // reads about the login.
    if (!mobile().loggedIn) {
        emit messageRaised(u"You are currently not logged in."_s +
                           (app().username ? QString() : u"\nYou must sign-up first (settings).\n"_s));
    } else if (!mobile().bInternet()) {
        emit messageRaised(u"Not currently able to connect to server. Please try again later."_s);
    } else {
        _grid.reportPendingTaps();
        app().uiFeedbackVerbose(SyncNotice::Started);
        send(DatabaseSyncEvent{.type = DatabaseSyncEvent::STARTSYNC});
    }
}

void UpdateGoals::openSettings(bool helpFirst)
{
    if (!isActive())
        return;
    if (app().username && networkAllowed())
        send(DatabaseSyncEvent{.type = DatabaseSyncEvent::TESTCONNECTION});
    navigator().showSettings(helpFirst);
}

void UpdateGoals::setupSyncImages()
{
    const StatusIcon user = mobile().getUserNetworkStatus();
    _userImageSyncStatus = static_cast<int>(user);
    // Without a user status the sync icon is empty too; otherwise it shows the last sync mode.
    _syncImageSyncStatus = static_cast<int>(user == StatusIcon::None ? user : app().lastSyncMode());
    emit statusChanged();
}

void UpdateGoals::setGettingStartedOpen(bool open)
{
    // Setting the same value twice stays silent.
    if (std::exchange(_gettingStartedOpen, open) != open)
        emit gettingStartedChanged();
}
