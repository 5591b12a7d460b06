#include "database/SqlConnection.h"

#include "database/FileChecks.h"
#include "database/Schema.h"

#include <QFileInfo>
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
    release();
}

void SqlConnection::close()
{
    Q_ASSERT_X(!_inTransaction, "SqlConnection::close", "a transaction is open");
    emit aboutToChange();
    release();
    _check = Check::Running;
    _doomed = _recordsChanged = false;
}

void SqlConnection::release()
{
    if (_verdict.valid())
        _verdict.get();
    const QString name = _database.connectionName();
    _prepared.clear();
    _database = {};
    if (!name.isEmpty())
        QSqlDatabase::removeDatabase(name);
}

std::optional<QString> SqlConnection::open(const QString &path)
{
    if (QFileInfo::exists(path)) {
        if (auto refusal = FileChecks::judge(path))
            return refusal;
    }
    _canLog = FileChecks::canKeepLog(QFileInfo(path).absolutePath());
    _database = QSqlDatabase::addDatabase(u"QSQLITE"_s, QUuid::createUuid().toString());
    _database.setDatabaseName(path);
    if (!_database.open())
        return _database.lastError().text();

    const auto tables = select(u"SELECT name FROM sqlite_master WHERE type = 'table'"_s, {},
                               [](const auto &row) { return row.value(0).toString(); });
    if (!tables)
        return _lastError;
    if (!FileChecks::setDurability(_database, false))
        return u"its journal cannot be read"_s;
    if (!run(Schema::CACHE, {}) || !run(Schema::STATEMENT_UNDO, {}))
        return _lastError;

    _verdict = std::async(std::launch::async, [this, path] {
        auto verdict = FileChecks::damage(path);
        QMetaObject::invokeMethod(
            this, [this] { awaitCheck(); }, Qt::QueuedConnection);
        return verdict;
    });
    if (std::ranges::all_of(Schema::TABLE_NAMES, [&](QLatin1StringView name) { return tables->contains(name); }))
        return std::nullopt;
    return complete(_verdict.get());
}

bool SqlConnection::awaitCheck()
{
    if (_check == Check::Running && _verdict.valid()) {
        if (const auto reason = complete(_verdict.get()))
            emit unusable(*reason);
    }
    return _check == Check::Passed;
}

std::optional<QString> SqlConnection::complete(const std::optional<QString> &verdict)
{
    _check = Check::Failed;
    if (verdict)
        return verdict;
    // Not through transaction(): this changes no record, so nothing need be stored before it or hear of it.
    const auto runs = [this](const auto &statements) {
        return std::ranges::all_of(statements, [this](QLatin1StringView sql) { return run(sql, {}) != nullptr; });
    };
    const bool copyIsNew = !exists(Schema::SERVER_COPY_EXISTS, {});
    if (!run(u"BEGIN"_s, {}) || !runs(Schema::TABLES) || !runs(Schema::INDEXES) || !runs(Schema::SERVER_COPY) ||
        (!exists(Schema::SENT_DAYS_EXIST, {}) && !runs(Schema::SENT_DAYS)) ||
        (copyIsNew && !run(Schema::SERVER_COPY_SEED, {})) || !run(u"COMMIT"_s, {})) {
        _database.rollback();
        return _lastError;
    }
    // Last, so that a file that could not be completed keeps the journal that it had.
    if (!FileChecks::setDurability(_database, _canLog))
        return u"its journal cannot be set"_s;
    _check = Check::Passed;
    return std::nullopt;
}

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
