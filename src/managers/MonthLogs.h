#pragma once

#include "models/Context.h"
#include "records/Month.h"
#include "records/Rituals.h"

/// The month side of `GoalLogManager`: asks for a month's logs and announces its grid and its statistics.
class MonthLogs : public QObject {
    Q_OBJECT

public:
    /// `rituals` belong to `GoalManager`, and are read as they are at each moment.
    MonthLogs(const Context &context, const Rituals &rituals);

    [[nodiscard]] const MonthCellList &monthDays() const { return _monthDays; }
    [[nodiscard]] const GoalVO &month_goalVO() const { return _monthGoal; }
    [[nodiscard]] bool month_bAwesome() const { return _monthGoal.key.isEmpty(); }

    /// With a `step` of -1 or 1 it is the month of the ritual before or after; past either end, the awesome month.
    void setupMonthGoalLogs(const DateVO &date, const std::optional<GoalVO> &goal, int step);
    void setupServerMonthGoalLogs(const GoalLogList &logs, const QString &goalKey, const DateVO &date);
    void setupMonthAwesome(const DateVO &date);
    void setupFetchedMonthAwesome(const GoalLogList &logs, const DateVO &date);

signals:
    void monthListChange();

protected:
    Context _context;
    const Rituals &_rituals;

private:
    [[nodiscard]] std::optional<GoalVO> ritualBeside(const std::optional<GoalVO> &goal, int step) const;
    void showMonth(const DateVO &date, const GoalVO &goal, const QHash<int, WeekValue> &byWeek);

    GoalVO _monthGoal;
    MonthCellList _monthDays;
};
