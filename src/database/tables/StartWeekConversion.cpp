#include "database/tables/StartWeekConversion.h"

#include "database/tables/UnsentSundays.h"

using namespace Qt::StringLiterals;

StartWeekConversion::StartWeekConversion(const Context &context, SqlConnection &connection, GoalLogTable &table)
    : TableDAO(context, connection), _table(table), _to(context.app.firstDay()), _from(otherThan(_to))
{
}

GoalLogList StartWeekConversion::run(Cause cause)
{
    if (!anyForeign())
        return {};
    readRows();
    const qsizetype count = _rows.size();
    for (qsizetype index = 0; index < count; ++index) {
        const Row &row = _rows.at(index);
        if (row.foreign && _shown.value({row.ritual, row.log.week}) == index)
            handOverSunday(index, cause);
    }
    UnsentSundays(_context.settings()).add(_unsentSundays);
    return store(cause);
}

bool StartWeekConversion::anyForeign() const
{
    const QString sql = u"SELECT 1 FROM goallogs WHERE value %1 ? AND %2 LIMIT 1"_s;
    return _from == FirstDay::Sunday ? _sql.exists(sql.arg("<"_L1, LIVE), {WeekValue::SUNDAY_LAYOUT_BELOW})
                                     : _sql.exists(sql.arg(">"_L1, LIVE), {WeekValue::MONDAY_LAYOUT_ABOVE});
}

void StartWeekConversion::readRows()
{
    // As on the week screen, a log goes by its ritual's name unless its key names a ritual.
    QHash<QString, int> byKey;
    QHash<QString, int> byName;
    int rituals = 0;
    _sql.forEachRow(u"SELECT dbkey, name FROM goals WHERE "_s + LIVE, {}, [&](const QSqlQuery &goal) {
        byKey.insert(goal.value(0).toString(), ++rituals);
        byName.insert(goal.value(1).toString(), rituals);
    });

    GoalLogList logs = _table.where(LIVE);
    _rows.reserve(logs.size());
    _shown.reserve(logs.size());
    for (GoalLogVO &log : logs) {
        int ritual = byKey.value(log.goalkey);
        if (ritual == 0) {
            int &named = byName[log.goalname];
            ritual = named = named ? named : ++rituals;
        }
        _shown.insert({ritual, log.week}, _rows.size());
        const bool foreign = log.value.layout() == _from;
        _rows.append({.log = std::move(log), .ritual = ritual, .foreign = foreign, .changed = foreign});
    }
}

void StartWeekConversion::handOverSunday(qsizetype index, Cause cause)
{
    const Row &giver = _rows.at(index);
    const Pearl pearl = giver.log.value.sunday(_from);
    const bool unsent = isUnsent(giver.log.onserver);
    const int week = weekAcrossSunday(giver.log.week, _from);
    const std::pair place{giver.ritual, week};

    if (!_shown.contains(place)) {
        if (cause == Cause::OtherDevice && pearl == Pearl::None)
            return;
        const GoalLogVO neighbour{.key = _context.app.newLogKey(week, giver.log.goalname),
                                  .week = week,
                                  .goalkey = giver.log.goalkey,
                                  .goalname = giver.log.goalname,
                                  .value = WeekValue::empty(_to)};
        // Written now, so that the next new row cannot be given the same key.
        _table.write(neighbour);
        _shown.insert(place, _rows.size());
        _rows.append({.log = neighbour, .ritual = place.first, .changed = true, .added = true});
    }

    Row &taker = _rows[_shown.value(place)];
    const Pearl held = taker.log.value.sunday(_to);
    if (cause == Cause::OtherDevice) {
        const bool takerUnsent = isUnsent(taker.log.onserver);
        // That pearl may have been set here and not been sent yet.
        if (takerUnsent && !taker.foreign && held != Pearl::None)
            return;
        if (unsent && !takerUnsent && pearl != Pearl::None)
            _unsentSundays.append(taker.log.key);
    }
    taker.changed |= held != pearl;
    taker.log.value = taker.log.value.withSunday(pearl, _to);
}

GoalLogList StartWeekConversion::store(Cause cause)
{
    GoalLogList written;
    written.reserve(_rows.size());
    for (Row &row : _rows) {
        if (!row.changed)
            continue;
        row.log.value = row.log.value.flaggedFor(_to);
        if (cause == Cause::User) {
            const bool isNew = row.log.isAwesome() ? row.added : Keys::isLocal(row.log.key);
            row.log.onserver = isNew ? SyncState::Created : SyncState::Changed;
        }
        _table.update(row.log);
        written.append(std::move(row.log));
    }
    return written;
}
