#pragma once

#include "enum/Constants.h"

#include <QString>

#include <array>

/// The database file and its tables. Files from every earlier version have these, so they never change.
///
/// The indexes are this device's own: they serve the app's queries, are made at any opening that finds them
/// missing, and files without them work all the same.
namespace Schema {
inline constexpr QLatin1StringView FILE_NAME = Constants::DATABASE_FILE;

/// A commit is appended to a log beside the file, "-wal", which one sync makes durable; the log's pages go back into
/// the file from time to time and at a clean close, which also removes the log and its index, "-shm". So only a
/// program stopped short leaves them, and then they hold commits that the file does not have yet.
inline constexpr QLatin1StringView JOURNAL{"PRAGMA journal_mode = WAL"};
/// A commit that has returned survives a power cut.
inline constexpr QLatin1StringView DURABILITY{"PRAGMA synchronous = FULL"};
/// Where the log cannot be had, the journal's removal must be waited for too.
inline constexpr QLatin1StringView DURABILITY_WITHOUT_LOG{"PRAGMA synchronous = EXTRA"};
/// Room for the pages that one batch of downloaded logs changes across the indexes: a transaction that outgrows its
/// cache has to sync its journal halfway. Only what is used is taken.
inline constexpr QLatin1StringView CACHE{"PRAGMA cache_size = -16384"};
/// What a statement of many rows would undo, should it fail halfway, is kept in memory rather than in a file of its
/// own, where each page of it cost a system call and a download's batch writes took twice as long.
inline constexpr QLatin1StringView STATEMENT_UNDO{"PRAGMA temp_store = MEMORY"};

inline constexpr std::array TABLES{
    QLatin1StringView("CREATE TABLE IF NOT EXISTS goals (dbkey TEXT UNIQUE, name TEXT, shortname TEXT, "
                      "description TEXT, reason TEXT, categorykey TEXT, categoryname TEXT, "
                      "numperweek INTEGER NOT NULL, dowtarget INTEGER, deactive INTEGER, myorder INTEGER, "
                      "onserver INTEGER)"),
    QLatin1StringView("CREATE TABLE IF NOT EXISTS goallogs (dbkey TEXT UNIQUE, goalkey TEXT, goalname TEXT, "
                      "value INTEGER, week INTEGER, onserver INTEGER)"),
    QLatin1StringView("CREATE TABLE IF NOT EXISTS categories (dbkey TEXT UNIQUE, name TEXT, description TEXT, "
                      "myorder INTEGER, onserver INTEGER)"),
    QLatin1StringView("CREATE TABLE IF NOT EXISTS comments (dbkey TEXT UNIQUE, comment TEXT, week INTEGER, "
                      "dow INTEGER, onserver INTEGER)"),
    QLatin1StringView("CREATE TABLE IF NOT EXISTS user (dbkey TEXT UNIQUE, lastsync TEXT, username TEXT, "
                      "passhash TEXT, email TEXT, texting TEXT, emailnotifications INTEGER, "
                      "textnotifications INTEGER, verifiedemail TEXT, providername TEXT, timezone INTEGER, "
                      "joined TEXT)"),
};
inline constexpr std::array TABLE_NAMES{QLatin1StringView("goals"), QLatin1StringView("goallogs"),
                                        QLatin1StringView("categories"), QLatin1StringView("comments"),
                                        QLatin1StringView("user")};

/// Each file tells whose it is, so that the account index, which says the same, can be rebuilt from the files: the
/// user row names the account, and `providername`, which nothing wrote before, holds the account's identifier on the
/// server that provides it.
inline constexpr QLatin1StringView IDENTITY{"SELECT username, providername, lastsync FROM user LIMIT 1"};
inline constexpr QLatin1StringView SET_IDENTIFIER{"UPDATE user SET providername = ? WHERE providername IS NOT ?"};

inline constexpr std::array INDEXES{
    // The week and month pages, and a download's neighbourhood.
    QLatin1StringView("CREATE INDEX IF NOT EXISTS goallogs_week ON goallogs (week)"),
    // A ritual's logs, when it is renamed, deleted or given its server key.
    QLatin1StringView("CREATE INDEX IF NOT EXISTS goallogs_goalkey ON goallogs (goalkey)"),
    // The logs that wait for their upload: few, and looked for at every sync.
    QLatin1StringView("CREATE INDEX IF NOT EXISTS goallogs_unsent ON goallogs (onserver) WHERE onserver IN (1, 2)"),
    // Whether any live log is laid out for the other first day, which every start asks.
    QLatin1StringView("CREATE INDEX IF NOT EXISTS goallogs_layout ON goallogs (value) WHERE onserver IS NOT 3"),
};

/// What this device last saw of each week log on the server, by ritual and week: the base against which a download
/// or an upload is merged day by day. No earlier version and no peer knows it, so it is made, and filled from the
/// logs that were in step, when a file first opens without it.
inline constexpr std::array SERVER_COPY{
    // By week first: a download reads the weeks around its own, and a ritual's rename or deletion, which reads by
    // ritual, is rare. Files made before keep their table keyed by ritual, and its index by week.
    QLatin1StringView("CREATE TABLE IF NOT EXISTS serverlogs (goalkey TEXT NOT NULL, week INTEGER NOT NULL, "
                      "dbkey TEXT, goalname TEXT, value INTEGER, PRIMARY KEY (week, goalkey)) WITHOUT ROWID"),
    // The server keys of the rituals that are deleted, which no new ritual may take.
    QLatin1StringView("CREATE TABLE IF NOT EXISTS retiredrituals (goalkey TEXT PRIMARY KEY) WITHOUT ROWID"),
    // What went up, until it is confirmed, since the answer may be lost while the server took it. Its `earlier` and
    // `until` held a whole week's window before each day had one of its own (`sentdays`), and are no longer read.
    QLatin1StringView("CREATE TABLE IF NOT EXISTS sentlogs (goalkey TEXT NOT NULL, week INTEGER NOT NULL, "
                      "value INTEGER, earlier INTEGER NOT NULL DEFAULT 0, until INTEGER, "
                      "PRIMARY KEY (goalkey, week)) WITHOUT ROWID"),
    // For each day that an upload changed, and for as long as another device's upload built without that change may
    // still arrive (until the moment `until`), what the server held there before, and the pearl that the day keeps
    // against such an upload (`earlier`). The window belongs to the day: a later change of another day of the week
    // does not lengthen it.
    QLatin1StringView("CREATE TABLE IF NOT EXISTS sentdays (goalkey TEXT NOT NULL, week INTEGER NOT NULL, "
                      "slot INTEGER NOT NULL, earlier INTEGER NOT NULL, until INTEGER NOT NULL, "
                      "PRIMARY KEY (goalkey, week, slot)) WITHOUT ROWID"),
};
/// Files whose `sentlogs` lacks the days that an upload changed are given them.
inline constexpr QLatin1StringView SENT_DAYS_EXIST{
    "SELECT 1 FROM pragma_table_info('sentlogs') WHERE name = 'earlier'"};
inline constexpr std::array SENT_DAYS{
    QLatin1StringView("ALTER TABLE sentlogs ADD COLUMN earlier INTEGER NOT NULL DEFAULT 0"),
    QLatin1StringView("ALTER TABLE sentlogs ADD COLUMN until INTEGER"),
};
/// The forms in which files of earlier versions hold a table of today, each of which is read and written as it is.
/// Each may also have been given the columns that later versions add to it.
inline constexpr std::array EARLIER_FORMS{
    // The server's copy, keyed by ritual first: at first with row ids, then without.
    QLatin1StringView("CREATE TABLE serverlogs (goalkey TEXT NOT NULL, week INTEGER NOT NULL, dbkey TEXT, "
                      "goalname TEXT, value INTEGER, PRIMARY KEY (goalkey, week))"),
    QLatin1StringView("CREATE TABLE serverlogs (goalkey TEXT NOT NULL, week INTEGER NOT NULL, dbkey TEXT, "
                      "goalname TEXT, value INTEGER, PRIMARY KEY (goalkey, week)) WITHOUT ROWID"),
    // What went up, before it kept the days that an upload changed: at first with row ids, then without.
    QLatin1StringView("CREATE TABLE sentlogs (goalkey TEXT NOT NULL, week INTEGER NOT NULL, value INTEGER, "
                      "PRIMARY KEY (goalkey, week))"),
    QLatin1StringView("CREATE TABLE sentlogs (goalkey TEXT NOT NULL, week INTEGER NOT NULL, value INTEGER, "
                      "PRIMARY KEY (goalkey, week)) WITHOUT ROWID"),
};
/// The indexes that files of earlier versions keep: the server's copy keyed by ritual was read by week through this.
inline constexpr std::array EARLIER_INDEXES{
    QLatin1StringView("CREATE INDEX IF NOT EXISTS serverlogs_week ON serverlogs (week)"),
};
inline constexpr QLatin1StringView SERVER_COPY_EXISTS{"SELECT 1 FROM sqlite_master WHERE name = 'serverlogs'"};
inline constexpr QLatin1StringView SERVER_COPY_SEED{
    "INSERT OR IGNORE INTO serverlogs SELECT goalkey, week, dbkey, goalname, value FROM goallogs "
    "WHERE IFNULL(onserver, 0) = 0 AND goalkey IS NOT NULL AND substr(dbkey, 1, 9) IS NOT '__LOCAL__'"};
} // namespace Schema
