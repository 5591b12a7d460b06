/*
 * Takes the entities of each answer, turns them into records and writes them to the tables.
 * Categories, goals and comments are written at once through store(), while week logs pass to
 * LogAnswers, which may hold them until a later call. Categories have to come before goals,
 * because goals take their category's name from the table and settle the category deletes that
 * were refused. releaseHeldBackUploads() closes a good run and relies on what the earlier steps
 * noted.
 */
#include "database/sync/PopulateDatabase.h"

#include "database/sync/EntityRecords.h"
#include "database/tables/UnsentSundays.h"
#include "server/ServerAnswer.h"

#include <QFile>

using namespace EntityRecords;

PopulateDatabase::PopulateDatabase(const Context &context, Tables &tables, SyncRun &run)
    : _context(context), _tables(tables), _run(run), _logs(context, tables, run)
{
}

void PopulateDatabase::store(const EntityList &entities, const std::function<void()> &steps)
{
    // An empty answer neither counts as a stored one nor forces the held logs out.
    if (entities.isEmpty())
        return;
    // Logs that came earlier are written first, in a transaction of their own, so the tables
    // change in the order of the answers.
    storeHeldLogs();
    noteAnswer();
    commit(steps);
}

void PopulateDatabase::noteAnswer()
{
    // A run reloads the lists once, at its end, which knows of these changes by this.
    _run.noteStored();
    _context.app.uiFeedbackVerbose(SyncNotice::Step);
}

void PopulateDatabase::commit(const std::function<void()> &steps)
{
    _tables.sqlConnection.transaction([&] {
        steps();
        if (!_run.inProgress())
            _tables.sqlConnection.noteRecordsChanged();
    });
}

void PopulateDatabase::storeLogs(const EntityList &entities, GoalLogVO (*read)(const Entity &), bool awesome)
{
    GoalLogList logs = recordsOf(entities, read);
    if (logs.isEmpty())
        return;
    // Noted on arrival, even if the logs stay held for now.
    noteAnswer();
    _logs.hold(std::move(logs), awesome);
}

void PopulateDatabase::storeHeldLogs()
{
    _logs.store();
}

void PopulateDatabase::leaveAccount()
{
    _logs.store();
    _logs.clear();
    // These keys belong to the old account; kept, they would be revived in the next account's
    // file.
    _refusedDeletes.clear();
}

/// The records that this device knows go first: a rename or a delete among them frees a name that a new one may bear.
template <class DAO, class Record, class Remove>
void PopulateDatabase::storeNamed(DAO &table, QList<Record> records, Remove remove)
{
    QSet<QString> listed;
    for (const Record &record : records)
        listed.insert(record.key);
    // The partition is stable, so both groups keep the server's order: new B, known A, known C
    // become A, C, B.
    std::stable_partition(records.begin(), records.end(),
                          [&](const Record &record) { return table.find(record.key).has_value(); });

    for (const Record &record : std::as_const(records)) {
        if (!record.deleted)
            table.storeDownloaded(record, listed);
        else if (const auto held = table.find(record.key); !held || !isUnsent(held->onserver))
            remove(record.key);
    }
}

void PopulateDatabase::populateCategoriesFromXML(const EntityList &entities)
{
    // Cleared even when the answer is empty, so refusals of an earlier answer don't linger.
    _refusedDeletes.clear();
    store(entities, [&] {
        storeNamed(_tables.categories, recordsOf(entities, categoryOf), [this](const QString &key) {
            if (!_tables.categories.deleteCategory(key))
                _refusedDeletes.insert(key);
        });
    });
}

void PopulateDatabase::populateGoalsFromXML(const EntityList &entities)
{
    store(entities, [&] {
        GoalList goals = recordsOf(entities, goalOf);
        for (GoalVO &goal : goals) {
            // A key without a category here gives the name of a default CategoryVO.
            goal.categoryname = goal.categorykey.isEmpty()
                                    ? CategoryVO::GENERAL
                                    : _tables.categories.find(goal.categorykey).value_or(CategoryVO()).name;
        }
        storeNamed(_tables.goals, goals, [this](const QString &key) { _tables.goals.deleteGoal(key); });
        // Has to follow the goals. If a ritual moved from category A to B and A was deleted, A's
        // delete was refused while the ritual still pointed at it; with the ritual now under B, it
        // is tried again and its key dropped on success.
        _refusedDeletes.removeIf([this](const QString &key) { return _tables.categories.deleteCategory(key); });
    });
}

void PopulateDatabase::populateGoalLogsFromXML(const EntityList &entities)
{
    storeLogs(entities, logOf, false);
}

void PopulateDatabase::populateAwesomeFromXML(const EntityList &entities)
{
    storeLogs(entities, awesomeLogOf, true);
}

void PopulateDatabase::mergeBeforeUpload(const EntityList &entities, bool awesome)
{
    // Not held like other log answers, since the merge has to be done before the upload.
    _logs.mergeBeforeUpload(recordsOf(entities, awesome ? awesomeLogOf : logOf));
}

void PopulateDatabase::populateCommentsFromXML(const EntityList &entities)
{
    store(entities, [&] {
        for (const CommentVO &comment : recordsOf(entities, commentOf))
            _tables.comments.postComment(CRUD::CREATESERVER, comment);
    });
}

void PopulateDatabase::populateGoalsFromSample()
{
    QFile sample(QStringLiteral(":/assets/goals.xml"));
    // A sample that can't be read as an answer becomes an empty list, which stores nothing.
    if (sample.open(QIODevice::ReadOnly))
        populateGoalsFromXML(ServerAnswer::read(sample.readAll()).value_or(ServerAnswer()).entities);
}

bool PopulateDatabase::releaseHeldBackUploads()
{
    // Storing can itself find logs that have to go up again, so it comes before the flag is taken.
    // Taking resets the flag, so the value is kept for both returns.
    _logs.store();
    const bool sendAgain = _logs.takeSendAgain();
    UnsentSundays sundays(_context.settings());
    const QStringList logKeys = sundays.keys();
    if (logKeys.isEmpty() && _refusedDeletes.isEmpty())
        return sendAgain;

    const bool stored = _tables.sqlConnection.transaction([&] {
        for (const QString &key : logKeys) {
            // A log that already waits goes up anyway, and one that is gone is skipped.
            if (auto log = _tables.logs.find(key); log && !isWaiting(log->onserver)) {
                log->onserver = SyncState::Changed;
                _tables.logs.update(*log);
            }
        }
        // A ritual has joined the category since the other device deleted it, so every device needs it back.
        for (const QString &key : std::as_const(_refusedDeletes))
            _tables.categories.revive(key);
    });
    // Both lists are emptied only once the marks are stored; after a failure the keys stay noted.
    if (stored) {
        sundays.clear();
        _refusedDeletes.clear();
    }
    return stored || sendAgain;
}
