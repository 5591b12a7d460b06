#pragma once

#include "database/tables/TableDAO.h"
#include "records/Day.h"
#include "records/GoalLogVO.h"

#include <QHash>

/// What this device last saw of the server's week logs: each one as it was downloaded or confirmed, in its own layout.
///
/// It is the base of every merge. A day on which this device's log differs from it is the user's change, which the next
/// upload carries; on any other day the server's present pearl is taken.
class ServerCopy : TableDAO {
public:
    using TableDAO::TableDAO;

    /// A ritual's key (the awesome logs have their own) and a week.
    using Place = std::pair<QString, int>;
    using Logs = QHash<Place, GoalLogVO>;

    /// The logs of all rituals in these weeks, both included.
    [[nodiscard]] Logs between(int firstWeek, int lastWeek) const;
    /// Those of one ritual.
    [[nodiscard]] Logs between(int firstWeek, int lastWeek, const QString &ritual) const;
    /// The pearl that the logs give the ritual on that day.
    [[nodiscard]] static Pearl pearlOn(const Logs &logs, const QString &ritual, Day day);
    /// One ritual's values by week, and the pearl that they give it on a day.
    using Weeks = QHash<int, WeekValue>;
    [[nodiscard]] static Pearl pearlOn(const Weeks &weeks, Day day);

    void remember(const GoalLogList &logs);
    /// The server has confirmed what this device sent.
    void confirm(const GoalLogVO &log);
    /// Before a log goes up. Should its answer be lost, the server's copy of it is still known for this device's own.
    void noteSending(const GoalLogVO &log);
    /// What went up in these weeks and has not been confirmed; few, if any.
    [[nodiscard]] Logs sentBetween(int firstWeek, int lastWeek) const;
    void forgetSent(const Place &place);
    void moveRitual(const QString &oldKey, const QString &newKey);
    void forgetRitual(const QString &key);
    /// Starts anew from the logs that are in step, as when a file first opens: for another account, whose history
    /// takes their place where it has other pearls.
    void restartFromLogsInStep();
};
