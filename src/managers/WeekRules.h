#pragma once

#include "records/DayItemVO.h"
#include "records/GoalVO.h"

/// The rules of the game: rest days and awesome days.
namespace WeekRules {
/// Turns blank days blue, up to a column, as far as the ritual's rest days and commitments allow.
[[nodiscard]] WeekValue filledUp(WeekValue value, const GoalVO &goal, int lastColumn, FirstDay firstDay);
/// Works out again, for a range of columns, on which days every ritual has a pearl.
[[nodiscard]] WeekValue awesomeDays(WeekValue before, const DayItemList &rows, int firstColumn, int lastColumn,
                                    FirstDay firstDay);
} // namespace WeekRules
