#pragma once

#include "records/TargetDays.h"
#include "records/WeekValue.h"

#include <QList>

/// One row of the week grid.
struct DayItemVO {
    static constexpr int NO_LOG = -1;

    int nref = NO_LOG; ///< The index, among the week's logs, of the one that the row shows.
    WeekValue value;
    TargetDays dowtarget;

    [[nodiscard]] bool isHeader() const { return value == WeekValue::header(); }
};

using DayItemList = QList<DayItemVO>;
