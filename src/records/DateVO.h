#pragma once

/// Where a date, and the month around it, lie in the week numbering. Days are columns, 1 to 7.
struct DateVO {
    /// Stands for "no week". No week before it can be shown.
    static constexpr int NO_WEEK = -1;

    int week = 0;
    int dayofweek = 0;
    int weekMonthStart = 0;
    int weekMonthDay = 0;
    int numDaysMonth = 0;
    int weekMonthEnd = 0;
    int weekMonthDayEnd = 0;

    bool operator==(const DateVO &) const = default;
};
