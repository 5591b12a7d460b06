#pragma once

#include "database/Tables.h"

/// The answers of week logs that a run holds back to store them together, and what storing them leaves to do.
///
/// A first sync brings them in a hundred answers or more, and each commit would journal and sync again the same pages
/// of the indexes. They are stored at the latest before the run stores its sync time, so a run cut short leaves
/// nothing marked as done that is not stored.
class LogAnswers {
public:
    LogAnswers(const Context &context, Tables &tables, SyncRun &run);

    /// Holds an answer, or stores it at once where nothing may wait: the week on the screen, or outside a run.
    void hold(GoalLogList logs, bool awesome);
    /// Stores the held answers. A failure to store them fails the run.
    void store();
    /// Takes the server's present logs of the weeks around a log that is about to go up, quietly.
    void mergeBeforeUpload(const GoalLogList &logs);
    /// Forgets what is held without storing it.
    void clear() { _held.clear(); }
    /// Whether a stored answer has left logs that have to go up again in another run; asks only once.
    [[nodiscard]] bool takeSendAgain() { return std::exchange(_sendAgain, false); }

private:
    void refreshShownWeek(const GoalLogList &logs);
    [[nodiscard]] bool nearShownWeek(const GoalLogList &logs) const;
    /// Logs that have to go up again: at once outside a run, else in another run after this one.
    void sendAgain(const GoalLogList &logs);

    Context _context;
    Tables &_tables;
    SyncRun &_run;
    GoalLogList _held; ///< All of one kind.
    bool _awesome = false;
    int _firstWeek = 0; ///< The weeks that the held answers span.
    int _lastWeek = 0;
    bool _sendAgain = false;
};
