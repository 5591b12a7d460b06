#include "database/SqlConnection.h"

#include "database/Schema.h"

#include <QSqlError>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

/// SQLite takes a leading byte-order mark for a hint and drops it, so such a text needs one of its own.
QVariant bindable(const QVariant &value)
{
    if (value.typeId() != QMetaType::QString)
        return value;
    const QString text = value.toString();
    const bool marked = text.startsWith(QChar::ByteOrderMark) || text.startsWith(QChar::ByteOrderSwapped);
    return marked ? QVariant(QChar(QChar::ByteOrderMark) + text) : value;
}

} // namespace

SqlConnection::~SqlConnection()
{
    const QString name = _database.connectionName();
    _prepared.clear();
    _database = {};
    if (!name.isEmpty())
        QSqlDatabase::removeDatabase(name);
}

std::optional<QString> SqlConnection::open(const QString &path)
{
    _database = QSqlDatabase::addDatabase(u"QSQLITE"_s, QUuid::createUuid().toString());
    _database.setDatabaseName(path);
    if (!_database.open())
        return _database.lastError().text();

    const auto verdict =
        select(u"PRAGMA quick_check(1)"_s, {}, [](const auto &row) { return row.value(0).toString(); });
    if (!verdict)
        return _lastError;
    if (verdict->value(0) != u"ok")
        return u"it is damaged: "_s + verdict->value(0).simplified();

    const bool copyIsNew = !exists(Schema::SERVER_COPY_EXISTS, {});
    const bool ready = run(Schema::DURABILITY, {}) && transaction([this, copyIsNew] {
                           for (const auto &table : Schema::TABLES)
                               execute(table);
                           for (const auto &statement : Schema::SERVER_COPY)
                               execute(statement);
                           if (copyIsNew)
                               execute(Schema::SERVER_COPY_SEED);
                       });
    return ready ? std::nullopt : std::optional(_lastError);
}

bool SqlConnection::forEachRow(const QString &sql, Parameters parameters,
                               const std::function<void(const QSqlQuery &)> &take)
{
    QSqlQuery *query = run(sql, parameters);
    if (!query)
        return false;
    while (query->next())
        take(*query);
    const bool whole = !query->lastError().isValid();
    if (!whole)
        fail(sql, *query);
    query->finish();
    return whole;
}

bool SqlConnection::exists(const QString &sql, Parameters parameters)
{
    bool found = false;
    forEachRow(sql, parameters, [&found](const QSqlQuery &) { found = true; });
    return found;
}

int SqlConnection::execute(const QString &sql, Parameters parameters)
{
    if (_inTransaction) {
        const QSqlQuery *query = run(sql, parameters);
        return query ? query->numRowsAffected() : 0;
    }
    int changed = 0;
    return transaction([&] { changed = execute(sql, parameters); }) ? changed : 0;
}

bool SqlConnection::transaction(const std::function<void()> &steps)
{
    if (_inTransaction) {
        steps();
        return !_doomed;
    }
    emit aboutToChange();
    _inTransaction = true;
    run(u"BEGIN"_s, {});
    steps();
    const bool stored = run(u"COMMIT"_s, {}) != nullptr;
    if (!stored)
        _database.rollback();
    _inTransaction = _doomed = false;

    const bool changed = std::exchange(_recordsChanged, false);
    if (!stored)
        emit changeLost();
    else if (changed)
        emit recordsChanged();
    return stored;
}

QSqlQuery *SqlConnection::run(const QString &sql, Parameters parameters)
{
    // SQLite may have ended the transaction by itself, and would then store each further statement on its own.
    if (_doomed)
        return nullptr;

    const auto [entry, isNew] = _prepared.try_emplace(sql, _database);
    QSqlQuery &query = entry->second;
    if (isNew) {
        query.setForwardOnly(true);
        if (!query.prepare(sql)) {
            fail(sql, query);
            _prepared.erase(entry);
            return nullptr;
        }
    }
    int position = 0;
    for (const QVariant &value : parameters)
        query.bindValue(position++, bindable(value));
    if (query.exec())
        return &query;
    fail(sql, query);
    query.finish();
    return nullptr;
}

void SqlConnection::fail(const QString &sql, const QSqlQuery &query)
{
    _lastError = query.lastError().databaseText();
    _doomed = _inTransaction;
    emit statementFailed(u"Database error: %1 (%2)"_s.arg(_lastError, sql));
}
