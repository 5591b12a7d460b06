#include "database/tables/GoalLogDAO.h"

#include "database/tables/StartWeekConversion.h"
#include "enum/Constants.h"
#include "events/AwesomeEvent.h"
#include "events/GoalLogEvent.h"

using namespace Qt::StringLiterals;

void GoalLogDAO::postGoalLog(CRUD operation, GoalLogVO log)
{
    if (operation == CRUD::AWESOME) {
        _sql.transaction([&] { updateAwesome(log); });
        return;
    }
    const bool knowsItsRitual = !log.goalkey.isEmpty();
    if (log.key.isEmpty())
        log.key = _context.app.freeLocalKey(Keys::localLog(log.week, log.goalname), RecordKind::GoalLog);
    if (!knowsItsRitual)
        log.goalkey = Keys::local(log.goalname);

    if (operation == CRUD::DELETE)
        log.onserver = SyncState::Deleted;
    else if (Keys::isLocal(log.key) || !knowsItsRitual)
        log.onserver = SyncState::Created;
    else
        log.onserver = operation == CRUD::CREATESERVER ? SyncState::InStep : SyncState::Changed;

    if (_sql.transaction([&] { write(log); }) && operation == CRUD::UPDATE && knowsItsRitual)
        uploadAtOnce(log);
}

void GoalLogDAO::updateAwesome(GoalLogVO log)
{
    const GoalLogList stored = getWeekGoalLogs({.week = log.week}, true);
    log.goalkey = Keys::AWESOME_GOAL;
    log.onserver = stored.isEmpty() ? SyncState::Created : SyncState::Changed;
    if (log.key.isEmpty())
        log.key = stored.isEmpty() ? Keys::localLog(log.week, Keys::AWESOME_NAME) : stored.last().key;
    if (!stored.isEmpty() && stored.last().key != log.key)
        remove(stored.last().key);
    write(log);
    uploadAtOnce(log);
}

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
    _sql.execute(u"UPDATE goallogs SET onserver = 3 WHERE goalkey = ?"_s,
                 {goal.key.isEmpty() ? Keys::local(goal.name) : goal.key});
}

bool GoalLogDAO::fixupGoalLogsForStartWeekChange()
{
    return _sql.transaction([this] {
        if (!StartWeekConversion(_context, _sql, *this, StartWeekConversion::Cause::User).run() || !mayUploadNow())
            return;
        for (const GoalLogVO &log : getGoalLogsLocalOnly(false) + getGoalLogsLocalOnly(true))
            uploadAtOnce(log);
    });
}

void GoalLogDAO::convertForeignLayout()
{
    // Asked first, so that a start with nothing to convert need not wait for the file's check.
    StartWeekConversion conversion(_context, _sql, *this, StartWeekConversion::Cause::OtherDevice);
    if (!conversion.isNeeded())
        return;
    _sql.transaction([&] {
        if (conversion.run())
            _sql.noteRecordsChanged();
    });
}

bool GoalLogDAO::updateGoalLogs(const GoalVO &goal)
{
    const QString localKey = Keys::local(goal.name);
    if (_sql.exists(u"SELECT 1 FROM goals WHERE dbkey = ?"_s, {localKey}))
        return false;
    return _sql.transaction([&] { updateGoalLogsEx(localKey, goal.key); });
}

void GoalLogDAO::updateGoalLogsEx(const QString &oldGoalKey, const QString &newGoalKey)
{
    _sql.transaction([&] {
        const QString liveLogs = u"goalkey = ? AND "_s + LIVE;
        QHash<int, GoalLogVO> there;
        for (const GoalLogVO &log : where(liveLogs, {newGoalKey}))
            there.insert(log.week, log);
        for (const GoalLogVO &log : there.isEmpty() ? GoalLogList() : where(liveLogs, {oldGoalKey})) {
            if (const auto twin = there.find(log.week); twin != there.end()) {
                twin->value = log.value.filledFrom(twin->value);
                twin->onserver = SyncState::Changed;
                update(*twin);
                remove(log.key);
            }
        }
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
    if (!key || !_sql.transaction(change))
        return std::nullopt;
    log.key = log.dbkey = *key;
    return key;
}

std::optional<GoalLogVO> GoalLogDAO::beginUpload(const QString &key)
{
    // Until its ritual is confirmed the server may yet give that another key, and the log would be left behind.
    const auto ritualWaits = [this](const GoalLogVO &log) {
        return Keys::isLocal(log.goalkey) ||
               _sql.exists(u"SELECT 1 FROM goals WHERE dbkey = ? AND "_s + WAITING, {log.goalkey});
    };
    _sent = find(_context.app.current(RecordKind::GoalLog, key));
    if (_sent && (!isUnsent(_sent->onserver) || (!_sent->isAwesome() && ritualWaits(*_sent))))
        _sent.reset();
    return _sent;
}

void GoalLogDAO::serverUpdateFinished(const QString &key, const QString &oldKey)
{
    if (!_sent || _sent->key != sentKey(key, oldKey))
        return;
    const GoalLogVO sent = *std::exchange(_sent, {});
    _sql.transaction([&] {
        std::optional<GoalLogVO> row = find(sent.key);
        if (!row)
            return;
        // The row may have changed again while its upload was under way; then it still has to go out.
        if (isUnsent(row->onserver) && row->value == sent.value && row->goalkey == sent.goalkey)
            row->onserver = SyncState::InStep;
        if (key != sent.key) {
            if (const auto holder = find(key); holder && isUnsent(holder->onserver)) {
                row->value = row->value.filledFrom(holder->value);
                row->onserver = SyncState::Changed;
            }
            rename(sent.key, key);
            row->key = key;
            _context.app.noteReplaced(RecordKind::GoalLog, sent.key, key);
            _sql.noteRecordsChanged();
        }
        update(*row);
    });
}

void GoalLogDAO::attemptFixUp()
{
    _sql.transaction([this] {
        for (GoalLogVO log : where(u"IFNULL(onserver, 0) IN (0, 2)"_s)) {
            if (Keys::isLocal(log.key) || Keys::isLocal(log.goalkey)) {
                log.onserver = SyncState::Created;
                update(log);
            }
        }
    });
}
