#pragma once

#include "database/Tables.h"
#include "database/sync/LogAnswers.h"
#include "records/Entity.h"

#include <QSet>

/// Stores what a run downloads. A change that waits for its upload is never touched.
///
/// Each answer is stored in one transaction, except the week logs, whose answers are held and stored together.
class PopulateDatabase {
public:
    PopulateDatabase(const Context &context, Tables &tables, SyncRun &run);

    void populateCategoriesFromXML(const EntityList &entities);
    void populateGoalsFromXML(const EntityList &entities);
    void populateGoalLogsFromXML(const EntityList &entities);
    void populateAwesomeFromXML(const EntityList &entities);
    void populateCommentsFromXML(const EntityList &entities);
    /// Takes the server's present logs of the weeks around a log that is about to go up, quietly.
    void mergeBeforeUpload(const EntityList &entities, bool awesome);
    /// Stores the held answers of week logs. A failure to store them fails the run.
    void storeHeldLogs();
    /// Before another account's file is opened: stores what is held in the old one, and forgets what it noted of it.
    void leaveAccount();

    /// Stores the sample rituals that come with the app as if the server had listed them.
    void populateGoalsFromSample();

    /// At the end of a good run, marks for upload what had to see the downloads first; true when another run has
    /// something to send.
    bool releaseHeldBackUploads();

private:
    void store(const EntityList &entities, const std::function<void()> &steps);
    /// Tells the run and the status strip that an answer with records came.
    void noteAnswer();
    /// Stores what `steps` writes in one transaction, which outside a run tells the managers of the change.
    void commit(const std::function<void()> &steps);
    void storeLogs(const EntityList &entities, GoalLogVO (*read)(const Entity &), bool awesome);
    template <class DAO, class Record, class Remove>
    void storeNamed(DAO &table, QList<Record> records, Remove remove);

    Context _context;
    Tables &_tables;
    SyncRun &_run;
    QSet<QString> _refusedDeletes; ///< Categories that the server has deleted and a ritual here still points at.
    LogAnswers _logs;
};
