#include "managers/MonthLogs.h"

#include "events/AwesomeEvent.h"
#include "events/GoalLogEvent.h"
#include "events/MobileEvent.h"
#include "managers/MonthGrid.h"
#include "records/Lookup.h"

MonthLogs::MonthLogs(const Context &context) : _context(context) {}

void MonthLogs::setupMonthGoalLogs(const DateVO &date, const std::optional<GoalVO> &goal, int step)
{
    if (_goals.size() < 2)
        return;
    const std::optional<GoalVO> wanted = step == 0 ? goal : ritualBeside(goal, step);
    if (!wanted) {
        setupMonthAwesome(date);
        return;
    }
    _monthGoal = *wanted;
    _context.send(GoalLogEvent{.type = GoalLogEvent::GETDATABASEMONTH, .datevo = date, .keygoal = wanted->key});
}

std::optional<GoalVO> MonthLogs::ritualBeside(const std::optional<GoalVO> &goal, int step) const
{
    const int direction = step == -1 ? -1 : 1;
    qsizetype row = direction < 0 ? _goals.size() : -1;
    if (goal) {
        const GoalVO *listed = findBy(_goals, &GoalVO::key, goal->key);
        if (!listed)
            return _monthGoal;
        row = listed - _goals.constData();
    }
    for (row += direction; row >= 0 && row < _goals.size(); row += direction) {
        if (!_goals[row].isHeader())
            return _goals[row];
    }
    return std::nullopt;
}

void MonthLogs::setupServerMonthGoalLogs(const GoalLogList &logs, const QString &goalKey, const DateVO &date)
{
    const GoalVO *listed = findBy(std::as_const(_goals), &GoalVO::key, goalKey);
    QHash<int, WeekValue> byWeek;
    for (const GoalLogVO &log : logs) {
        const bool belongs = listed ? _index.rowOf(log) == listed - _goals.constData()
                                    : log.goalkey == goalKey && log.onserver != SyncState::Deleted;
        if (belongs)
            byWeek.insert(log.week, log.value);
    }
    showMonth(date, listed ? *listed : GoalVO(), byWeek);
}

void MonthLogs::setupMonthAwesome(const DateVO &date)
{
    _context.send(AwesomeEvent{.type = AwesomeEvent::GETDATABASEMONTH, .datevo = date});
}

void MonthLogs::setupFetchedMonthAwesome(const GoalLogList &logs, const DateVO &date)
{
    _monthGoal = GoalVO::awesomeness();
    QHash<int, WeekValue> byWeek;
    for (const GoalLogVO &log : logs)
        byWeek.insert(log.week, log.value);
    showMonth(date, _monthGoal, byWeek);
}

void MonthLogs::showMonth(const DateVO &date, const GoalVO &goal, const QHash<int, WeekValue> &byWeek)
{
    if (date.weekMonthStart == DateVO::NO_WEEK)
        return;
    const MonthGrid grid = MonthGrid::build(date, goal, byWeek, _context.app.firstDay());
    _monthDays = grid.cells;
    _context.send(MobileEvent{.type = MobileEvent::MONTHDATACHANGE, .monthStats = grid.stats});
    emit monthListChange();
}
