#pragma once

#include "database/tables/GoalLogTable.h"
#include "records/GoalVO.h"

/// The table `goallogs`: one row for each ritual and week, and one for each week's awesome days.
class GoalLogDAO final : public GoalLogTable {
public:
    using GoalLogTable::GoalLogTable;

    /// Stores a log and, when it can, sends it to the server at once.
    void postGoalLog(CRUD operation, GoalLogVO log);
    /// Marks every log of a ritual deleted.
    void deleteGoalLogs(const GoalVO &goal);
    /// Asks for a stored log's upload, as far as the gate and its keys allow.
    void uploadAtOnce(const GoalLogVO &log) const;

    /// Converts the stored values to the first day that the user has just chosen.
    bool fixupGoalLogsForStartWeekChange();
    /// Converts the values that another device laid out for the other first day. Nothing is uploaded for that.
    void convertForeignLayout();

    /// Logs that still point at the local key of the ritual's name follow it to its present key.
    bool updateGoalLogs(const GoalVO &goal);
    /// Points a ritual's logs at its new key. Where that has a log of the same week, the two become one.
    void updateGoalLogsEx(const QString &oldGoalKey, const QString &newGoalKey);
    /// Gives a log a key in server form. None while the user has no identifier.
    std::optional<QString> changeKeyFromLocal(GoalLogVO &log);

    /// The log as it is to be sent now, or none when it no longer needs to go or its ritual has to go first.
    [[nodiscard]] std::optional<GoalLogVO> beginUpload(const QString &key);
    void serverUpdateFinished(const QString &key, const QString &oldKey);
    void serverDeleteFinished(const QString &key) { remove(key); }
    /// After a reset of the server, marks every log with a local key or a local ritual key as new.
    void attemptFixUp();

private:
    void updateAwesome(GoalLogVO log);

    std::optional<GoalLogVO> _sent;
};
