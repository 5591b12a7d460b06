#include "database/FileChecks.h"

#include "database/Schema.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

using Columns = QHash<QString, QStringList>;

/// Each table's columns in their order, by lower-case names, since SQLite does not tell names apart by case.
std::optional<Columns> columnsOf(const QSqlDatabase &database)
{
    QSqlQuery query(database);
    if (!query.exec(u"SELECT lower(m.name), lower(c.name) FROM sqlite_master AS m, pragma_table_info(m.name) AS c "
                    "WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY m.name, c.cid"_s))
        return std::nullopt;
    Columns columns;
    while (query.next())
        columns[query.value(0).toString()].append(query.value(1).toString());
    return columns;
}

/// The columns of the tables that this program makes, as SQLite lists them in a file that it has just made.
const Columns &ownColumns()
{
    static const Columns columns = [] {
        const QString name = QUuid::createUuid().toString();
        Columns made;
        {
            QSqlDatabase blank = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
            blank.setDatabaseName(u":memory:"_s);
            blank.open();
            QSqlQuery query(blank);
            for (const QLatin1StringView table : Schema::TABLES)
                query.exec(table);
            for (const QLatin1StringView table : Schema::SERVER_COPY)
                query.exec(table);
            made = columnsOf(blank).value_or(Columns());
        }
        QSqlDatabase::removeDatabase(name);
        return made;
    }();
    return columns;
}

/// Whether a table of a file from an earlier version holds our columns but for those that later versions add to it,
/// which it is given when it opens. Those are added at its end, as "ALTER TABLE name ADD COLUMN column ...".
bool isEarlierForm(const QString &table, const QStringList &columns, const QStringList &ours)
{
    QStringList earlier = ours;
    for (const QLatin1StringView added : Schema::SENT_DAYS) {
        const QStringList words = QString(added).toLower().split(u' ');
        if (words.value(2) == table)
            earlier.removeOne(words.value(5));
    }
    return columns == earlier;
}

} // namespace

std::optional<QString> FileChecks::foreignTables(const QSqlDatabase &file)
{
    const auto found = columnsOf(file);
    if (!found)
        return file.lastError().databaseText();
    const Columns &own = ownColumns();
    bool anyOurs = false;
    for (const auto &[table, columns] : found->asKeyValueRange()) {
        const auto ours = own.constFind(table);
        if (ours != own.cend() && *ours != columns && !isEarlierForm(table, columns, *ours))
            return u"its table %1 is not this program's"_s.arg(table);
        anyOurs = anyOurs || ours != own.cend();
    }
    // A file of ours that lacks some tables was cut short while they were made, but none at all is another's.
    if (!found->isEmpty() && !anyOurs)
        return u"its tables are not this program's"_s;
    return std::nullopt;
}

std::optional<QString> FileChecks::unwritable(const QSqlDatabase &file)
{
    // It shows only at the first page written. Rewriting one within a transaction that is undone asks just that.
    QSqlQuery query(file);
    if (query.exec(u"PRAGMA user_version"_s) && query.next()) {
        const int version = query.value(0).toInt();
        query.finish();
        const bool writable =
            query.exec(u"BEGIN IMMEDIATE"_s) && query.exec(u"PRAGMA user_version = %1"_s.arg(version));
        const QString said = query.lastError().databaseText();
        QSqlQuery(file).exec(u"ROLLBACK"_s);
        if (writable)
            return std::nullopt;
        return u"it cannot be written to: "_s + said;
    }
    return u"it cannot be written to: "_s + query.lastError().databaseText();
}

bool FileChecks::setDurability(const QSqlDatabase &file, bool toLog)
{
    QSqlQuery query(file);
    // Should the move fail, the file keeps its journal, which is as safe.
    if (!(toLog && query.exec(Schema::JOURNAL)) && !query.exec(u"PRAGMA journal_mode"_s))
        return false;
    const bool logged = query.next() && query.value(0).toString() == u"wal";
    query.finish();
    return query.exec(logged ? Schema::DURABILITY : Schema::DURABILITY_WITHOUT_LOG);
}
