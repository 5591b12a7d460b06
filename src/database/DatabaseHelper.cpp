#include "database/DatabaseHelper.h"

#include "database/DatabaseDump.h"
#include "database/Schema.h"
#include "enum/Setting.h"

#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

DatabaseHelper::DatabaseHelper(const Context &context)
    : tables(context), sync(context, tables, downloads), downloads(context, tables, sync.run()),
      account(context, tables, sync.run()), _context(context)
{
}

void DatabaseHelper::initializeDatabase()
{
    SqlConnection &connection = tables.sqlConnection;
    const QString path = _context.platform.folders.file(Schema::FILE_NAME);
    const auto refuse = [this, path](const QString &reason) {
        _failure = u"The database %1 cannot be opened: %2"_s.arg(path, reason);
    };
    if (const auto reason = connection.open(path)) {
        refuse(*reason);
        return;
    }
    connect(&connection, &SqlConnection::unusable, this, [this, refuse](const QString &reason) {
        refuse(reason);
        emit failed();
    });
    connect(&connection, &SqlConnection::statementFailed, this,
            [this](const QString &description) { _context.mobile.utils.errorLogs(description); });
    connect(&connection, &SqlConnection::changeLost, this, &DatabaseHelper::reportLostChange);
    _context.app.setLookup(std::bind_front(&DatabaseHelper::holds, this));
    _context.app.username = tables.user.getUsername();

    // While the user's own switch is unconfirmed, values in the other layout mean that it was cut short.
    if (_context.settings().isOn(Setting::START_WEEK_DUBIOUS))
        connection.transaction([this] { tables.logs.fixupGoalLogsForStartWeekChange(); });
    else if (tables.logs.holdsForeignLayout()) // so that a start with nothing to convert need not wait for the check
        connection.transaction([this] { tables.logs.convertForeignLayout(); });
    connect(&connection, &SqlConnection::recordsChanged, this, &DatabaseHelper::listsStale);
}

void DatabaseHelper::attemptDatabaseFixup()
{
    tables.sqlConnection.transaction([this] {
        tables.categories.attemptFixUp();
        tables.goals.attemptFixUp();
        tables.logs.attemptFixUp();
    });
}

void DatabaseHelper::dumpDatabaseToFiles(const QString &folder, const QString &firstColumn)
{
    dumpTables(tables, folder, firstColumn);
}

bool DatabaseHelper::holds(RecordKind kind, const QString &key)
{
    switch (kind) {
    case RecordKind::Category:
        return tables.categories.find(key).has_value();
    case RecordKind::Goal:
        // The logs of a deleted ritual outlive its row.
        return tables.goals.find(key) || tables.goals.wasDeleted(key) ||
               tables.sqlConnection.exists(
                   u"SELECT 1 FROM goallogs WHERE goalkey = ? AND %1 LIMIT 1"_s.arg(TableDAO::DELETED), {key});
    case RecordKind::GoalLog:
        return tables.logs.find(key).has_value();
    }
    return false;
}

void DatabaseHelper::reportLostChange()
{
    sync.run().fail(u"a change could not be stored"_s);
    _context.mobile.alerts.show({.title = u"Not Saved"_s,
                                 .text = u"The change could not be saved. Please check that this device has free "
                                         "storage, and try again."_s});
    // Reloading may itself try to write.
    if (!_recovering) {
        const QScopedValueRollback recovering(_recovering, true);
        emit listsStale();
    }
}
