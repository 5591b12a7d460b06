/*
 * Builds a device with years of logs, and runs plain SQL on its database file as the floor for the
 * app's work. The LongHistory constructor adds its rituals through the device, but writes the logs
 * through a Bare while the device is stopped. A Bare keeps its own connection and its prepared
 * statements, and its reads, writes and transactions all go through run.
 */
#include "LongHistory.h"

#include "database/Schema.h"

#include <QUuid>

namespace {
const QString LOGS = u"SELECT dbkey, week, goalkey, goalname, value, onserver FROM goallogs WHERE "_s;
}

Bare::Bare(const Device &device) : _database(QSqlDatabase::addDatabase(u"QSQLITE"_s, QUuid::createUuid().toString()))
{
    _database.setDatabaseName(device.path(Schema::FILE_NAME));
    _database.open();
    // The least that a durable commit costs: one sync of the log that it is appended to.
    run(u"PRAGMA journal_mode = WAL"_s);
    // In WAL mode it is FULL that syncs the log at each commit; NORMAL would leave that sync out.
    run(u"PRAGMA synchronous = FULL"_s);
    run(Schema::CACHE);
    run(Schema::STATEMENT_UNDO);
    // The least work that any correct implementation must do reads through an index.
    for (const QLatin1StringView index : Schema::INDEXES)
        run(index);
}

Bare::~Bare()
{
    // Qt wants no query or handle left on a connection that is removed, so the statements go first
    // and the member is emptied before the name is used.
    _prepared.clear();
    const QString name = std::exchange(_database, {}).connectionName();
    QSqlDatabase::removeDatabase(name);
}

void Bare::run(const QString &sql, const QVariantList &parameters)
{
    // A statement is prepared the first time its text is seen, and later runs only bind and
    // execute. Varying values therefore belong in the parameters, not in the text.
    const auto [entry, isNew] = _prepared.try_emplace(sql, _database);
    QSqlQuery &query = entry->second;
    if (isNew) {
        query.setForwardOnly(true);
        query.prepare(sql);
    }
    for (int position = 0; position < parameters.size(); ++position)
        query.bindValue(position, parameters[position]);
    if (!query.exec())
        qFatal("%s failed", qPrintable(sql));
    const int columns = query.isSelect() ? query.record().count() : 0;
    while (columns > 0 && query.next()) {
        for (int column = 0; column < columns; ++column)
            query.value(column);
    }
}

void Bare::transaction(const std::function<void()> &steps)
{
    run(u"BEGIN"_s);
    steps();
    run(u"COMMIT"_s);
}

void Bare::readWeek(int week)
{
    run(LOGS + u"week = ? AND goalname <> '__AWESOME__'"_s, {week});
    run(LOGS + u"week = ? AND goalname = '__AWESOME__'"_s, {week});
}

void Bare::readMonth(const DateVO &month, const GoalVO &ritual)
{
    run(LOGS + u"week >= ? AND week <= ? AND (goalkey = ? OR goalname = ?)"_s,
        {month.weekMonthStart, month.weekMonthEnd, ritual.key, ritual.name});
}

void Bare::write(const GoalLogVO &log)
{
    run(u"REPLACE INTO goallogs (dbkey, goalkey, goalname, value, week, onserver) VALUES (?,?,?,?,?,0)"_s,
        {log.key, log.goalkey, log.goalname, log.value.bits(), log.week});
}

LongHistory::LongHistory(DeviceOptions options, int weeks, int rituals) : Device({.now = options.now})
{
    (*this)->platform.accounts->saveValue(u"uniqueid"_s, u"u7"_s);
    GoalList goals{{.key = Keys::AWESOME_GOAL, .name = Keys::AWESOME_NAME}};
    // The fixed seed gives the same marks in every run.
    QRandomGenerator random(1);
    for (int number = 0; number < rituals; ++number) {
        const QString name = u"Ritual %1"_s.arg(number);
        addRitual(name, random.bounded(256), categories().at(number % 8));
        goals.append(ritual(name));
    }

    const int today = presenter().currentWeek;
    if (today - weeks < 0)
        qFatal("A history of %d weeks begins before the first week that the app shows", weeks);
    // The range includes today's week: with 3 weeks up to week 800 it is 798, 799 and 800.
    for (int week = today - weeks + 1; week <= today; ++week) {
        for (const GoalVO &goal : std::as_const(goals)) {
            WeekValue value;
            // The awesome goal draws from 0 alone and so stays without pearls, while a ritual
            // draws 0, 1 or 2 for each day.
            for (int column = 1; column <= DAYS_PER_WEEK; ++column)
                value =
                    value.with(column, Pearl(random.bounded(goal.key == Keys::AWESOME_GOAL ? 1 : 3)), FirstDay::Sunday);
            // Logs are in order of week, the awesome one first in each, so the last is a ritual's
            // in the current week; measureTap relies on that.
            logs.append({.key = (*this)->app.newLogKey(week, goal.name),
                         .week = week,
                         .goalkey = goal.key,
                         .goalname = goal.name,
                         .value = value});
        }
    }
    stop();
    Bare bare(*this);
    bare.transaction([&] { std::ranges::for_each(logs, std::bind_front(&Bare::write, &bare)); });
    // The caller's options apply only from this start on; until here the device ran with nothing
    // but their clock.
    this->options = std::move(options);
    start();
}
