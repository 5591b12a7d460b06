#pragma once

#include "managers/MonthLogs.h"
#include "records/DayItemVO.h"

/// Holds the shown week and the shown month, and turns taps and fill-ups into week logs to store.
///
/// Nothing is cached: every week and month comes from the database, within the dispatch that asks for it.
class GoalLogManager : public MonthLogs {
    Q_OBJECT

public:
    using MonthLogs::MonthLogs;

    /// Takes the rituals and fetches the shown week again, so that the rows always mirror them.
    void setGoalListGrouped(const GoalList &grouped, const GoalList &deactivated);
    /// Fetches the week of the current date again, after the stored logs or their layout have changed.
    void flushCache();

    [[nodiscard]] const GoalList &goalListGrouped() const { return _goals; }
    /// One for each row of the grouped list.
    [[nodiscard]] const DayItemList &weekLogs() const { return _rows; }
    [[nodiscard]] int currentWeek() const { return _currentWeek; }
    [[nodiscard]] WeekValue superManWeek() const { return _superManWeek; }

    void setupWeekGoalLogs(const DateVO &date);
    void setupFetchedWeekGoalLogs(const GoalLogList &logs, const DateVO &date);
    void setupWeekAwesome(const DateVO &date);
    void setupFetchedWeekAwesome(const GoalLogList &logs, const DateVO &date);
    void refreshAwesomeView();

    /// A tap: `row` counts from 1, header rows included. Anything out of range changes nothing.
    void goalLogStatusChange(int column, int row, Pearl pearl);
    /// Fills up every ritual's rest days as far as the column.
    void pearlUp(int column);

signals:
    /// The last moment at which a row number and a column still mean what the screen shows.
    void rowsAboutToChange();
    void weekLogsArrayChange();
    void superManWeekChange();

private:
    [[nodiscard]] std::optional<DateVO> thisWeek() const;
    void makeEmptyRows();
    /// Stores a row that showed `shown` before the user changed it.
    void postRow(int index, WeekValue shown);
    void setupSuperManWeek(int firstColumn, int lastColumn, std::optional<Sound> gain = Sound::Awesome);

    int _currentWeek = DateVO::NO_WEEK;
    FirstDay _layout = FirstDay::Sunday; ///< The first day that the rows were fetched for.
    DayItemList _rows;
    GoalLogList _goalLogs;
    WeekValue _superManWeek;
    QString _currentWeekAwesomeKey;
    bool _listChanged = false; ///< The awesome days of the current week are to be worked out again.
};
