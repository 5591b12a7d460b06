#pragma once

#include "database/tables/GoalLogTable.h"
#include "database/tables/ServerCopy.h"
#include "records/GoalVO.h"

/// The table `goallogs`: one row for each ritual and week, and one for each week's awesome days.
class GoalLogDAO final : public GoalLogTable {
public:
    using GoalLogTable::GoalLogTable;

    /// Stores a log and, when it can, sends it to the server at once. With `shown`, the log is a tap on a row that
    /// showed that value: only the days that the tap changed are taken, onto the week as stored.
    void postGoalLog(CRUD operation, GoalLogVO log, std::optional<WeekValue> shown = std::nullopt);
    /// Marks every log of a ritual deleted.
    void deleteGoalLogs(const GoalVO &goal);
    /// Asks for a stored log's upload, as far as the gate and its keys allow.
    void uploadAtOnce(const GoalLogVO &log) const;

    /// Converts the stored values to the first day that the user has just chosen.
    bool fixupGoalLogsForStartWeekChange();
    /// Whether a live log is laid out for the other first day.
    [[nodiscard]] bool holdsForeignLayout();
    /// Converts the values that another device laid out for the other first day. Nothing is uploaded for that.
    void convertForeignLayout();

    /// Logs that still point at the local key of the ritual's name follow it to its present key.
    bool updateGoalLogs(const GoalVO &goal);
    /// Points a ritual's logs at its new key. Where that has a log of the same week, the two become one.
    void updateGoalLogsEx(const QString &oldGoalKey, const QString &newGoalKey);
    /// Gives a log a key in server form. None while the user has no identifier.
    std::optional<QString> changeKeyFromLocal(GoalLogVO &log);

    /// The log as it waits for its upload, or none when it no longer needs to go or its ritual has to go first.
    [[nodiscard]] std::optional<GoalLogVO> waitingUpload(const QString &key);
    /// The log as it is to be sent now, with both of its Sundays.
    [[nodiscard]] std::optional<GoalLogVO> beginUpload(const QString &key);
    /// The server's logs that hold one of this log's Sundays otherwise than it will: each goes up before the log, so
    /// that the two never tell a Sunday differently.
    [[nodiscard]] GoalLogList sundayRepairs(const QString &key);
    /// A repair's confirmation is never taken for that of an upload whose answer was lost.
    void beginRepair() { _sent.reset(); }
    [[nodiscard]] ServerCopy &serverCopy() { return _copy; }
    void serverUpdateFinished(const QString &key, const QString &oldKey);
    void serverDeleteFinished(const QString &key) { remove(key); }
    /// After a reset of the server, marks every log with a local key or a local ritual key as new, and every other live
    /// log as changed, since the server may have lost it. What this device last saw of the server stays the base of the
    /// merge, so that a change that another device sends meanwhile is taken, not overwritten.
    void attemptFixUp();

private:
    void updateAwesome(GoalLogVO log);
    void landOnStoredRows(GoalLogVO &log, std::optional<WeekValue> shown) const;
    /// The log's week with every day as this device shows it, both Sundays included, laid out as on the server.
    [[nodiscard]] GoalLogVO onWire(GoalLogVO log, const ServerCopy::Logs &server) const;
    /// Where it can, a week shows each Sunday with a pearl that its neighbour on the server hides. Otherwise it keeps
    /// the layout that it has there, and a new one avoids a Sunday that neither would show.
    [[nodiscard]] FirstDay layoutOnServer(const GoalLogVO &log, WeekValue days, const ServerCopy::Logs &server) const;
    [[nodiscard]] bool agreesWithServer(const GoalLogVO &row) const;

    ServerCopy _copy{_context, _sql};
    std::optional<GoalLogVO> _sent;
    GoalLogVO _sentWhole;
};
