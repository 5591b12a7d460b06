/*
 * Works out a week's rest days and awesome days column by column, on values that are passed in and
 * handed back, so nothing is stored here.
 */
#include "managers/WeekRules.h"

namespace {

bool isAwesome(const DayItemList &rows, int column, FirstDay firstDay)
{
    bool anyRitual = false;
    for (const DayItemVO &row : rows) {
        if (row.isHeader())
            continue;
        if (row.value.at(column, firstDay) == Pearl::None)
            return false;
        // Rows that are all headers, or no rows at all, make no day awesome.
        anyRitual = true;
    }
    return anyRitual;
}

} // namespace

WeekValue WeekRules::filledUp(WeekValue value, const GoalVO &goal, int lastColumn, FirstDay firstDay)
{
    int allowance = DAYS_PER_WEEK - std::clamp(goal.numperweek, 0, DAYS_PER_WEEK);
    for (int column = 1; column <= lastColumn; ++column) {
        const bool mayRest = allowance > 0 && goal.dowtarget.at(column, firstDay) != Target::Committed;
        if (mayRest && value.at(column, firstDay) == Pearl::None)
            value = value.with(column, Pearl::Blue, firstDay);
        // Days that were blue already use up the allowance too. At 5 days a week it is 2, so of
        // three blank, uncommitted days at the start only the first two turn blue.
        if (value.at(column, firstDay) == Pearl::Blue)
            --allowance;
    }
    return value;
}

WeekValue WeekRules::awesomeDays(WeekValue before, const DayItemList &rows, int firstColumn, int lastColumn,
                                 FirstDay firstDay)
{
    // Each column in the range is overwritten, so a day can lose its gold again. Columns outside
    // it keep what `before` holds.
    for (int column = firstColumn; column <= lastColumn; ++column)
        before = before.with(column, isAwesome(rows, column, firstDay) ? Pearl::Gold : Pearl::None, firstDay);
    return before;
}
