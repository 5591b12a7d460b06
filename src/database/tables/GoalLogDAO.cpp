#include "database/tables/GoalLogDAO.h"

#include "database/tables/StartWeekConversion.h"
#include "enum/Constants.h"
#include "events/AwesomeEvent.h"
#include "events/GoalLogEvent.h"

using namespace Qt::StringLiterals;

void GoalLogDAO::postGoalLog(CRUD operation, GoalLogVO log)
{
    if (operation == CRUD::AWESOME) {
        _sql.within([&] { updateAwesome(log); });
        return;
    }
    const bool knowsItsRitual = !log.goalkey.isEmpty();
    if (knowsItsRitual)
        landOnStoredRows(log);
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

    if (_sql.within([&] { write(log); }) && operation == CRUD::UPDATE && knowsItsRitual)
        uploadAtOnce(log);
}

/// Within a run the screen may still show a ritual or a log as they were before a download changed them.
void GoalLogDAO::landOnStoredRows(GoalLogVO &log) const
{
    const auto nameOf = [this](const QString &condition, const QString &value) {
        return _sql
            .select(u"SELECT dbkey, name FROM goals WHERE %1 = ? AND %2"_s.arg(condition, LIVE), {value},
                    [](const QSqlQuery &row) { return std::pair(row.value(0).toString(), row.value(1).toString()); })
            .value_or(QList<std::pair<QString, QString>>());
    };
    QList<std::pair<QString, QString>> ritual = nameOf(u"dbkey"_s, log.goalkey);
    if (ritual.isEmpty())
        ritual = nameOf(u"name"_s, log.goalname);
    if (!ritual.isEmpty())
        std::tie(log.goalkey, log.goalname) = ritual.first();
    // The week's log of that ritual, which a download may have made or given another key.
    if (const GoalLogList held = where(u"goalkey = ? AND week = ? AND "_s + LIVE, {log.goalkey, log.week});
        !held.isEmpty())
        log.key = held.last().key;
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
    const QString key = goal.key.isEmpty() ? Keys::local(goal.name) : goal.key;
    _sql.within([&] {
        _sql.execute(u"UPDATE goallogs SET onserver = 3 WHERE goalkey = ?"_s, {key});
        // Should another device bring the ritual back, its pearls come back as news.
        _copy.forgetRitual(key);
    });
}

bool GoalLogDAO::fixupGoalLogsForStartWeekChange()
{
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
        for (const GoalLogVO &log : there.isEmpty() ? GoalLogList() : where(liveLogs, {oldGoalKey})) {
            if (const auto twin = there.find(log.week); twin != there.end()) {
                twin->value = log.value.filledFrom(twin->value);
                twin->onserver = SyncState::Changed;
                update(*twin);
                remove(log.key);
            }
        }
        _copy.moveRitual(oldGoalKey, newGoalKey);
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
    if (!key || !_sql.within(change))
        return std::nullopt;
    log.key = log.dbkey = *key;
    return key;
}

std::optional<GoalLogVO> GoalLogDAO::waitingUpload(const QString &key)
{
    // Until its ritual is confirmed the server may yet give that another key, and the log would be left behind.
    const auto ritualWaits = [this](const GoalLogVO &log) {
        return Keys::isLocal(log.goalkey) ||
               _sql.exists(u"SELECT 1 FROM goals WHERE dbkey = ? AND "_s + WAITING, {log.goalkey});
    };
    std::optional<GoalLogVO> log = find(_context.app.current(RecordKind::GoalLog, key));
    if (log && (!isUnsent(log->onserver) || (!log->isAwesome() && ritualWaits(*log))))
        log.reset();
    return log;
}

std::optional<GoalLogVO> GoalLogDAO::beginUpload(const QString &key)
{
    _sent = waitingUpload(key);
    if (!_sent)
        return std::nullopt;
    _sentWhole = onWire(*_sent, _copy.between(_sent->week - 1, _sent->week + 1));
    _copy.noteSending(_sentWhole);
    return _sentWhole;
}

GoalLogVO GoalLogDAO::onWire(GoalLogVO log, const ServerCopy::Logs &server) const
{
    const FirstDay here = _context.app.firstDay();
    QHash<int, WeekValue> shown;
    for (const GoalLogVO &row :
         where(u"goalkey = ? AND week BETWEEN ? AND ? AND "_s + LIVE, {log.goalkey, log.week - 1, log.week + 1}))
        shown.insert(row.week, row.value);
    WeekValue days;
    for (int slot = 0; slot < WeekValue::SLOTS; ++slot) {
        const Day day = Day::of(log.week, slot);
        days = days.withSlot(slot, shown.value(day.weekIn(here)).inSlot(day.slotIn(here)));
    }
    log.value = days.flaggedFor(layoutOnServer(log, days, server));
    return log;
}

