#pragma once

#include "records/DateVO.h"
#include "records/GoalVO.h"
#include "records/Month.h"

#include <QHash>

/// One ritual's month, laid out in whole weeks and counted.
struct MonthGrid {
    MonthCellList cells;
    MonthStats stats;

    [[nodiscard]] static MonthGrid build(const DateVO &month, const GoalVO &goal, const QHash<int, WeekValue> &byWeek,
                                         FirstDay firstDay);
};
