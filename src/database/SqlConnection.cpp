#include "database/SqlConnection.h"

#include <QSqlError>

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

bool SqlConnection::forEachRow(const QString &sql, Parameters parameters,
                               const std::function<void(const QSqlQuery &)> &take)
{
    QSqlQuery *query = run(sql, {parameters.begin(), parameters.size()});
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
    return change(sql, {parameters.begin(), parameters.size()});
}

void SqlConnection::executeRows(const QString &sql, int columns, const QVariantList &values)
{
    constexpr qsizetype ROWS = 64;
    const QString group = u'(' + u"?,"_s.repeated(columns - 1) + u"?)"_s;
    for (qsizetype first = 0; first < values.size(); first += ROWS * columns) {
        const QVariantList chunk = values.mid(first, ROWS * columns);
        change(sql.arg(QStringList(chunk.size() / columns, group).join(u',')), chunk);
    }
}

int SqlConnection::change(const QString &sql, std::span<const QVariant> parameters)
{
    // A write on its own would be stored even when the operation that it belongs to is undone.
    Q_ASSERT_X(_inTransaction, "SqlConnection", qPrintable(u"a write outside a transaction: "_s + sql));
    if (_inTransaction) {
        const QSqlQuery *query = run(sql, parameters);
        return query ? query->numRowsAffected() : 0;
    }
    int changed = 0;
    return transaction([&] { changed = change(sql, parameters); }) ? changed : 0;
}

bool SqlConnection::transaction(const std::function<void()> &steps)
{
    if (_inTransaction) {
        steps();
        return !_doomed;
    }
    if (!awaitCheck())
        return false;
    // Before BEGIN, not after it: a tap that still waits is stored now, in a transaction of its own, on the rows that
    // it was made for. Sent within this one, it would be undone whenever this one fails.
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

bool SqlConnection::within(const std::function<void()> &steps)
{
    Q_ASSERT_X(_inTransaction, "SqlConnection::within", "the caller has opened no transaction");
    return transaction(steps);
}

QSqlQuery *SqlConnection::run(const QString &sql, std::span<const QVariant> parameters)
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
