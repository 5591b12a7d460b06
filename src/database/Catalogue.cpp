#include "database/Catalogue.h"

#include "database/Schema.h"

#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

/// One line for each row, with the columns between spaces; none when the query fails.
std::optional<QStringList> lines(const QSqlDatabase &file, const QString &sql, const QString &name)
{
    QSqlQuery query(file);
    if (!query.prepare(sql))
        return std::nullopt;
    query.addBindValue(name);
    if (!query.exec())
        return std::nullopt;
    QStringList found;
    while (query.next()) {
        QStringList columns;
        for (int column = 0; column < query.record().count(); ++column)
            columns.append(query.value(column).toString());
        found.append(columns.join(u' '));
    }
    return found;
}

/// A table by its columns rather than by its statement, whose spacing SQLite keeps as it was written; an index by its
/// statement, or by the columns of the constraint that made it. SQLite does not tell names apart by case.
std::optional<QString> definitionOf(const QSqlDatabase &file, const QString &type, const QString &name,
                                    const QString &table, const QString &sql)
{
    std::optional<QStringList> parts;
    if (type == u"table")
        parts = lines(file, u"SELECT lower(name), upper(type), \"notnull\", dflt_value, pk FROM pragma_table_info(?)"_s,
                      name);
    else if (type == u"index" && sql.isEmpty())
        parts = lines(file, u"SELECT lower(name) FROM pragma_index_info(?) ORDER BY seqno"_s, name);
    else
        parts = QStringList{sql.simplified()};
    if (!parts)
        return std::nullopt;
    return u"%1 %2 on %3: %4"_s.arg(type, name.toLower(), table.toLower(), parts->join(u", "_s));
}

/// The objects that `statements` make in a file of their own, which exists only in memory.
QSet<QString> madeBy(const QList<QLatin1StringView> &statements)
{
    const QString name = QUuid::createUuid().toString();
    QSet<QString> made;
    {
        QSqlDatabase blank = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        blank.setDatabaseName(u":memory:"_s);
        blank.open();
        QSqlQuery query(blank);
        for (const QLatin1StringView statement : statements)
            query.exec(statement);
        for (const Catalogue::Object &object : Catalogue::of(blank).value_or(QList<Catalogue::Object>()))
            made.insert(object.definition);
    }
    QSqlDatabase::removeDatabase(name);
    return made;
}

template <class... Lists>
QList<QLatin1StringView> joined(const Lists &...lists)
{
    QList<QLatin1StringView> all;
    (all.append(QList<QLatin1StringView>(lists.begin(), lists.end())), ...);
    return all;
}

} // namespace

std::optional<QList<Catalogue::Object>> Catalogue::of(const QSqlDatabase &file)
{
    QSqlQuery query(file);
    // sqlite_sequence and the statistics are SQLite's own; the indexes of constraints are told apart by those.
    if (!query.exec(u"SELECT type, name, tbl_name, sql FROM sqlite_master "
                    "WHERE NOT (type = 'table' AND name LIKE 'sqlite\\_%' ESCAPE '\\') ORDER BY type, name"_s))
        return std::nullopt;
    QList<Object> objects;
    while (query.next()) {
        const QString type = query.value(0).toString();
        const QString name = query.value(1).toString();
        const auto definition = definitionOf(file, type, name, query.value(2).toString(), query.value(3).toString());
        if (!definition)
            return std::nullopt;
        objects.append({type, name, *definition});
    }
    return objects;
}

const QSet<QString> &Catalogue::ours()
{
    static const QSet<QString> definitions = [] {
        QSet<QString> all = madeBy(joined(Schema::TABLES, Schema::INDEXES, Schema::SERVER_COPY));
        // Each earlier form of a table in a file of its own, since it bears the name of today's.
        for (const QLatin1StringView form : Schema::EARLIER_FORMS) {
            all.unite(madeBy(joined(std::array{form}, Schema::EARLIER_INDEXES)));
            all.unite(madeBy(joined(std::array{form}, Schema::EARLIER_INDEXES, Schema::SENT_DAYS)));
        }
        return all;
    }();
    return definitions;
}
