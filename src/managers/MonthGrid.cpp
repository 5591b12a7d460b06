/*
 * Lays one ritual's weeks out as seven cells each and counts the days that belong to the month,
 * where a day that is neither gold nor blue counts as missed.
 */
#include "managers/MonthGrid.h"

namespace {

void count(const MonthCell &cell, MonthStats &stats)
{
    ++stats.daysInMonth;
    ++(cell.valstate == Pearl::Gold   ? stats.yellowDays
       : cell.valstate == Pearl::Blue ? stats.blueDays
                                      : stats.missedDays);
    if (cell.dowtarget != Target::None)
        ++stats.targets;
}

} // namespace

MonthGrid MonthGrid::build(const DateVO &month, const GoalVO &goal, const QHash<int, WeekValue> &byWeek,
                           FirstDay firstDay)
{
    MonthGrid grid{.stats = {.goalName = goal.name, .dateweek = month.weekMonthStart}};
    for (int week = month.weekMonthStart; week <= month.weekMonthEnd; ++week) {
        for (int column = 1; column <= DAYS_PER_WEEK; ++column) {
            MonthCell cell{.valstate = byWeek.value(week).at(column, firstDay)};
            // With weekMonthDay 4, column 4 of the first week is day 1 and column 3 gives 0,
            // outside the month. Such cells keep their pearl but get no day or target and are not
            // counted.
            const int day = (week - month.weekMonthStart) * DAYS_PER_WEEK + column - month.weekMonthDay + 1;
            if (day >= 1 && day <= month.numDaysMonth) {
                cell.day = day;
                cell.dowtarget = goal.dowtarget.at(column, firstDay);
                count(cell, grid.stats);
            }
            grid.cells.append(cell);
        }
    }
    return grid;
}
