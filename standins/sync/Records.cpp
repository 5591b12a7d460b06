/*
 * Keeps the records of all accounts in one SQL table per kind, with statements put together from
 * the table names, columns and matching fields of the Kind constants. A counter in the database
 * serves as the time: uploads and deletions advance it and stamp the rows they change, and a
 * download selects the rows stamped later than the time it names. An upload is looked up by its
 * key, then by its twin, and may end up under another key than the one sent, so callers have to
 * pass the returned key on. Deletions only mark a row, so that downloads can still report them.
 */
#include "standins/sync/Records.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace standin {

const Kind Kind::Categories{u"categories"_s, u"Category"_s, {u"name"_s, u"description"_s}, {u"myorder"_s}, {u"name"_s}};
const Kind Kind::Rituals{
    u"goals"_s,
    u"Goal"_s,
    {u"name"_s, u"shortname"_s, u"description"_s, u"reason"_s, u"categorykey"_s, u"categoryname"_s},
    {u"numperweek"_s, u"dowtarget"_s, u"deactive"_s, u"myorder"_s},
    {u"name"_s}};
const Kind Kind::WeekLogs{
    u"goallogs"_s, u"Goallog"_s, {u"goalkey"_s, u"goalname"_s}, {u"week"_s, u"value"_s}, {u"goalkey"_s, u"week"_s}};
const Kind Kind::AwesomeLogs{u"awesomes"_s, u"Awesome"_s, {}, {u"week"_s, u"value"_s}, {u"week"_s}};
const Kind Kind::Comments{u"comments"_s, u"Comment"_s, {u"comment"_s}, {u"week"_s, u"dow"_s}, {}};
// The kinds are told apart by address, so a copy of one of these would miss the special cases for
// rituals and logs.
const QList<const Kind *> Kind::All{&Categories, &Rituals, &WeekLogs, &AwesomeLogs, &Comments};

namespace {

// Keys made here end in a higher number than any that a device draws, so the two never collide.
constexpr qint64 HighestDeviceSuffix = 10000;

QString columnsOf(const Kind &kind)
{
    // put() binds its values in this same order, texts before numbers, so the two must change
    // together.
    return (kind.texts + kind.numbers).join(u',');
}

QVariantList valuesOf(const Kind &kind, const QStringList &columns, const Fields &fields)
{
    QVariantList values;
    // A missing or unreadable number becomes 0. The conversion matters because the columns have no
    // type, and SQLite ranks any text above any number when it compares weeks.
    for (const QString &column : columns)
        values.append(kind.numbers.contains(column) ? QVariant(fields[column].toLongLong()) : fields[column]);
    return values;
}

QString serverKey(const QString &account, const Kind &kind, const Fields &fields, qint64 time)
{
    const QString week = QString::number(fields[u"week"_s].toInt());
    // The week alone tells these logs of an account apart, so no time is added: account a1 and
    // week 2300 give VAR_a1__AWS__2300.
    if (&kind == &Kind::AwesomeLogs)
        return u"VAR_%1__AWS__%2"_s.arg(account, week);

    static const QRegularExpression unwanted(uR"([\s<>%.~])"_s);
    // Percent-encoding would let '.' and '~' through, so they go first. At time 7, a ritual "Run
    // fast" of account a1 gets VAR_a1__Runfast_10007, and its log for week 2300 gets
    // VAR_a1__Runfast__2300_10007. An "é" leaves C3A9.
    QString name = fields.value(kind.isNamed() ? u"name"_s : u"goalname"_s, kind.name).remove(unwanted);
    name = QString::fromLatin1(name.toUtf8().toPercentEncoding()).remove(u'%');
    if (!kind.isNamed())
        name += u"__"_s + week;
    return u"VAR_%1__%2_%3"_s.arg(account, name, QString::number(HighestDeviceSuffix + time));
}

} // namespace

Records::Records(Database &database) : _database(database)
{
    // The table is filled only when it is made, so the time runs on after a restart. It starts at
    // 1, and the first change is stamped 2.
    _database.run(u"CREATE TABLE IF NOT EXISTS clock AS SELECT 1 AS time"_s);
    for (const Kind *kind : Kind::All) {
        _database.run(u"CREATE TABLE IF NOT EXISTS %1 (account, key, changed, deleted DEFAULT 0, %2, "
                      "PRIMARY KEY (account, key))"_s.arg(kind->table, columnsOf(*kind)));
        _database.run(u"CREATE INDEX IF NOT EXISTS %1_changed ON %1 (account, changed)"_s.arg(kind->table));
        if (kind->identity.isEmpty())
            continue;
        // With a unique index, storing a log pushes out any other of the same ritual and week.
        _database.run(u"CREATE %1 INDEX IF NOT EXISTS %2_identity ON %2 (account, %3)"_s.arg(
            kind->isNamed() ? u""_s : u"UNIQUE"_s, kind->table, kind->identity.join(u',')));
    }
}

