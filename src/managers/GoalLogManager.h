#pragma once

#include "managers/MonthLogs.h"
#include "records/DayItemVO.h"

class GoalManager;

/// Holds the shown week and the shown month, and turns taps and fill-ups into week logs to store.
///
/// Nothing is cached: every week and month comes from the database, within the dispatch that asks for it. The rows
/// follow the rituals of `GoalManager` in the same step as they change.
class GoalLogManager : public MonthLogs {
    Q_OBJECT

public:
    GoalLogManager(const Context &context, const GoalManager &goals);

    /// Fetches the week of the current date again, after the stored logs or their layout have changed.
    void flushCache();

    /// One for each row of the grouped list; the same object for the whole run.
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
    /// The rows have been made anew for new rituals; their logs have been fetched again if a week is shown.
    void ritualsFollowed();
    void weekLogsArrayChange();
    void superManWeekChange();

private:
    /// Makes the rows anew for the rituals and fetches their logs again.
    void followRituals();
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
