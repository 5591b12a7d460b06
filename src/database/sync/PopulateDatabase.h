#pragma once

#include "database/Tables.h"
#include "records/Entity.h"

#include <QSet>

/// Stores what a run downloads, each answer in one transaction. A change that waits for its upload is never touched.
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

    /// Stores the sample rituals that come with the app as if the server had listed them.
    void populateGoalsFromSample();

    /// At the end of a good run, marks for upload what had to see the downloads first; false when there is nothing.
    bool releaseHeldBackUploads();

private:
    void store(const EntityList &entities, const std::function<void()> &steps);
    void refreshShownWeek(const GoalLogList &logs);
    void storeLogs(const EntityList &entities, GoalLogVO (*read)(const Entity &));
    template <class DAO, class Record, class Remove>
    void storeNamed(DAO &table, QList<Record> records, Remove remove);

    Context _context;
    Tables &_tables;
    SyncRun &_run;
    QSet<QString> _refusedDeletes; ///< Categories that the server has deleted and a ritual here still points at.
};
