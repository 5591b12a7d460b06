#include "database/sync/LogDownload.h"

using namespace Qt::StringLiterals;

LogDownload::LogDownload(const Context &context, Tables &tables)
    : _context(context), _tables(tables), _firstDay(context.app.firstDay())
{
    for (const GoalVO &goal : tables.goals.getGoals() + tables.goals.getGoalsLocalOnly()) {
        _goals.insert(goal.key, goal);
        _goalNames.insert(goal.name);
    }
}

bool LogDownload::store(GoalLogList logs)
{
    GoalLogList placed;
    for (GoalLogVO &log : logs) {
        if (attachToRitual(log))
            placed.append(std::move(log));
    }
    logs = std::move(placed);
    if (logs.isEmpty())
        return false;
    const auto [low, high] = std::ranges::minmax_element(logs, {}, &GoalLogVO::week);
    const int firstWeek = low->week - 1;
    const int lastWeek = high->week + 1;
    ServerCopy &copy = _tables.logs.serverCopy();
    ServerCopy::Logs before = copy.between(firstWeek, lastWeek);
    const ServerCopy::Logs sent = copy.sentBetween(firstWeek, lastWeek);
    for (const GoalLogVO &log : std::as_const(logs)) {
        const Place place{log.goalkey, log.week};
        if (const auto own = sent.constFind(place); own != sent.cend()) {
            // This device's own upload, whose answer was lost: it tells nothing that this device does not know.
            if (own->value == log.value)
                before.insert(place, log);
            copy.forgetSent(place);
        }
    }
    _server = before;
    for (const GoalLogVO &log : std::as_const(logs))
        _server.insert({log.goalkey, log.week}, log);
    copy.rememberAll(logs);

    readLocal(firstWeek, lastWeek);
    QSet<std::pair<QString, int>> seen;
    for (const GoalLogVO &log : std::as_const(logs)) {
        for (int slot = 0; slot < WeekValue::SLOTS; ++slot) {
            const Day day = Day::of(log.week, slot);
            if (const qsizetype known = seen.size(); seen.insert({log.goalkey, day.number}), seen.size() == known)
                continue;
            const Pearl now = ServerCopy::pearlOn(_server, log.goalkey, day);
            const Pearl then = ServerCopy::pearlOn(before, log.goalkey, day);
            if (now != then)
                take(log, day, then, now);
        }
    }
    write();
    return !_changed.isEmpty();
}

/// The server keeps the name that a ritual had when the log went up.
bool LogDownload::attachToRitual(GoalLogVO &log) const
{
    if (log.goalkey == Keys::AWESOME_GOAL)
        return true;
    const auto goal = _goals.constFind(log.goalkey);
    if (goal == _goals.cend()) {
        // Its ritual comes with a later run, and the log with it. Until then a namesake would show its pearls.
        return Keys::isLocal(log.goalkey) || log.goalkey.isEmpty() || !_goalNames.contains(log.goalname);
    }
    log.goalname = goal->name;
    return isLive(goal->onserver);
}

void LogDownload::readLocal(int firstWeek, int lastWeek)
{
    // Of two logs for one ritual and week, the later one counts, as on the week screen.
    for (const GoalLogVO &log :
         _tables.logs.where(u"week BETWEEN ? AND ? AND "_s + TableDAO::LIVE, {firstWeek - 1, lastWeek + 1}))
        _local.insert({log.goalkey, log.week}, log);
}

void LogDownload::take(const GoalLogVO &log, Day day, Pearl before, Pearl now)
{
    const Place place{log.goalkey, day.weekIn(_firstDay)};
    const int slot = day.slotIn(_firstDay);
    auto row = _local.find(place);
    if ((row == _local.end() ? Pearl::None : row->value.inSlot(slot)) != before)
        return;
    if (row == _local.end()) {
        const GoalLogVO &held = _server.value(place);
        row = _local.insert(place,
                            {.key = held.key.isEmpty() ? _context.app.newLogKey(place.second, log.goalname) : held.key,
                             .week = place.second,
                             .goalkey = log.goalkey,
                             .goalname = log.goalname,
                             .value = WeekValue::empty(_firstDay)});
        _added.insert(place, *row);
    }
    row->value = row->value.withSlot(slot, now);
    _changed.insert(place);
}

void LogDownload::write()
{
    GoalLogList added;
    for (const Place &place : std::as_const(_changed)) {
        GoalLogVO &row = _local[place];
        if (_added.contains(place)) {
            added.append(row);
            continue;
        }
        _tables.logs.update(row);
        // A log that is in step goes under the server's key, so that its next upload replaces the server's.
        const QString serverKey = _server.value(place).key;
        if (!isWaiting(row.onserver) && !serverKey.isEmpty() && serverKey != row.key && !_tables.logs.find(serverKey))
            _tables.logs.rename(row.key, serverKey);
    }
    _tables.logs.writeAll(added);
}
