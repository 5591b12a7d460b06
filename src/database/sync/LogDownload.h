#pragma once

#include "database/Tables.h"

/// Merges one answer's week logs into this device's, day by day.
///
/// A day takes the server's new pearl unless this device holds something else there than the server had before:
/// that is the user's change, which waits for its upload. Days are placed by date, so the layouts in which the server
/// and this device lay out their weeks do not matter.
class LogDownload {
public:
    LogDownload(const Context &context, Tables &tables);

    /// Call within a transaction. True when a log of this device changed.
    bool store(GoalLogList logs);
    /// The logs that showed another device's upload built without this device's own change: they keep the change
    /// and have to go up again.
    [[nodiscard]] const GoalLogList &reclaimed() const { return _reclaimed; }

private:
    using Place = ServerCopy::Place;

    struct Row {
        GoalLogVO log;
        bool added = false; ///< No log of this device held a day of it yet.
        bool changed = false;
        bool reclaimed = false; ///< It keeps a day that an overlapping upload left out.
    };
    /// What one ritual of the answer has around its weeks; each is looked up by week alone.
    struct Ritual {
        QString name;
        ServerCopy::Weeks then;        ///< What the server held before, as far as this device knows.
        ServerCopy::Weeks now;         ///< And what it holds now.
        QHash<int, QString> keys;      ///< The server's keys of its logs.
        QHash<int, Row> local;         ///< The logs that the week screen shows.
        QSet<int> weeks;               ///< The weeks of this device's layout that the answer touches.
        ServerCopy::Replaced replaced; ///< What this device's recent uploads replaced on the server.
    };

    /// Of two logs of one ritual and week in one answer, which the server should never list, neither clears a day.
    static GoalLogList withoutTwins(const GoalLogList &logs);

    bool attachToRitual(GoalLogVO &log) const;
    void readLocal(int firstWeek, int lastWeek, const std::optional<QString> &onlyRitual);
    /// The days of one week of this device's layout on which the server's pearl changed from `then` to `now`.
    void take(const QString &goalKey, Ritual &ritual, int week);
    bool write();

    Context _context;
    Tables &_tables;
    FirstDay _firstDay;
    QHash<QString, GoalVO> _goals;
    QSet<QString> _goalNames;
    QHash<QString, Ritual> _rituals;
    GoalLogList _reclaimed;
};
