/*
 * Turns week logs into rows of `goallogs` and back. Every read is a condition handed to `where`,
 * the one place that maps columns to a `GoalLogVO`. Rituals' logs and awesome logs share the
 * table, told apart by `goalname` through `ofKind`. Writes find their row by `dbkey` and open no
 * transaction of their own.
 */
#include "database/tables/GoalLogTable.h"

using namespace Qt::StringLiterals;

namespace {
// Both `write` and `writeAll` list their six values in this column order, so the three change
// together.
const QString REPLACE = u"REPLACE INTO goallogs (dbkey, goalkey, goalname, value, week, onserver) VALUES %1"_s;
}

GoalLogList GoalLogTable::getWeekGoalLogs(const DateVO &date, bool awesome,
                                          const std::optional<QString> &goalName) const
{
    // The name alone picks the kind here. Together with `awesome` it is ignored.
    if (goalName && !awesome)
        return where(u"week = ? AND goalname = ?"_s, {date.week, *goalName});
    return where(u"week = ? AND "_s + ofKind(awesome), {date.week});
}

GoalLogList GoalLogTable::getMonthGoalLogs(const DateVO &date, bool awesome) const
{
    return where(u"week >= ? AND week <= ? AND "_s + ofKind(awesome), {date.weekMonthStart, date.weekMonthEnd});
}

GoalLogList GoalLogTable::getMonthGoalLogs(const DateVO &date, const QString &goalKey, const QString &goalName) const
{
    // Without the brackets AND would bind before OR, and logs matched by one of the two would come
    // from other weeks too.
    return where(u"week >= ? AND week <= ? AND (goalkey = ? OR goalname = ?) AND "_s + ofKind(false),
                 {date.weekMonthStart, date.weekMonthEnd, goalKey, goalName});
}

GoalLogList GoalLogTable::getGoalLogs(bool awesome) const
{
    GoalLogList logs = where(ofKind(awesome));
    // Stable, so that logs of the same week stay in storage order and the later one still counts.
    std::ranges::stable_sort(logs, {}, &GoalLogVO::week);
    return logs;
}

GoalLogList GoalLogTable::getGoalLogsLocalOnly(bool awesome) const
{
    return where(UNSENT + u" AND "_s + ofKind(awesome));
}

GoalLogList GoalLogTable::where(const QString &condition, SqlConnection::Parameters parameters) const
{
    const QString sql =
        u"SELECT dbkey, week, goalkey, goalname, value, onserver FROM goallogs WHERE %1 ORDER BY rowid"_s.arg(
            condition);
    const auto read = [](const QSqlQuery &row) {
        const QString key = row.value(0).toString();
        return GoalLogVO{.dbkey = key,
                         .key = key,
                         .week = row.value(1).toInt(),
                         .goalkey = row.value(2).toString(),
                         .goalname = row.value(3).toString(),
                         .value = WeekValue(row.value(4).toInt()),
                         .onserver = stateOf(row.value(5))};
    };
    // A failed query gives an empty list, just as one without matches does.
    return _sql.select(sql, parameters, read).value_or(GoalLogList());
}

std::optional<GoalLogVO> GoalLogTable::find(const QString &key) const
{
    const GoalLogList rows = where(u"dbkey = ?"_s, {key});
    return rows.isEmpty() ? std::nullopt : std::optional(rows.first());
}

void GoalLogTable::write(const GoalLogVO &log)
{
    _sql.execute(REPLACE.arg(u"(?,?,?,?,?,?)"_s),
                 {log.key, log.goalkey, log.goalname, log.value.bits(), log.week, column(log.onserver)});
}

void GoalLogTable::writeAll(const GoalLogList &logs)
{
    QVariantList values;
    values.reserve(logs.size() * 6);
    for (const GoalLogVO &log : logs)
        values << log.key << log.goalkey << log.goalname << log.value.bits() << log.week << column(log.onserver);
    _sql.executeRows(REPLACE, 6, values);
}

void GoalLogTable::update(const GoalLogVO &log)
{
    _sql.execute(u"UPDATE goallogs SET value = ?, onserver = ? WHERE dbkey = ?"_s,
                 {log.value.bits(), column(log.onserver), log.key});
}

void GoalLogTable::rename(const QString &oldKey, const QString &newKey)
{
    // A row that already has the new key is deleted in favour of the renamed one, so whatever is
    // to be kept of it has to be merged beforehand, as `serverUpdateFinished` does.
    _sql.execute(u"UPDATE OR REPLACE goallogs SET dbkey = ? WHERE dbkey = ?"_s, {newKey, oldKey});
}

void GoalLogTable::remove(const QString &key)
{
    _sql.execute(u"DELETE FROM goallogs WHERE dbkey = ?"_s, {key});
}

QString GoalLogTable::ofKind(bool awesome)
{
    // IS NOT also holds for a NULL name, where <> would yield NULL and drop the row from both
    // kinds.
    return (awesome ? u"goalname = '%1'"_s : u"goalname IS NOT '%1'"_s).arg(Keys::AWESOME_NAME);
}
