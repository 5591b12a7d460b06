/*
 * Keeps the table of the server's week logs, against which merges compare this device's own, and
 * clears the two tables of what was sent. Reads turn rows into a hash by ritual and week, from
 * which the pearl lookups answer for single days without another query. Writes go straight to the
 * tables, so a hash fetched earlier does not show them and has to be read again.
 */
#include "database/tables/ServerCopy.h"

#include "database/Schema.h"

using namespace Qt::StringLiterals;

namespace {

// Reads columns by position, so each statement must give ritual, week, log key, name and value in
// that order. Should two rows share a ritual and week, the later one stays.
ServerCopy::Logs logsFrom(SqlConnection &sql, const QString &statement, SqlConnection::Parameters parameters)
{
    ServerCopy::Logs logs;
    sql.forEachRow(statement, parameters, [&logs](const QSqlQuery &row) {
        const GoalLogVO log{.dbkey = row.value(2).toString(),
                            .key = row.value(2).toString(),
                            .week = row.value(1).toInt(),
                            .goalkey = row.value(0).toString(),
                            .goalname = row.value(3).toString(),
                            .value = WeekValue(row.value(4).toInt())};
        logs.insert({log.goalkey, log.week}, log);
    });
    return logs;
}

const QString SERVER_LOGS =
    u"SELECT goalkey, week, dbkey, goalname, value FROM serverlogs WHERE week BETWEEN ? AND ?"_s;

} // namespace

ServerCopy::Logs ServerCopy::between(int firstWeek, int lastWeek) const
{
    return logsFrom(_sql, SERVER_LOGS, {firstWeek, lastWeek});
}

ServerCopy::Logs ServerCopy::between(int firstWeek, int lastWeek, const QString &ritual) const
{
    return logsFrom(_sql, SERVER_LOGS + u" AND goalkey = ?"_s, {firstWeek, lastWeek, ritual});
}

// The two empty columns stand where logsFrom reads the log's key and name, so the result is good
// for its values and places only.
ServerCopy::Logs ServerCopy::sentBetween(int firstWeek, int lastWeek) const
{
    return logsFrom(_sql,
                    u"SELECT goalkey, week, '', '', value FROM sentlogs WHERE week BETWEEN ? AND ? AND "
                    "value IS NOT NULL"_s,
                    {firstWeek, lastWeek});
}

// A week without a log is passed on as no value, which is not the same as a log whose days are
// empty.
Pearl ServerCopy::pearlOn(const Logs &logs, const QString &ritual, Day day)
{
    const auto valueIn = [&](FirstDay layout) {
        const auto log = logs.constFind({ritual, day.weekIn(layout)});
        return log == logs.cend() ? std::nullopt : std::optional(log->value);
    };
    // For a Sunday, the week that it opens and the one that it closes.
    return ::pearlOn(day, valueIn(FirstDay::Sunday), valueIn(FirstDay::Monday));
}

Pearl ServerCopy::pearlOn(const Weeks &weeks, Day day)
{
    const auto valueIn = [&](FirstDay layout) {
        const auto value = weeks.constFind(day.weekIn(layout));
        return value == weeks.cend() ? std::nullopt : std::optional(*value);
    };
    return ::pearlOn(day, valueIn(FirstDay::Sunday), valueIn(FirstDay::Monday));
}

void ServerCopy::remember(const GoalLogList &logs)
{
    QVariantList values;
    values.reserve(logs.size() * 5);
    for (const GoalLogVO &log : logs)
        values << log.goalkey << log.week << log.key << log.goalname << log.value.bits();
    _sql.executeRows(u"REPLACE INTO serverlogs (goalkey, week, dbkey, goalname, value) VALUES %1"_s, 5, values);
}

void ServerCopy::forgetSent(const Place &place)
{
    _sql.execute(u"DELETE FROM sentlogs WHERE goalkey = ? AND week = ?"_s, {place.first, place.second});
}

void ServerCopy::moveRitual(const QString &oldKey, const QString &newKey)
{
    // What the server already holds under the new key is the better word.
    _sql.execute(u"UPDATE OR IGNORE serverlogs SET goalkey = ? WHERE goalkey = ?"_s, {newKey, oldKey});
    // Clears what the update skipped, and the old key's sent rows, which do not move. With weeks
    // 10 and 11 under the old key and 11 under the new, week 10 moves and the old row of 11 goes
    // here.
    forgetRitual(oldKey);
}

void ServerCopy::forgetRitual(const QString &key)
{
    _sql.execute(u"DELETE FROM serverlogs WHERE goalkey = ?"_s, {key});
    // An upload of it whose answer was lost is no longer known here either, once its logs are dropped.
    _sql.execute(u"DELETE FROM sentlogs WHERE goalkey = ?"_s, {key});
    _sql.execute(u"DELETE FROM sentdays WHERE goalkey = ?"_s, {key});
}

void ServerCopy::restartFromLogsInStep()
{
    _sql.within([this] {
        _sql.execute(u"DELETE FROM serverlogs"_s);
        _sql.execute(u"DELETE FROM sentlogs"_s);
        _sql.execute(u"DELETE FROM sentdays"_s);
        // Has to come after the deletes, which would otherwise take the seeded rows away again.
        _sql.execute(Schema::SERVER_COPY_SEED);
    });
}
