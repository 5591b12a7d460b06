#pragma once

#include "database/tables/GoalLogTable.h"
#include "database/tables/ServerCopy.h"

/// Lays the stored week values out for the present first day of the week, so that every date keeps its pearl.
///
/// Only Sunday moves: from Monday it closes a week, from Sunday it opens the next. So each row in the other layout
/// hands its Sunday to the same ritual's neighbouring week. A new layout is no change of the user's: each row keeps its
/// state, and a row waits for its upload only where it takes a Sunday that the server does not have.
class StartWeekConversion : TableDAO {
public:
    enum class Cause {
        User,        ///< The user has just chosen the first day.
        OtherDevice, ///< Rows that another device laid out; a pearl waiting here for its upload stays.
    };

    StartWeekConversion(const Context &context, SqlConnection &connection, GoalLogTable &table, Cause cause);

    /// Call within a transaction. False when there was nothing to convert.
    bool run();
    /// Whether any live log is in the other layout.
    [[nodiscard]] bool isNeeded() const;

private:
    /// Just enough of a log: years of them are held at once.
    struct Row {
        qint64 id = 0;
        int ritual = 0;
        QString goalkey;
        int week = 0;
        WeekValue value;
        SyncState state = SyncState::InStep;
        bool isNew = false; ///< The state that a change gives it is `Created`.
        bool foreign = false;
        bool changed = false;
    };

    void readRows();
    void append(const Row &row);
    void handOverSunday(qsizetype index);
    void addNeighbour(const Row &giver, int week);
    [[nodiscard]] GoalLogVO logOf(const Row &row) const;
    void store();

    GoalLogTable &_table;
    Cause _cause;
    FirstDay _to;
    FirstDay _from;
    QList<Row> _rows;
    QHash<std::pair<int, int>, qsizetype> _shown; ///< By ritual and week: the row that the week screen shows.
    ServerCopy::Logs _server;
};
