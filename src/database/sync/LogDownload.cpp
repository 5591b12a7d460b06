#include "database/sync/LogDownload.h"

#include "database/tables/UnsentSundays.h"

using namespace Qt::StringLiterals;

LogDownload::LogDownload(const Context &context, Tables &tables)
    : _tables(tables), _firstDay(context.app.firstDay()), _unsentSundays(UnsentSundays(context.settings()).keys())
{
    for (const GoalVO &goal : tables.goals.getGoals() + tables.goals.getGoalsLocalOnly()) {
        _goals.insert(goal.key, goal);
        _goalNames.insert(goal.name);
    }
}

void LogDownload::store(GoalLogList logs)
{
    if (logs.isEmpty())
        return;
    readHeld(logs);
    for (GoalLogVO &log : logs) {
        if (attachToRitual(log))
            storeOne(log);
    }
    writeWaiting();
    // Now, not after the run: a tap on a week in the other layout would drop its Sunday.
    if (!_foreign.isEmpty()) {
        settleSundays();
        _tables.logs.convertForeignLayout();
    }
}

void LogDownload::readHeld(const GoalLogList &logs)
{
    const auto range = std::ranges::minmax_element(logs, {}, &GoalLogVO::week);
    _storedBefore = _tables.logs.where(u"week BETWEEN ? - 1 AND ? + 1"_s, {range.min->week, range.max->week});
    _held.reserve(std::max(logs.size(), _storedBefore.size()));
    for (const GoalLogVO &log : std::as_const(_storedBefore)) {
        if (log.onserver != SyncState::Deleted)
            _held.insert({log.goalkey, log.week}, &log);
        if (isUnsent(log.onserver))
            _unsentKeys.insert(log.key);
    }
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
    return goal->onserver != SyncState::Deleted;
}

void LogDownload::storeOne(GoalLogVO &log)
{
    const Place place{log.goalkey, log.week};
    const auto held = _held.values(place); // The one that the week shows comes first.
    if (_unsentKeys.contains(log.key) ||
        std::ranges::any_of(held, [](const GoalLogVO *row) { return isUnsent(row->onserver); }))
        return;

    if (!held.isEmpty()) {
        // A value in the other layout says nothing about the Sunday that this device shows in that week.
        const GoalLogVO &shown = *held.first();
        const bool sundayUnsent = _unsentSundays.contains(shown.key);
        if (sundayUnsent || log.value.layout() != _firstDay)
            log.value = log.value.withSunday(shown.value.sunday(_firstDay), _firstDay);
        if (sundayUnsent)
            log.onserver = SyncState::Changed;
        for (const GoalLogVO *row : held) {
            if (row->key != log.key) {
                writeWaiting();
                _tables.logs.remove(row->key);
            }
        }
        _held.remove(place);
    }
    _unwritten.append(log);
    _held.insert(place, &log);

    if (log.value.layout() != _firstDay) {
        _foreign.insert(place, {log, held.isEmpty()});
    } else if (const auto rival = _foreign.find(acrossSunday(log)); rival != _foreign.end()) {
        // Both rows tell the same Sunday, and the server lists the later upload last.
        rival->log.value = rival->log.value.withSunday(log.value.sunday(_firstDay), otherThan(_firstDay));
    }
}

void LogDownload::writeWaiting()
{
    _tables.logs.writeAll(std::exchange(_unwritten, {}));
}

/// The week that has this log's Sunday when it is laid out for the other first day.
LogDownload::Place LogDownload::acrossSunday(const GoalLogVO &log) const
{
    return {log.goalkey, weekAcrossSunday(log.week, _firstDay)};
}

void LogDownload::settleSundays()
{
    for (auto &[log, isNew] : _foreign) {
        // Between two layouts neither week shows the Sunday, but a conversion has left a copy in the neighbour.
        const GoalLogVO *neighbour = _held.value(acrossSunday(log));
        if (isNew && neighbour && log.value.sunday(_firstDay) == Pearl::None)
            log.value = log.value.withSunday(neighbour->value.sunday(otherThan(_firstDay)), _firstDay);
        _tables.logs.update(log);
    }
}
