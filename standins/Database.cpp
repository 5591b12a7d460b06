/*
 * Keeps one SQLite file behind a named Qt connection that is looked up afresh for each statement.
 * Statements pass through `run`, which turns a failure into an exception; `transaction` relies on
 * that to undo its work.
 */
#include "standins/Database.h"

#include "standins/Http.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace standin {

// Qt's connection names are shared by the whole process, so a random one keeps two databases
// apart.
Database::Database(const QString &folder) : _connection(u"standin-"_s + randomCode())
{
    try {
        QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, _connection);
        database.setDatabaseName(QDir(folder).filePath(u"standin.sqlite"_s));
        if (!QDir().mkpath(folder) || !database.open())
            throw std::runtime_error("cannot keep data in " + folder.toStdString());
        // SQLite no longer waits for the disk, which is quicker, but a power cut may damage the
        // file.
        run(u"PRAGMA synchronous = OFF"_s);
        run(u"PRAGMA journal_mode = WAL"_s);
    } catch (...) {
        // The destructor does not run when a constructor throws. The local `database` is gone by
        // now, as Qt wants before a connection is removed.
        QSqlDatabase::removeDatabase(_connection);
        throw;
    }
}

Database::~Database()
{
    QSqlDatabase::removeDatabase(_connection);
}

QList<Row> Database::run(const QString &statement, const QVariantList &values)
{
    QSqlQuery query(QSqlDatabase::database(_connection));
    query.setForwardOnly(true);
    const bool prepared = query.prepare(statement);
    for (const QVariant &value : values) {
        // An absent text is an empty one; as NULL it would equal nothing.
        const bool absentText = value.typeId() == QMetaType::QString && value.toString().isNull();
        query.addBindValue(absentText ? u""_s : value);
    }
    // A failed `prepare` is reported only here, in the same way as a failed `exec`.
    if (!prepared || !query.exec())
        throw std::runtime_error("database error: " + query.lastError().text().toStdString());

    const QSqlRecord columns = query.record();
    QList<Row> rows;
    while (query.next()) {
        Row &row = rows.emplace_back();
        // Columns of the same name share a key, and the last one wins.
        for (int column = 0; column < columns.count(); ++column)
            row.insert(columns.fieldName(column), query.value(column));
    }
    return rows;
}

void Database::transaction(const std::function<void()> &work)
{
    // SQLite refuses a BEGIN inside a transaction. A nested call therefore throws before its
    // `try`, and the outer call rolls back.
    run(u"BEGIN"_s);
    try {
        work();
        run(u"COMMIT"_s);
    } catch (...) {
        QSqlDatabase::database(_connection).rollback();
        throw;
    }
}

} // namespace standin
