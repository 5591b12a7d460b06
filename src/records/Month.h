#pragma once

#include "records/TargetDays.h"
#include "records/WeekValue.h"

#include <QList>
#include <QString>

/// One position of the month calendar.
struct MonthCell {
    static constexpr int OUTSIDE = -1;

    int day = OUTSIDE;
    Pearl valstate = Pearl::None;
    Target dowtarget = Target::None;
};

using MonthCellList = QList<MonthCell>;

/// How one ritual fared in one month.
struct MonthStats {
    int daysInMonth = 0;
    int missedDays = 0;
    int blueDays = 0;
    int yellowDays = 0;
    int targets = 0;
    QString goalName;
    QString dateStr;
    int dateweek = 0;
};
