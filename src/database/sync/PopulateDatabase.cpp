#include "database/sync/PopulateDatabase.h"

#include "database/sync/EntityRecords.h"
#include "database/sync/LogDownload.h"
#include "database/tables/UnsentSundays.h"
#include "events/GoalLogEvent.h"
#include "server/ServerAnswer.h"

#include <QFile>

using namespace EntityRecords;

namespace {
/// A dozen answers for fifty rituals: few commits, and a transaction whose pages still fit the cache.
constexpr qsizetype HELD_LOGS = 8000;
} // namespace

PopulateDatabase::PopulateDatabase(const Context &context, Tables &tables, SyncRun &run)
    : _context(context), _tables(tables), _run(run)
{
}

void PopulateDatabase::store(const EntityList &entities, const std::function<void()> &steps)
{
    if (entities.isEmpty())
        return;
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
    const auto [low, high] = std::ranges::minmax_element(logs, {}, &GoalLogVO::week);
    const int firstWeek = low->week;
    const int lastWeek = high->week;
    // Answers that could tell of the same week are stored in the order that they came.
    if (!_heldLogs.isEmpty() && (awesome != _heldAwesome || (firstWeek <= _heldLastWeek && lastWeek >= _heldFirstWeek)))
        storeHeldLogs();
    noteAnswer();

    const bool showNow = nearShownWeek(logs);
    _heldFirstWeek = _heldLogs.isEmpty() ? firstWeek : std::min(_heldFirstWeek, firstWeek);
    _heldLastWeek = _heldLogs.isEmpty() ? lastWeek : std::max(_heldLastWeek, lastWeek);
    _heldAwesome = awesome;
    _heldLogs.append(std::move(logs));
    // The week on the screen is not kept waiting, and outside a run nothing else would store them.
    if (showNow || !_run.inProgress() || _heldLogs.size() >= HELD_LOGS)
        storeHeldLogs();
}

void PopulateDatabase::storeHeldLogs()
{
    if (_heldLogs.isEmpty())
        return;
    const GoalLogList logs = std::exchange(_heldLogs, {});
    LogDownload download(_context, _tables);
    commit([&] { download.store(logs); });
    refreshShownWeek(logs);
    sendAgain(download.reclaimed());
}

void PopulateDatabase::sendAgain(const GoalLogList &logs)
{
    if (logs.isEmpty())
        return;
    if (_run.inProgress()) {
        _sendAgain = true;
        return;
    }
    for (const GoalLogVO &log : logs)
        _tables.logs.uploadAtOnce(log);
}

void PopulateDatabase::leaveAccount()
{
    storeHeldLogs();
    _heldLogs.clear();
    _refusedDeletes.clear();
}

/// A tap works on the week as shown, so a shown week that may have changed is read again at once.
void PopulateDatabase::refreshShownWeek(const GoalLogList &logs)
{
    if (nearShownWeek(logs))
        _context.send(GoalLogEvent{.type = GoalLogEvent::FLUSHCACHE});
}

bool PopulateDatabase::nearShownWeek(const GoalLogList &logs) const
{
    const auto shown = _context.app.dateDealings().getCurrentDateVO();
    return shown &&
           std::ranges::any_of(logs, [&](const GoalLogVO &log) { return std::abs(log.week - shown->week) <= 1; });
}

/// The records that this device knows go first: a rename or a delete among them frees a name that a new one may bear.
template <class DAO, class Record, class Remove>
void PopulateDatabase::storeNamed(DAO &table, QList<Record> records, Remove remove)
{
    QSet<QString> listed;
    for (const Record &record : records)
        listed.insert(record.key);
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
            goal.categoryname = goal.categorykey.isEmpty()
                                    ? CategoryVO::GENERAL
                                    : _tables.categories.find(goal.categorykey).value_or(CategoryVO()).name;
        }
        storeNamed(_tables.goals, goals, [this](const QString &key) { _tables.goals.deleteGoal(key); });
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
    storeHeldLogs();
    const GoalLogList logs = recordsOf(entities, awesome ? awesomeLogOf : logOf);
    bool changed = false;
    LogDownload download(_context, _tables);
    _tables.sqlConnection.transaction([&] {
        changed = download.store(logs);
        if (changed && !_run.inProgress())
            _tables.sqlConnection.noteRecordsChanged();
    });
    // Within a run the lists are read again once, at its end.
    if (changed && _run.inProgress()) {
        _run.noteStored();
        refreshShownWeek(logs);
    }
    sendAgain(download.reclaimed());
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
    if (sample.open(QIODevice::ReadOnly))
        populateGoalsFromXML(ServerAnswer::read(sample.readAll()).value_or(ServerAnswer()).entities);
}

bool PopulateDatabase::releaseHeldBackUploads()
{
    storeHeldLogs();
    const bool sendAgain = std::exchange(_sendAgain, false);
    UnsentSundays sundays(_context.settings());
    const QStringList logKeys = sundays.keys();
    if (logKeys.isEmpty() && _refusedDeletes.isEmpty())
        return sendAgain;

    const bool stored = _tables.sqlConnection.transaction([&] {
        for (const QString &key : logKeys) {
            if (auto log = _tables.logs.find(key); log && !isWaiting(log->onserver)) {
                log->onserver = SyncState::Changed;
                _tables.logs.update(*log);
            }
        }
        // A ritual has joined the category since the other device deleted it, so every device needs it back.
        for (const QString &key : std::as_const(_refusedDeletes))
            _tables.categories.revive(key);
    });
    if (stored) {
        sundays.clear();
        _refusedDeletes.clear();
    }
    return stored || sendAgain;
}
