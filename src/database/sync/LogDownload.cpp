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
    copy.remember(logs);

    readLocal(firstWeek, lastWeek);
    // Each downloaded day lies in one week of this device's layout, on a slot that it shows.
    QHash<QString, QSet<int>> touched;
    QHash<QString, QString> names;
    for (const GoalLogVO &log : std::as_const(logs)) {
        QSet<int> &weeks = touched[log.goalkey];
        for (const int slot : {0, WeekValue::SLOTS - 1})
            weeks.insert(Day::of(log.week, slot).weekIn(_firstDay));
        names.insert(log.goalkey, log.goalname);
    }
    const QHash<QString, ServerCopy::Weeks> now = ServerCopy::byRitual(_server);
    const QHash<QString, ServerCopy::Weeks> then = ServerCopy::byRitual(before);
    for (auto ritual = touched.cbegin(); ritual != touched.cend(); ++ritual) {
        const ServerCopy::Weeks nowWeeks = now.value(ritual.key());
        const ServerCopy::Weeks thenWeeks = then.value(ritual.key());
        for (const int week : ritual.value())
            take({ritual.key(), week}, names.value(ritual.key()), nowWeeks, thenWeeks);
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

void LogDownload::take(const Place &place, const QString &goalName, const ServerCopy::Weeks &now,
                       const ServerCopy::Weeks &then)
{
    const int firstSlot = _firstDay == FirstDay::Monday ? 1 : 0;
    auto row = _local.find(place);
    for (int slot = firstSlot; slot < firstSlot + DAYS_PER_WEEK; ++slot) {
        const Day day = Day::of(place.second, slot);
        const Pearl before = ServerCopy::pearlOn(then, day);
        const Pearl pearl = ServerCopy::pearlOn(now, day);
        if (pearl == before || (row == _local.end() ? Pearl::None : row->value.inSlot(slot)) != before)
            continue;
        if (row == _local.end()) {
            const QString heldKey = _server.value(place).key;
            row = _local.insert(place,
                                {.key = heldKey.isEmpty() ? _context.app.newLogKey(place.second, goalName) : heldKey,
                                 .week = place.second,
                                 .goalkey = place.first,
                                 .goalname = goalName,
                                 .value = WeekValue::empty(_firstDay)});
            _added.insert(place);
        }
        row->value = row->value.withSlot(slot, pearl);
        _changed.insert(place);
    }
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
