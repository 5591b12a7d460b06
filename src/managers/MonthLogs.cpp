/*
 * Picks the ritual whose month is to be shown, asks for its logs and turns the answer into cells
 * and statistics. Stepping past either end of the ritual list leads to the awesome month, and
 * stepping on from there enters the list at its other end. Both kinds of answer are gathered by
 * week and meet in showMonth.
 */
#include "managers/MonthLogs.h"

#include "events/AwesomeEvent.h"
#include "events/GoalLogEvent.h"
#include "events/MobileEvent.h"
#include "managers/MonthGrid.h"

MonthLogs::MonthLogs(const Context &context, const Rituals &rituals) : _context(context), _rituals(rituals) {}

void MonthLogs::setupMonthGoalLogs(const DateVO &date, const std::optional<GoalVO> &goal, int step)
{
    if (_rituals.grouped().size() < 2)
        return;
    const std::optional<GoalVO> wanted = step == 0 ? goal : ritualBeside(goal, step);
    if (!wanted) {
        setupMonthAwesome(date);
        return;
    }
    _monthGoal = *wanted;
    // Of the month's logs, only those of the ritual's key or of the name that it is listed under can be its own.
    const GoalVO *listed = _rituals.byKey(wanted->key);
    _context.send(GoalLogEvent{.type = GoalLogEvent::GETDATABASEMONTH,
                               .datevo = date,
                               .keygoal = wanted->key,
                               .goalvo = listed ? std::optional(*listed) : std::nullopt});
}

std::optional<GoalVO> MonthLogs::ritualBeside(const std::optional<GoalVO> &goal, int step) const
{
    const GoalList &grouped = _rituals.grouped();
    const int direction = step == -1 ? -1 : 1;
    qsizetype row = direction < 0 ? grouped.size() : -1;
    // Without a ritual to start from, the search begins just outside the list: step -1 finds the
    // last ritual, any other the first.
    if (goal) {
        row = _rituals.rowOfKey(goal->key);
        // A ritual that has left the list has no neighbours, so the month's present one is kept.
        if (row == Rituals::NO_ROW)
            return _monthGoal;
    }
    // Headers are skipped: from the last ritual of one category the next step lands on the first
    // of the following one.
    for (row += direction; row >= 0 && row < grouped.size(); row += direction) {
        if (!grouped[row].isHeader())
            return grouped[row];
    }
    return std::nullopt;
}

void MonthLogs::setupServerMonthGoalLogs(const GoalLogList &logs, const QString &goalKey, const DateVO &date)
{
    const GoalVO *listed = _rituals.byKey(goalKey);
    QHash<int, WeekValue> byWeek;
    for (const GoalLogVO &log : logs) {
        // A listed ritual also takes logs that lead to its row under another key; one no longer
        // listed can only be matched by key.
        const bool belongs = listed ? _rituals.rowOf(log) == _rituals.rowOfKey(goalKey)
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
    // Without a usable month, the cells and statistics on show stay.
    if (date.weekMonthStart == DateVO::NO_WEEK)
        return;
    const MonthGrid grid = MonthGrid::build(date, goal, byWeek, _context.app.firstDay());
    // Set before the event goes out, so that whoever handles it finds cells that fit the
    // statistics.
    _monthDays = grid.cells;
    _context.send(MobileEvent{.type = MobileEvent::MONTHDATACHANGE, .monthStats = grid.stats});
    emit monthListChange();
}
