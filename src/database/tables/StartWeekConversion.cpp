#include "database/tables/StartWeekConversion.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace {

/// The logs that are laid out anew: the live ones of the weeks that can be shown. Any other week names no date, and
/// the days of one far outside would not fit the day numbers, so such a log is left as it is. The week is no term of
/// an index here: that would take the week index over the layout's partial one and walk every log at each start.
QString converted()
{
    return u"%1 AND +week BETWEEN %2 AND %3"_s.arg(TableDAO::LIVE).arg(FIRST_WEEK).arg(LAST_WEEK);
}

} // namespace

StartWeekConversion::StartWeekConversion(const Context &context, SqlConnection &connection, GoalLogTable &table,
                                         Cause cause)
    : TableDAO(context, connection), _table(table), _cause(cause), _to(context.app.firstDay()), _from(otherThan(_to))
{
}

bool StartWeekConversion::run()
{
    if (!isNeeded())
        return false;
    readRows();
    _server = ServerCopy(_context, _sql).between(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    const qsizetype count = _rows.size();
    for (qsizetype index = 0; index < count; ++index) {
        const Row &row = _rows.at(index);
        if (row.foreign && _shown.value({row.ritual, row.week}) == index)
            handOverSunday(index);
    }
    store();
    return true;
}

bool StartWeekConversion::isNeeded() const
{
    const QString sql = u"SELECT 1 FROM goallogs WHERE value %1 ? AND %2 LIMIT 1"_s;
    return _from == FirstDay::Sunday ? _sql.exists(sql.arg("<"_L1, converted()), {WeekValue::SUNDAY_LAYOUT_BELOW})
                                     : _sql.exists(sql.arg(">"_L1, converted()), {WeekValue::MONDAY_LAYOUT_ABOVE});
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
    const auto ritualOf = [&](const QString &key, const QString &name) {
        if (!byKey.contains(key) && !byName.contains(name))
            byName.insert(name, ++rituals);
        return byKey.value(key, byName.value(name));
    };

    const QString sql = u"SELECT rowid, goalkey, goalname, week, value, onserver, dbkey FROM goallogs WHERE %1 "
                        "ORDER BY rowid"_s;
    _sql.forEachRow(sql.arg(converted()), {}, [&](const QSqlQuery &log) {
        const QString name = log.value(2).toString();
        const WeekValue value(log.value(4).toInt());
        const bool foreign = value.layout() == _from;
        append({.id = log.value(0).toLongLong(),
                .ritual = ritualOf(log.value(1).toString(), name),
                .goalkey = log.value(1).toString(),
                .week = log.value(3).toInt(),
                .value = value,
                .state = stateOf(log.value(5)),
                .isNew = name != Keys::AWESOME_NAME && Keys::isLocal(log.value(6).toString()),
                .foreign = foreign,
                .changed = foreign});
    });
}

void StartWeekConversion::append(const Row &row)
{
    _shown.insert({row.ritual, row.week}, _rows.size());
    _rows.append(row);
}

void StartWeekConversion::handOverSunday(qsizetype index)
{
    // A copy: a new neighbour may move the rows.
    const Row giver = _rows.at(index);
    const Pearl pearl = giver.value.sunday(_from);
    const Day sunday = Day::sundayOf(giver.week, _from);
    const int week = sunday.weekIn(_to);
    const Pearl onServer = ServerCopy::pearlOn(_server, giver.goalkey, sunday);
    if (!_shown.contains({giver.ritual, week})) {
        if (pearl == Pearl::None && onServer == Pearl::None)
            return;
        addNeighbour(giver, week);
    }

    Row &taker = _rows[_shown.value({giver.ritual, week})];
    const int slot = sunday.slotIn(_to);
    const Pearl held = taker.value.inSlot(slot);
    // That pearl may have been set here and not been sent yet.
    if (_cause == Cause::OtherDevice && isUnsent(taker.state) && !taker.foreign && held != Pearl::None)
        return;
    taker.changed |= held != pearl;
    taker.value = taker.value.withSlot(slot, pearl);
    if (pearl != onServer && !isUnsent(taker.state)) {
        taker.state = taker.isNew ? SyncState::Created : SyncState::Changed;
        taker.changed = true;
    }
}

void StartWeekConversion::addNeighbour(const Row &giver, int week)
{
    GoalLogVO log = logOf(giver);
    log.key = _context.app.newLogKey(week, log.goalname);
    log.week = week;
    _table.write(log);

    Row row{.ritual = giver.ritual,
            .goalkey = giver.goalkey,
            .week = week,
            .isNew = log.isAwesome() || Keys::isLocal(log.key),
            .changed = true};
    _sql.forEachRow(u"SELECT last_insert_rowid()"_s, {}, [&row](const auto &id) { row.id = id.value(0).toLongLong(); });
    append(row);
}

GoalLogVO StartWeekConversion::logOf(const Row &row) const
{
    return _table.where(u"rowid = ?"_s, {row.id}).value(0);
}

void StartWeekConversion::store()
{
    // Years of rows change, so each statement takes the new values of many from a list.
    QVariantList values;
    for (const Row &row : std::as_const(_rows)) {
        if (row.changed)
            values << row.id << row.value.flaggedFor(_to).bits() << column(row.state);
    }
    _sql.executeRows(u"UPDATE goallogs SET value = v.column2, onserver = v.column3 FROM (VALUES %1) AS v "
                     "WHERE goallogs.rowid = v.column1"_s,
                     3, values);
}
