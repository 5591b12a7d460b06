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
    void take(const GoalLogVO &log, Day day, Pearl before, Pearl now);
    void write();

    Context _context;
    Tables &_tables;
    FirstDay _firstDay;
    QHash<QString, GoalVO> _goals;
    QSet<QString> _goalNames;
    ServerCopy::Logs _server;       ///< What the server holds now, as far as this device knows.
    QHash<Place, GoalLogVO> _local; ///< The logs that the week screen shows.
    QHash<Place, GoalLogVO> _added; ///< Days that no log of this device held yet.
    QSet<Place> _changed;
};
