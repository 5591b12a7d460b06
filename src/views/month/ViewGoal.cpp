#include "views/month/ViewGoal.h"

#include "events/AwesomeEvent.h"
#include "events/GoalLogEvent.h"
#include "presenter/MobileGoalsPresenter.h"
#include "records/Keys.h"
#include "views/month/CommitmentLine.h"

#include <QFile>

using namespace Qt::StringLiterals;

ViewGoal::ViewGoal(const ScreenSetup &setup, MobileGoalsPresenter &viewadapter)
    : Screen(setup), _viewadapter(viewadapter), _rituals(viewadapter.rituals, app()), _side(app()),
      _publishing(context(), *this)
{
    connect(&viewadapter, &MobileGoalsPresenter::monthDataChanged, this,
            [this](const MonthStats &stats) { _monthStats = stats; });
    connect(&viewadapter, &MobileGoalsPresenter::goalListGroupedChange, this, &ViewGoal::followLists);
    connect(&viewadapter, &MobileGoalsPresenter::dayGoalsMobileChange, this, &ViewGoal::followLists);
}

void ViewGoal::activate()
{
    if (const auto *wanted = data<MonthData>())
        _rituals.setupGoal(*wanted);
    requestMonth();
    if (std::exchange(mobile().bHackEvernoteAuth, false))
        openPublishing(data<MonthData>() ? data<MonthData>()->publishMonth : std::nullopt);
    app().uiFeedback(false);
}

QString ViewGoal::commitment() const
{
    return commitmentLine(_rituals.goalVO(), app().firstDay());
}

void ViewGoal::changeMonth(bool forward)
{
    if (_publishing.isRunning())
        return;
    app().dateDealings().getShiftedVO(forward ? DateDealings::NEXT_MONTH : DateDealings::PREVIOUS_MONTH);
    requestMonth();
}

void ViewGoal::swipeVertically(bool up, bool overSidePanel)
{
    if (!_publishing.isRunning() && (mobile().tabletMode() || (!mobile().portraitMode() && overSidePanel)))
        tourGoals(up);
}

void ViewGoal::stepRitual(bool forward)
{
    if (!_publishing.isRunning())
        tourGoals(forward);
}

void ViewGoal::editRitual()
{
    if (bEditRitualVisible())
        push({ScreenId::EditGoalDialog, _rituals.goalVO()});
}

void ViewGoal::openPublishing(std::optional<QDate> month)
{
    if (!_bRitualReady || _publishing.isRunning())
        return;
    _publishingShown = true;
    emit publishingShownChanged();
    _publishing.publishStartsHere(_rituals.count(), month);
}

void ViewGoal::evernoteAuth()
{
    // The screen is made anew when the sign-in is over: on the ritual that it shows now, and with the month that the
    // user chose to publish.
    const GoalVO &shown = _rituals.goalVO();
    remember(MonthData{.name = _rituals.bAwesome() ? Keys::AWESOME_NAME : shown.name,
                       .key = shown.key,
                       .publishMonth = _publishing.chosenMonth()});
    push({ScreenId::OAuthViewEvernote});
}

void ViewGoal::goHome()
{
    popToFirstView(TabbedNavigator::Pop);
}

void ViewGoal::setupMonth(QDate date)
{
    _bScrollingRituals = true;
    _bRitualReady = false;
    app().dateDealings().getDateVO(date);
    requestMonth();
}

std::optional<GoalVO> ViewGoal::getRitualSnapshot()
{
    if (!_bRitualReady)
        return std::nullopt;
    const QString path = mobile().getTemporaryFile(SNAPSHOT_FILE);
    // Should the new picture fail, no note may get the one of the ritual before.
    QFile::remove(path);
    if (const auto failure = _side.captureImage(path))
        mobile().utils.errorLogs(u"The picture of the month could not be written: "_s + *failure);
    return _rituals.goalVO();
}

void ViewGoal::gotoNextRitual()
{
    _bRitualReady = false;
    callLater(this, [this] { tourGoals(true); });
}

void ViewGoal::finishedPublishing()
{
    _bScrollingRituals = false;
    _publishingShown = false;
    emit publishingShownChanged();
}

void ViewGoal::requestMonth()
{
    if (!isActive())
        return;
    DateDealings &dates = app().dateDealings();
    const DateVO date = dates.getCurrentDateVO().value_or(DateVO{.weekMonthStart = DateVO::NO_WEEK});
    _monthStats.reset();
    if (_rituals.bAwesome())
        send(AwesomeEvent{.type = AwesomeEvent::GETMONTH, .datevo = date});
    else
        send(GoalLogEvent{.type = GoalLogEvent::GETMONTH, .datevo = date, .goalvo = _rituals.goalVO()});
    // The answer is in by now. A month that cannot be laid out gets none, and the presenter still holds another's days.
    const QDate shown = dates.currentDate();
    _side.show(dates.getMonthString({}, false), _monthStats ? _viewadapter.monthDays : MonthCellList(), name(),
               QDate(shown.year(), shown.month(), 1));
    ritualReady();
}

void ViewGoal::ritualReady()
{
    if (!std::exchange(_bRitualReady, true) && _bScrollingRituals)
        callLater(this, [this] { _publishing.publishNoteNow(); });
}

void ViewGoal::tourGoals(bool forward)
{
    _rituals.tourGoals(forward);
    emit ritualChanged();
    requestMonth();
}

void ViewGoal::followLists()
{
    // The lists are announced from within a load, perhaps several times over.
    if (std::exchange(_listsChanged, true))
        return;
    callLater(this, [this] {
        _listsChanged = false;
        // Without the flag, a step to the next ritual is on its way and will read the new lists.
        if (!_bRitualReady || !isActive())
            return;
        _rituals.follow();
        emit ritualChanged();
        requestMonth();
    });
}
