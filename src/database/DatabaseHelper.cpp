#include "database/DatabaseHelper.h"

#include "database/DatabaseDump.h"
#include "database/FileOwners.h"
#include "database/Schema.h"
#include "enum/Setting.h"

#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

DatabaseHelper::DatabaseHelper(const Context &context)
    : tables(context), sync(context, tables, downloads), downloads(context, tables, sync.run()),
      account(context, tables, sync.run(), std::bind_front(&DatabaseHelper::takeAccount, this)), _context(context)
{
}

void DatabaseHelper::initializeDatabase()
{
    AccountFiles &files = _context.account();
    // The index only repeats what the files say of themselves, and none of them may be left out of it.
    files.adopt(FileOwners::read(_context.platform.folders, files.unnamedFiles()));
    takeValues();
    SqlConnection &connection = tables.sqlConnection;
    if (const auto reason = open(files.openFile())) {
        _failure = reason;
        return;
    }
    connect(&connection, &SqlConnection::unusable, this, [this](const QString &reason) {
        _failure = u"The database %1 cannot be opened: %2"_s.arg(path(), reason);
        emit failed();
    });
    connect(&connection, &SqlConnection::statementFailed, this,
            [this](const QString &description) { _context.mobile.utils.errorLogs(description); });
    connect(&connection, &SqlConnection::changeLost, this, &DatabaseHelper::reportLostChange);
    _context.app.setLookup(std::bind_front(&DatabaseHelper::holds, this));
    prepareOpened();
    connect(&connection, &SqlConnection::recordsChanged, this, &DatabaseHelper::listsStale);
}

std::optional<QString> DatabaseHelper::open(const QString &file)
{
    const QString path = _context.platform.folders.file(file);
    if (!_context.account().staysInside(file))
        return u"The database %1 cannot be opened: it leads out of the data folder"_s.arg(path);
    if (const auto reason = tables.sqlConnection.open(path))
        return u"The database %1 cannot be opened: %2"_s.arg(path, *reason);
    return std::nullopt;
}

QString DatabaseHelper::path() const
{
    return _context.platform.folders.file(_context.account().openFile());
}

void DatabaseHelper::takeValues()
{
    const AccountFiles &files = _context.account();
    sync.run().restore(files.isOn(Setting::LOGGED_IN_BEFORE), files.isOn(Setting::TWO_WAY_SYNC));
    // Read before the index was repaired, the identifier may be another file's.
    if (const QString identifier = files.text(Setting::UNIQUE_ID).value_or(QString());
        _context.app.uniqueID() != identifier)
        _context.app.setUniqueID(identifier);
}

void DatabaseHelper::prepareOpened()
{
    SqlConnection &connection = tables.sqlConnection;
    _context.app.username = tables.user.getUsername();
    tables.user.keepIdentity();
    // While the user's own switch is unconfirmed, values in the other layout mean that it was cut short.
    if (_context.settings().isOn(Setting::START_WEEK_DUBIOUS))
        connection.transaction([this] { tables.logs.fixupGoalLogsForStartWeekChange(); });
    else if (tables.logs.holdsForeignLayout()) // so that a start with nothing to convert need not wait for the check
        connection.transaction([this] { tables.logs.convertForeignLayout(); });
}

bool DatabaseHelper::takeAccount(const QString &username)
{
    AccountFiles &files = _context.account();
    const QString left = files.openFile();
    // A file that the index gives to nobody is the device's first, whose user row names its account, if any.
    const std::optional<QString> owner = files.ownerOf(left) ? files.ownerOf(left) : tables.user.getUsername();
    if (!owner || owner->isEmpty() || username.isEmpty() || *owner == username)
        return true;

    // What the old account holds or waits to store goes to its own file first; whatever that asks to send is dropped
    // with the rest, and waits there for the account's next run.
    downloads.leaveAccount();
    sync.abandonRun();
    tables.sqlConnection.close();
    emit accountLeft();
    // From here on a start opens the new account's file, even before it has been made.
    const QString taken = files.fileOf(username).value_or(files.newFile());
    std::optional<QString> reason = u"its place could not be noted"_s;
    if (files.open(taken, username, *owner) && !(reason = open(taken))) {
        takeValues();
        prepareOpened();
        emit accountTaken();
        emit listsStale();
        return true;
    }
    _context.mobile.utils.errorLogs(reason.value_or(QString()));
    if (files.openFile() != left)
        std::ignore = files.open(left, *owner, username);
    if (const auto lost = open(left)) {
        _failure = lost;
        emit failed();
    }
    prepareOpened();
    return false;
}

void DatabaseHelper::attemptDatabaseFixup()
{
    tables.sqlConnection.transaction([this] {
        // The server matches what goes up under keys that it no longer knows by name, so no two may bear one.
        tables.categories.tellApartNamesakes();
        tables.goals.tellApartNamesakes();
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
