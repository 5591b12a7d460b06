#include "database/tables/GoalLogDAO.h"

// The upload side of the week logs: what goes up, laid out as the server holds it, and what its confirmation means.

using namespace Qt::StringLiterals;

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
    GoalLogList repairs;
    // Each Sunday stands also in a neighbour: the first one in the week before, which shows it from Monday, and the
    // last one in the week after, which shows it from Sunday.
    for (const auto &[own, other] :
         {std::pair(0, FirstDay::Monday), std::pair(WeekValue::SLOTS - 1, FirstDay::Sunday)}) {
        const Day sunday = Day::of(log->week, own);
        const int week = sunday.weekIn(other);
        const int theirs = sunday.slotIn(other);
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
            shown.value = shown.value.flaggedFor(other);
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
