#pragma once

#include "database/Tables.h"
#include "database/sync/Account.h"
#include "database/sync/PopulateDatabase.h"
#include "database/sync/SyncEngine.h"

/// The face of the database floor: the file with its tables, the sync engine and the account.
class DatabaseHelper : public QObject {
    Q_OBJECT

public:
    explicit DatabaseHelper(const Context &context);

    /// Opens the file, or leaves it untouched and sets `failure`. Its check may give that later, with `failed`.
    void initializeDatabase();
    /// Names the file that could not be opened or turned out to be damaged, and the reason.
    [[nodiscard]] const std::optional<QString> &failure() const { return _failure; }

    /// Before an accepted sign-in or sign-up: when this device's records belong to another account, opens the file of
    /// `username` in place of theirs, which stays as it is. False when that file cannot be opened; the old one then
    /// stays open.
    [[nodiscard]] bool takeAccount(const QString &username);
    /// The database file that is open.
    [[nodiscard]] QString path() const;

    /// After a reset of the server, which may have lost every record, marks each live one for upload.
    void attemptDatabaseFixup();
    void dumpDatabaseToFiles(const QString &folder, const QString &firstColumn);

    Tables tables;
    /// Before the downloads and the account, which report to its run; it reaches the downloads only once a run ends.
    SyncEngine sync;
    PopulateDatabase downloads;
    Account account;

signals:
    /// What the managers hold is no longer what is stored.
    void listsStale();
    /// The file that is open turned out to be unusable, and is no longer written to: the app cannot go on.
    void failed();
    /// The old account's file is closed, and another's is about to be opened: nothing that was asked for under the old
    /// one may go on.
    void accountLeft();
    /// The new account's file is open, and its values are in place.
    void accountTaken();

private:
    [[nodiscard]] std::optional<QString> open(const QString &file);
    /// The values of the open file's account, from the account index.
    void takeValues();
    /// What every opened file needs before the app reads it.
    void prepareOpened();
    [[nodiscard]] bool holds(RecordKind kind, const QString &key);
    void reportLostChange();

    Context _context;
    std::optional<QString> _failure;
    bool _recovering = false;
};
