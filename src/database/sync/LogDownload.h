#pragma once

#include "database/Tables.h"

#include <QSet>

/// Stores one answer's week logs, so that each ritual keeps one log for each week.
class LogDownload {
public:
    LogDownload(const Context &context, Tables &tables);

    /// Call within a transaction.
    void store(GoalLogList logs);

private:
    using Place = std::pair<QString, int>; ///< A ritual's key and a week.

    void readHeld(const GoalLogList &logs);
    bool attachToRitual(GoalLogVO &log) const;
    void storeOne(GoalLogVO &log);
    /// Writes go out in batches, and before anything else that changes the table.
    void writeWaiting();
    [[nodiscard]] Place acrossSunday(const GoalLogVO &log) const;
    void settleSundays();

    Tables &_tables;
    FirstDay _firstDay;
    QStringList _unsentSundays;
    QHash<QString, GoalVO> _goals;
    QSet<QString> _goalNames;
    GoalLogList _storedBefore;
    QMultiHash<Place, const GoalLogVO *> _held; ///< Into those, and into the answer's logs as they are stored.
    QSet<QString> _unsentKeys;
    GoalLogList _unwritten;

    /// A row of this answer that is laid out for the other first day.
    struct Foreign {
        GoalLogVO log;
        bool isNew = false;
    };
    QHash<Place, Foreign> _foreign;
};
