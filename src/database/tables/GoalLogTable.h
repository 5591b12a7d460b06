#pragma once

#include "database/tables/TableDAO.h"
#include "records/DateVO.h"
#include "records/GoalLogVO.h"

/// Reads and writes the rows of `goallogs` as they are. Lists come in storage order: of two logs for one ritual and
/// week, the later one counts.
class GoalLogTable : public TableDAO {
public:
    using TableDAO::TableDAO;

    /// The rituals' logs of a week, or those of the ritual named, or the awesome log.
    [[nodiscard]] GoalLogList getWeekGoalLogs(const DateVO &date, bool awesome = false,
                                              const std::optional<QString> &goalName = {}) const;
    [[nodiscard]] GoalLogList getMonthGoalLogs(const DateVO &date, bool awesome = false) const;
    /// The logs of a month that can be a ritual's: those of its key or of its name.
    [[nodiscard]] GoalLogList getMonthGoalLogs(const DateVO &date, const QString &goalKey,
                                               const QString &goalName) const;
    /// All of one kind, by week.
    [[nodiscard]] GoalLogList getGoalLogs(bool awesome = false) const;
    /// Those of one kind whose pearls the server has yet to receive. Deleted logs are never sent.
    [[nodiscard]] GoalLogList getGoalLogsLocalOnly(bool awesome) const;
    [[nodiscard]] GoalLogList where(const QString &condition, SqlConnection::Parameters parameters = {}) const;
    [[nodiscard]] std::optional<GoalLogVO> find(const QString &key) const;

    void write(const GoalLogVO &log);
    /// As many writes, in their order, with few statements.
    void writeAll(const GoalLogList &logs);
    /// Stores the value and the state, and keeps the row's place in the storage order.
    void update(const GoalLogVO &log);
    void rename(const QString &oldKey, const QString &newKey);
    void remove(const QString &key);

private:
    [[nodiscard]] static QString ofKind(bool awesome);
};
