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
    logs = withoutTwins(placed);
    if (logs.isEmpty())
        return false;
    const auto [low, high] = std::ranges::minmax_element(logs, {}, &GoalLogVO::week);
    const int firstWeek = low->week - 1;
    const int lastWeek = high->week + 1;
    ServerCopy &copy = _tables.logs.serverCopy();
    // The awesome logs come in answers of their own, and the rituals' weeks around them are many.
    const std::optional<QString> onlyRitual =
        std::ranges::all_of(logs, [&](const GoalLogVO &log) { return log.goalkey == logs.first().goalkey; })
            ? std::optional(logs.first().goalkey)
            : std::nullopt;
    ServerCopy::Logs before =
        onlyRitual ? copy.between(firstWeek, lastWeek, *onlyRitual) : copy.between(firstWeek, lastWeek);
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
    for (const GoalLogVO &log : std::as_const(logs)) {
        Ritual &ritual = _rituals[log.goalkey];
        ritual.name = log.goalname;
        // Each downloaded day lies in one week of this device's layout, on a slot that it shows.
        for (const int slot : {0, WeekValue::SLOTS - 1})
            ritual.weeks.insert(Day::of(log.week, slot).weekIn(_firstDay));
    }
    const QHash<QString, ServerCopy::Replaced> replaced = copy.replacedBetween(firstWeek - 1, lastWeek + 1);
    for (auto ritual = _rituals.begin(); ritual != _rituals.end(); ++ritual)
        ritual->replaced = replaced.value(ritual.key());
    for (auto log = before.cbegin(); log != before.cend(); ++log) {
        if (const auto ritual = _rituals.find(log.key().first); ritual != _rituals.end()) {
            ritual->then.insert(log.key().second, log->value);
            ritual->now.insert(log.key().second, log->value);
            ritual->keys.insert(log.key().second, log->key);
        }
    }
    for (const GoalLogVO &log : std::as_const(logs)) {
        Ritual &ritual = _rituals[log.goalkey];
        ritual.now.insert(log.week, log.value);
        ritual.keys.insert(log.week, log.key);
    }
    copy.remember(logs);

    readLocal(firstWeek, lastWeek, onlyRitual);
    for (auto ritual = _rituals.begin(); ritual != _rituals.end(); ++ritual) {
        for (const int week : std::as_const(ritual->weeks))
            take(ritual.key(), *ritual, week);
    }
    return write();
}

GoalLogList LogDownload::withoutTwins(const GoalLogList &logs)
{
    QHash<Place, qsizetype> seen;
    GoalLogList single;
    for (const GoalLogVO &log : logs) {
        const auto twin = seen.constFind({log.goalkey, log.week});
        if (twin == seen.cend()) {
            seen.insert({log.goalkey, log.week}, single.size());
            single.append(log);
            continue;
        }
        // A pearl beats none, and of two pearls the one with the higher number: the same whatever the order.
        GoalLogVO &kept = single[*twin];
        for (int slot = 0; slot < WeekValue::SLOTS; ++slot)
            kept.value = kept.value.withSlot(slot, std::max(kept.value.inSlot(slot), log.value.inSlot(slot)));
        kept.key = std::min(kept.key, log.key);
    }
    return single;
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

void LogDownload::readLocal(int firstWeek, int lastWeek, const std::optional<QString> &onlyRitual)
{
    const QString weeks = u"week BETWEEN ? AND ? AND "_s + TableDAO::LIVE;
    const GoalLogList rows =
        onlyRitual ? _tables.logs.where(weeks + u" AND goalkey = ?"_s, {firstWeek - 1, lastWeek + 1, *onlyRitual})
                   : _tables.logs.where(weeks, {firstWeek - 1, lastWeek + 1});
    // Of two logs for one ritual and week, the later one counts, as on the week screen.
    for (const GoalLogVO &log : rows) {
        if (const auto ritual = _rituals.find(log.goalkey); ritual != _rituals.end())
            ritual->local.insert(log.week, {.log = log});
    }
}

void LogDownload::take(const QString &goalKey, Ritual &ritual, int week)
{
    const int firstSlot = _firstDay == FirstDay::Monday ? 1 : 0;
    auto row = ritual.local.find(week);
    for (int slot = firstSlot; slot < firstSlot + DAYS_PER_WEEK; ++slot) {
        const Day day = Day::of(week, slot);
        const Pearl before = ServerCopy::pearlOn(ritual.then, day);
        const Pearl pearl = ServerCopy::pearlOn(ritual.now, day);
        if (pearl == before || (row == ritual.local.end() ? Pearl::None : row->log.value.inSlot(slot)) != before)
            continue;
        if (row != ritual.local.end() && ServerCopy::wasReplaced(ritual.replaced, day, pearl)) {
            // Back at what this device's own upload replaced: another device's upload, built on what it read
            // before, overlapped this device's. The day keeps this device's pearl, and the week goes up again.
            row->log.onserver = isUnsent(row->log.onserver) ? row->log.onserver : SyncState::Changed;
            row->changed = row->reclaimed = true;
            _tables.logs.serverCopy().keptAgainstOverlap(goalKey, day, before);
            continue;
        }
        if (row == ritual.local.end()) {
            const QString heldKey = ritual.keys.value(week);
            row = ritual.local.insert(
                week, {.log = {.key = heldKey.isEmpty() ? _context.app.newLogKey(week, ritual.name) : heldKey,
                               .week = week,
                               .goalkey = goalKey,
                               .goalname = ritual.name,
                               .value = WeekValue::empty(_firstDay)},
                       .added = true});
        }
        row->log.value = row->log.value.withSlot(slot, pearl);
        row->changed = true;
    }
}

bool LogDownload::write()
{
    GoalLogList added;
    bool changed = false;
    for (const Ritual &ritual : std::as_const(_rituals)) {
        for (auto row = ritual.local.cbegin(); row != ritual.local.cend(); ++row) {
            if (!row->changed)
                continue;
            changed = true;
            const GoalLogVO &log = row->log;
            if (row->added) {
                added.append(log);
                continue;
            }
            _tables.logs.update(log);
            if (row->reclaimed)
                _reclaimed.append(log);
            // A log that is in step goes under the server's key, so that its next upload replaces the server's.
            const QString serverKey = ritual.keys.value(row.key());
            if (!isWaiting(log.onserver) && !serverKey.isEmpty() && serverKey != log.key &&
                !_tables.logs.find(serverKey))
                _tables.logs.rename(log.key, serverKey);
        }
    }
    _tables.logs.writeAll(added);
    return changed;
}
