/*
 * Stores the logs of the weeks, those of rituals and the awesome ones, and keeps them attached to
 * the right ritual while keys change. A change from the screen is first fitted to the rows as they
 * are now, then given a key and a state, written, and sent if it can go at once. When a ritual
 * gets another key, its logs follow and two logs of one week become one. The conversion to another
 * first day of the week is left to StartWeekConversion.
 */
#include "database/tables/GoalLogDAO.h"

#include "database/tables/StartWeekConversion.h"
#include "enum/Constants.h"
#include "events/AwesomeEvent.h"
#include "events/GoalLogEvent.h"

using namespace Qt::StringLiterals;

void GoalLogDAO::postGoalLog(CRUD operation, GoalLogVO log, std::optional<WeekValue> shown)
{
    if (operation == CRUD::AWESOME) {
        _sql.within([&] { updateAwesome(log); });
        return;
    }
    // Noted before a missing ritual key is filled in below, since the state and the upload depend
    // on what the caller knew.
    const bool knowsItsRitual = !log.goalkey.isEmpty();
    if (knowsItsRitual)
        landOnStoredRows(log, shown);
    // Comes after the landing, which may clear the key or change the name that the local key is
    // made from.
    if (log.key.isEmpty())
        log.key = _context.app.freeLocalKey(Keys::localLog(log.week, log.goalname), RecordKind::GoalLog);
    if (!knowsItsRitual)
        log.goalkey = Keys::local(log.goalname);

    // The order of the tests counts: a log with a local key is new even under CREATESERVER, and
    // only one with a server key and a known ritual can be in step.
    if (operation == CRUD::DELETE)
        log.onserver = SyncState::Deleted;
    else if (Keys::isLocal(log.key) || !knowsItsRitual)
        log.onserver = SyncState::Created;
    else
        log.onserver = operation == CRUD::CREATESERVER ? SyncState::InStep : SyncState::Changed;

    if (_sql.within([&] { write(log); }) && operation == CRUD::UPDATE && knowsItsRitual)
        uploadAtOnce(log);
}

/// Within a run the screen may still show a ritual or a log as they were before a download changed them.
void GoalLogDAO::landOnStoredRows(GoalLogVO &log, std::optional<WeekValue> shown) const
{
    // The condition goes into the statement as a column name, so pass only fixed names; the value
    // is bound.
    const auto nameOf = [this](const QString &condition, const QString &value) {
        return _sql
            .select(u"SELECT dbkey, name FROM goals WHERE %1 = ? AND %2"_s.arg(condition, LIVE), {value},
                    [](const QSqlQuery &row) { return std::pair(row.value(0).toString(), row.value(1).toString()); })
            .value_or(QList<std::pair<QString, QString>>());
    };
    QList<std::pair<QString, QString>> ritual = nameOf(u"dbkey"_s, log.goalkey);
    // Only a ritual without a server key yet may have been given one since; a server key names one ritual for good.
    if (ritual.isEmpty() && Keys::isLocal(log.goalkey))
        ritual = nameOf(u"name"_s, log.goalname);
    if (!ritual.isEmpty())
        std::tie(log.goalkey, log.goalname) = ritual.first();
    // The week's log of that ritual, which a download may have made or given another key.
    const GoalLogList held = where(u"goalkey = ? AND week = ? AND "_s + LIVE, {log.goalkey, log.week});
    if (!held.isEmpty())
        log.key = held.last().key;
    else if (const auto other = find(log.key); other && (other->goalkey != log.goalkey || other->week != log.week))
        log.key.clear(); // The row showed another ritual's log, which is not this one's to take.
    if (!shown)
        return;
    // The tap's own days, put on the week as stored; the others stay as the file has them.
    WeekValue stored = held.isEmpty() ? WeekValue::empty(_context.app.firstDay()) : held.last().value;
    // Only a slot that differs from what was shown counts as tapped. If the tap changed slot 2 and
    // a download has filled slot 4 meanwhile, slot 2 comes from the tap and slot 4 stays as
    // stored.
    for (int slot = 0; slot < WeekValue::SLOTS; ++slot) {
        if (log.value.shows(slot) && log.value.inSlot(slot) != shown->inSlot(slot))
            stored = stored.withSlot(slot, log.value.inSlot(slot));
    }
    log.value = stored.flaggedFor(log.value.layout().value_or(_context.app.firstDay()));
}

void GoalLogDAO::updateAwesome(GoalLogVO log)
{
    const GoalLogList stored = getWeekGoalLogs({.week = log.week}, true);
    log.goalkey = Keys::AWESOME_GOAL;
    log.onserver = stored.isEmpty() ? SyncState::Created : SyncState::Changed;
    if (log.key.isEmpty())
        log.key = stored.isEmpty() ? Keys::localLog(log.week, Keys::AWESOME_NAME) : stored.last().key;
    // A row is replaced by its key alone, so one under another key would stay as a second awesome
    // log of the week.
    if (!stored.isEmpty() && stored.last().key != log.key)
        remove(stored.last().key);
    write(log);
    uploadAtOnce(log);
}