FirstDay GoalLogDAO::layoutOnServer(const GoalLogVO &log, WeekValue days, const ServerCopy::Logs &server) const
{
    using enum FirstDay;
    const auto layoutOf = [&](int week) {
        const auto held = server.constFind({log.goalkey, week});
        return held == server.cend() ? std::nullopt : held->value.layout();
    };
    const std::optional<FirstDay> before = layoutOf(log.week - 1);
    const std::optional<FirstDay> after = layoutOf(log.week + 1);
    // A Sunday with a pearl that no week on the server shows is lost to a reader that goes by the layouts. From Monday
    // a week hides its first Sunday, which a week before it from Sunday hides too; and the other way. A neighbour that
    // the server lacks is made to show it.
    const auto unshown = [&](FirstDay layout) {
        return int(days.inSlot(0) != Pearl::None && layout == Monday && before == Sunday) +
               int(days.inSlot(WeekValue::SLOTS - 1) != Pearl::None && layout == Sunday && after == Monday);
    };
    if (const int fromSunday = unshown(Sunday), fromMonday = unshown(Monday); fromSunday != fromMonday)
        return fromSunday < fromMonday ? Sunday : Monday;
    if (const auto own = layoutOf(log.week))
        return *own;
    if ((before == Sunday) != (after == Monday))
        return before == Sunday ? Sunday : Monday;
    return _context.app.firstDay();
}

GoalLogList GoalLogDAO::sundayRepairs(const QString &key)
{
    const std::optional<GoalLogVO> log = waitingUpload(key);
    if (!log)
        return {};
    const ServerCopy::Logs server = _copy.between(log->week - 2, log->week + 2);
    const GoalLogVO whole = onWire(*log, server);
    constexpr int LAST = WeekValue::SLOTS - 1;
    GoalLogList repairs;
    // Slot 0 is also slot 7 of the week before; slot 7 also slot 0 of the week after.
    for (const auto &[own, week, theirs] : {std::tuple(0, log->week - 1, LAST), std::tuple(LAST, log->week + 1, 0)}) {
        const Pearl pearl = whole.value.inSlot(own);
        const auto held = server.constFind({log->goalkey, week});
        if (held != server.cend()) {
            if (held->value.inSlot(theirs) != pearl) {
                GoalLogVO repair = *held;
                repair.value = repair.value.withSlot(theirs, pearl);
                repairs.append(repair);
            }
        } else if (!whole.value.shows(own) && pearl != Pearl::None) {
            // No week on the server would show that Sunday, and a reader that goes by the layouts would miss it.
            const GoalLogVO neighbour{.key = _context.app.newLogKey(week, log->goalname),
                                      .week = week,
                                      .goalkey = log->goalkey,
                                      .goalname = log->goalname};
            GoalLogVO shown = onWire(neighbour, server);
            shown.value = shown.value.flaggedFor(theirs == 0 ? FirstDay::Sunday : FirstDay::Monday);
            repairs.append(shown);
        }
    }
    return repairs;
}

void GoalLogDAO::serverUpdateFinished(const QString &key, const QString &oldKey)
{
    if (!_sent || _sent->key != sentKey(key, oldKey))
        return;
    const GoalLogVO sent = *std::exchange(_sent, {});
    _sql.within([&] {
        _copy.confirm({.key = key,
                       .week = sent.week,
                       .goalkey = sent.goalkey,
                       .goalname = sent.goalname,
                       .value = _sentWhole.value});
        std::optional<GoalLogVO> row = find(sent.key);
        if (!row)
            return;
        // The row may have changed again while its upload was under way; then it still has to go out.
        if (isUnsent(row->onserver) && row->value == sent.value && row->goalkey == sent.goalkey &&
            agreesWithServer(*row))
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

/// A day that the server tells otherwise, because a neighbour's repair did not get through, still has to go.
bool GoalLogDAO::agreesWithServer(const GoalLogVO &row) const
{
    const FirstDay firstDay = row.value.layout().value_or(_context.app.firstDay());
    const ServerCopy::Logs server = _copy.between(row.week - 1, row.week + 1);
    for (int column = 1; column <= DAYS_PER_WEEK; ++column) {
        const int slot = slotOf(column, firstDay);
        if (ServerCopy::pearlOn(server, row.goalkey, Day::of(row.week, slot)) != row.value.inSlot(slot))
            return false;
    }
    return true;
}

void GoalLogDAO::attemptFixUp()
{
    _sql.within([this] {
        for (GoalLogVO log : where(ON_SERVER)) {
            if (Keys::isLocal(log.key) || Keys::isLocal(log.goalkey)) {
                log.onserver = SyncState::Created;
                update(log);
            }
        }
    });
}
