#pragma once

#include "database/tables/GoalLogTable.h"

/// Lays the stored week values out for the present first day of the week, so that every date keeps its pearl.
///
/// Only Sunday moves: from Monday it closes a week, from Sunday it opens the next. So each row in the other layout
/// hands its Sunday to the same ritual's neighbouring week.
class StartWeekConversion : TableDAO {
public:
    enum class Cause {
        User,        ///< Every row that changes has to go to the server.
        OtherDevice, ///< Every row keeps its state.
    };

    StartWeekConversion(const Context &context, SqlConnection &connection, GoalLogTable &table);

    /// Call within a transaction. Gives the rows that it wrote.
    GoalLogList run(Cause cause);

private:
    struct Row {
        GoalLogVO log;
        int ritual = 0;
        bool foreign = false;
        bool changed = false;
        bool added = false;
    };

    [[nodiscard]] bool anyForeign() const;
    void readRows();
    void handOverSunday(qsizetype index, Cause cause);
    GoalLogList store(Cause cause);

    GoalLogTable &_table;
    FirstDay _to;
    FirstDay _from;
    QList<Row> _rows;
    QHash<std::pair<int, int>, qsizetype> _shown; ///< By ritual and week: the row that the week screen shows.
    QStringList _unsentSundays;
};