// A ritual's log with a local key is held back, as it needs a server key first, which a run gives
// it; an awesome log goes with the key it has.
void GoalLogDAO::uploadAtOnce(const GoalLogVO &log) const
{
    if (!mayUploadNow() || Constants::DEFER_UPDATE_SERVER)
        return;
    if (log.isAwesome())
        _context.send(
            AwesomeEvent{.type = AwesomeEvent::PUTAWESOME, .key = log.key, .goallogvo = log, .value = log.value});
    else if (!Keys::isLocal(log.key))
        _context.send(GoalLogEvent{.type = GoalLogEvent::PUTGOALLOG, .goallogvo = log});
}

void GoalLogDAO::deleteGoalLogs(const GoalVO &goal)
{
    const QString key = goal.key.isEmpty() ? Keys::local(goal.name) : goal.key;
    _sql.within([&] {
        _sql.execute(u"UPDATE goallogs SET onserver = 3 WHERE goalkey = ?"_s, {key});
        // Should another device bring the ritual back, its pearls come back as news.
        _copy.forgetRitual(key);
    });
}

bool GoalLogDAO::fixupGoalLogsForStartWeekChange()
{
    // The result tells whether the transaction held, not whether anything was converted. After a
    // conversion all waiting logs are sent, not only the converted ones.
    return _sql.within([this] {
        if (!StartWeekConversion(_context, _sql, *this, StartWeekConversion::Cause::User).run() || !mayUploadNow())
            return;
        for (const GoalLogVO &log : getGoalLogsLocalOnly(false) + getGoalLogsLocalOnly(true))
            uploadAtOnce(log);
    });
}

bool GoalLogDAO::holdsForeignLayout()
{
    return StartWeekConversion(_context, _sql, *this, StartWeekConversion::Cause::OtherDevice).isNeeded();
}

void GoalLogDAO::convertForeignLayout()
{
    _sql.within([&] {
        if (StartWeekConversion(_context, _sql, *this, StartWeekConversion::Cause::OtherDevice).run())
            _sql.noteRecordsChanged();
    });
}

bool GoalLogDAO::updateGoalLogs(const GoalVO &goal)
{
    const QString localKey = Keys::local(goal.name);
    // While a ritual still has the local key, the logs under it are its own and must not move to
    // another of the same name.
    if (_sql.exists(u"SELECT 1 FROM goals WHERE dbkey = ?"_s, {localKey}))
        return false;
    return _sql.within([&] { updateGoalLogsEx(localKey, goal.key); });
}

void GoalLogDAO::updateGoalLogsEx(const QString &oldGoalKey, const QString &newGoalKey)
{
    _sql.within([&] {
        const QString liveLogs = u"goalkey = ? AND "_s + LIVE;
        QHash<int, GoalLogVO> there;
        for (const GoalLogVO &log : where(liveLogs, {newGoalKey}))
            there.insert(log.week, log);
        // Merges before the keys change, while the two sets can still be told apart. With weeks 10
        // and 11 under the old key and 11 and 12 under the new, week 11 is merged into the new
        // key's row and its old row removed; week 10 merely moves below.
        for (const GoalLogVO &log : there.isEmpty() ? GoalLogList() : where(liveLogs, {oldGoalKey})) {
            if (const auto twin = there.find(log.week); twin != there.end()) {
                twin->value = log.value.filledFrom(twin->value);
                twin->onserver = SyncState::Changed;
                update(*twin);
                remove(log.key);
            }
        }
        _copy.moveRitual(oldGoalKey, newGoalKey);
        // A waiting log keeps its state, so a new one stays new; any other becomes changed. The
        // name is taken from the ritual's row, or left as it is when there is none.
        _sql.execute(u"UPDATE goallogs SET goalkey = ?, onserver = IIF(%1, onserver, 2), "
                     "goalname = IFNULL((SELECT name FROM goals WHERE goals.dbkey = ?), goalname) "
                     "WHERE goalkey = ?"_s.arg(WAITING),
                     {newGoalKey, newGoalKey, oldGoalKey});
        _sql.noteRecordsChanged();
    });
}

std::optional<QString> GoalLogDAO::changeKeyFromLocal(GoalLogVO &log)
{
    const auto key = _context.app.getUniqueKeyGoalLog(log.week, log.goalname, log.isAwesome());
    const auto change = [&] {
        rename(log.key, *key);
        _sql.noteRecordsChanged();
    };
    // The key is tested first, as the change reads it. On failure the record keeps its old key,
    // and an upload run skips the log.
    if (!key || !_sql.within(change))
        return std::nullopt;
    log.key = log.dbkey = *key;
    return key;
}

void GoalLogDAO::attemptFixUp()
{
    // Years of logs: one statement.
    const QString local = Keys::LOCAL_PREFIX;
    // The 9 has to match the length of the local prefix. One local key of the two is enough for
    // state 1: a log with a server key whose ritual has a local one goes up as new.
    _sql.execute(u"UPDATE goallogs SET onserver = IIF(substr(dbkey, 1, 9) = ? OR substr(goalkey, 1, 9) = ?, 1, 2) "
                 "WHERE "_s +
                     ON_SERVER,
                 {local, local});
}
