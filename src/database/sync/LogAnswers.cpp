#include "database/sync/LogAnswers.h"

#include "database/sync/LogDownload.h"
#include "events/GoalLogEvent.h"

namespace {
/// A dozen answers for fifty rituals: few commits, and a transaction whose pages still fit the cache.
constexpr qsizetype HELD_LOGS = 8000;
} // namespace

LogAnswers::LogAnswers(const Context &context, Tables &tables, SyncRun &run)
    : _context(context), _tables(tables), _run(run)
{
}

void LogAnswers::hold(GoalLogList logs, bool awesome)
{
    const auto [low, high] = std::ranges::minmax_element(logs, {}, &GoalLogVO::week);
    const int firstWeek = low->week;
    const int lastWeek = high->week;
    // Answers that could tell of the same week are stored in the order that they came.
    if (!_held.isEmpty() && (awesome != _awesome || (firstWeek <= _lastWeek && lastWeek >= _firstWeek)))
        store();

    const bool showNow = nearShownWeek(logs);
    _firstWeek = _held.isEmpty() ? firstWeek : std::min(_firstWeek, firstWeek);
    _lastWeek = _held.isEmpty() ? lastWeek : std::max(_lastWeek, lastWeek);
    _awesome = awesome;
    _held.append(std::move(logs));
    if (showNow || !_run.inProgress() || _held.size() >= HELD_LOGS)
        store();
}

void LogAnswers::store()
{
    if (_held.isEmpty())
        return;
    const GoalLogList logs = std::exchange(_held, {});
    LogDownload download(_context, _tables);
    _tables.sqlConnection.transaction([&] {
        download.store(logs);
        if (!_run.inProgress())
            _tables.sqlConnection.noteRecordsChanged();
    });
    refreshShownWeek(logs);
    sendAgain(download.reclaimed());
}

void LogAnswers::mergeBeforeUpload(const GoalLogList &logs)
{
    store();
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

void LogAnswers::sendAgain(const GoalLogList &logs)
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

/// A tap works on the week as shown, so a shown week that may have changed is read again at once.
void LogAnswers::refreshShownWeek(const GoalLogList &logs)
{
    if (nearShownWeek(logs))
        _context.send(GoalLogEvent{.type = GoalLogEvent::FLUSHCACHE});
}

bool LogAnswers::nearShownWeek(const GoalLogList &logs) const
{
    const auto shown = _context.app.dateDealings().getCurrentDateVO();
    return shown &&
           std::ranges::any_of(logs, [&](const GoalLogVO &log) { return std::abs(log.week - shown->week) <= 1; });
}
