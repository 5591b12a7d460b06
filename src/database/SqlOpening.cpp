// How the one connection opens its file, checks and completes it, and lets it go.
#include "database/SqlConnection.h"

#include "database/FileChecks.h"
#include "database/Schema.h"

#include <QFileInfo>
#include <QSqlError>
#include <QUuid>

using namespace Qt::StringLiterals;

// Waits in `release()` for a check that still runs, since the check's thread holds `this`.
SqlConnection::~SqlConnection()
{
    release();
}

void SqlConnection::close()
{
    Q_ASSERT_X(!_inTransaction, "SqlConnection::close", "a transaction is open");
    // Sent while the old file is still open, so that what its listeners store lands there.
    emit aboutToChange();
    release();
    // Were `Passed` left standing, `awaitCheck()` would let the next file be written to before its
    // verdict.
    _check = Check::Running;
    _doomed = _recordsChanged = false;
}

// The order matters: the check is waited for first, and the name is read before the handle is
// emptied. The prepared statements and the handle must be gone before `removeDatabase()`, since Qt
// warns of a connection that is still in use.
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
    const bool exists = QFileInfo::exists(path);
    if (exists) {
        if (auto refusal = FileChecks::judge(path))
            return refusal;
    }
    _canLog = FileChecks::canKeepLog(QFileInfo(path).absolutePath());
    if (exists && !_canLog) {
        if (auto refusal = FileChecks::leaveLog(path))
            return refusal;
    }
    _database = QSqlDatabase::addDatabase(u"QSQLITE"_s, QUuid::createUuid().toString());
    _database.setDatabaseName(path);
    if (!_database.open())
        return _database.lastError().text();

    const auto tables = select(u"SELECT name FROM sqlite_master WHERE type = 'table'"_s, {},
                               [](const auto &row) { return row.value(0).toString(); });
    if (!tables)
        return _lastError;
    // Without the log until the file has passed its check; `complete()` sets this again, with
    // `_canLog`.
    if (!FileChecks::setDurability(_database, false))
        return u"its journal cannot be read"_s;
    if (!run(Schema::CACHE, {}) || !run(Schema::STATEMENT_UNDO, {}))
        return _lastError;

    // The thread gets the path and not the connection, which Qt ties to the thread that made it.
    // The queued call has `awaitCheck()` run in this object's thread; if a transaction has taken
    // the verdict by then, it finds no valid future and changes nothing.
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

// Marks the check failed first, so that each early return leaves the file barred from
// transactions; only the last step passes it.
std::optional<QString> SqlConnection::complete(const std::optional<QString> &verdict)
{
    _check = Check::Failed;
    if (verdict)
        return verdict;
    // Not through transaction(): this changes no record, so nothing need be stored before it or hear of it.
    const auto runs = [this](const auto &statements) {
        return std::ranges::all_of(statements, [this](QLatin1StringView sql) { return run(sql, {}) != nullptr; });
    };
    // Asked before the table is made below, or the copy would never look new and would not be
    // filled.
    const bool copyIsNew = !exists(Schema::SERVER_COPY_EXISTS, {});
    // Stops at the first statement that fails. The added columns come after `SERVER_COPY`, which
    // makes `sentlogs` where it is missing, already with `earlier`, so that only an older table is
    // altered.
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
