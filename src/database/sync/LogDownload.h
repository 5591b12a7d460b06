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

private:
    using Place = ServerCopy::Place;

    bool attachToRitual(GoalLogVO &log) const;
    void readLocal(int firstWeek, int lastWeek);
    /// The days of one week of this device's layout on which the server's pearl changed from `then` to `now`.
    void take(const Place &place, const QString &goalName, const ServerCopy::Weeks &now, const ServerCopy::Weeks &then);
    void write();

    Context _context;
    Tables &_tables;
    FirstDay _firstDay;
    QHash<QString, GoalVO> _goals;
    QSet<QString> _goalNames;
    ServerCopy::Logs _server;       ///< What the server holds now, as far as this device knows.
    QHash<Place, GoalLogVO> _local; ///< The logs that the week screen shows.
    QSet<Place> _added;             ///< Where no log of this device held a day yet.
    QSet<Place> _changed;
};