qint64 Records::now() const
{
    return _database.first(u"SELECT time FROM clock"_s).value(u"time"_s).toLongLong();
}

qint64 Records::tick()
{
    _database.run(u"UPDATE clock SET time = time + 1"_s);
    return now();
}

QString Records::keyOfTwin(const QString &account, const Kind &kind, const Fields &fields) const
{
    if (kind.identity.isEmpty())
        return {};
    // For a log this reads "goalkey = ? AND week = ?". Deleted records are no twins, so a name can
    // be used anew after its ritual is deleted.
    const QString statement = u"SELECT key FROM %1 WHERE account = ? AND NOT deleted AND %2 = ?"_s.arg(
        kind.table, kind.identity.join(u" = ? AND "));
    const QVariantList values = QVariantList{account} + valuesOf(kind, kind.identity, fields);
    return _database.first(statement, values).value(u"key"_s).toString();
}

QString Records::put(const QString &account, const Kind &kind, const QString &key, const Fields &fields)
{
    const qint64 time = tick();
    // A deleted row counts as held, so an upload under its key revives it.
    const Row held =
        _database.first(u"SELECT deleted FROM %1 WHERE account = ? AND key = ?"_s.arg(kind.table), {account, key});
    QString storedKey = key;
    if (held.isEmpty()) {
        const QString twin = keyOfTwin(account, kind, fields);
        // The held category or ritual wins: the uploaded fields are dropped, and the new stamp
        // makes the next download bring the held ones. A log's twin instead keeps its key and
        // takes the uploaded values.
        if (!twin.isEmpty() && kind.isNamed()) {
            _database.run(u"UPDATE %1 SET changed = ? WHERE account = ? AND key = ?"_s.arg(kind.table),
                          {time, account, twin});
            return twin;
        }
        if (!twin.isEmpty())
            storedKey = twin;
        else if (key.isEmpty() || key.startsWith(u"__LOCAL__"))
            storedKey = serverKey(account, kind, fields, time);
    } else if (&kind == &Kind::Rituals && held[u"deleted"_s].toBool()) {
        // The devices that heard of the deletion have dropped the ritual's logs.
        _database.run(u"UPDATE goallogs SET changed = ? WHERE account = ? AND goalkey = ?"_s, {time, account, key});
    }

    const QVariantList values = valuesOf(kind, kind.texts + kind.numbers, fields);
    // The column "deleted" is left out, so the replaced row falls back to its default of 0.
    _database.run(u"INSERT OR REPLACE INTO %1 (account, key, changed, %2) VALUES (?, ?, ?%3)"_s.arg(
                      kind.table, columnsOf(kind), u", ?"_s.repeated(values.size())),
                  QVariantList{account, storedKey, time} + values);
    return storedKey;
}

void Records::remove(const QString &account, const Kind &kind, const QString &key)
{
    // Repeating a deletion does not stamp the row again, so devices are not told twice.
    _database.run(
        u"UPDATE %1 SET deleted = 1, changed = ? WHERE account = ? AND key = ? AND NOT deleted"_s.arg(kind.table),
        {tick(), account, key});
}

void Records::drop(const QString &account)
{
    for (const Kind *kind : Kind::All)
        _database.run(u"DELETE FROM %1 WHERE account = ?"_s.arg(kind->table), {account});
}

QList<Row> Records::list(const QString &account, const Kind &kind, const Fields &selection, ListOrder order) const
{
    QString columns = columnsOf(kind);
    QString condition = u"account = ? AND changed > ?"_s;
    // Without lastupdate this is 0, which is below every stamp and so selects all.
    QVariantList values{account, selection[u"lastupdate"_s].toLongLong()};
    if (kind.isNamed())
        columns += u", iif(deleted, 'true', 'false') AS deleted";
    else
        condition += u" AND NOT deleted";
    if (&kind == &Kind::WeekLogs) {
        // Deleting a ritual leaves its logs unmarked; they are hidden here, and show again once it
        // is revived. Bound values must follow the order of the question marks.
        condition += u" AND goalkey NOT IN (SELECT key FROM goals WHERE account = ? AND deleted)";
        values << account;
    }
    if (!kind.isNamed() && selection.contains(u"weeknum"_s)) {
        condition += u" AND week BETWEEN ? AND ?";
        values << selection[u"weeknum"_s].toInt() << selection[u"weeknumend"_s].toInt();
    }
    // Logs of a revived ritual share one stamp, so rowid settles their order.
    const QString sorting = order == ListOrder::OfChange ? u"changed, rowid"_s : u"changed DESC, rowid DESC"_s;
    return _database.run(u"SELECT key, %1 FROM %2 WHERE %3 ORDER BY %4"_s.arg(columns, kind.table, condition, sorting),
                         values);
}

} // namespace standin
