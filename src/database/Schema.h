#pragma once

#include <QString>

#include <array>

/// The database file and its tables. Files from every earlier version have these, so they never change.
///
/// The indexes are this device's own: they serve the app's queries, are made at any opening that finds them
/// missing, and files without them work all the same.
namespace Schema {
inline constexpr QLatin1StringView FILE_NAME{"tovira_1.0.db"};

/// Also waits for the journal's removal, which is what makes a commit survive a power cut.
inline constexpr QLatin1StringView DURABILITY{"PRAGMA synchronous = EXTRA"};
/// Room for the pages that one download answer changes across the indexes: a transaction that outgrows its cache
/// has to sync its journal halfway. Only what is used is taken.
inline constexpr QLatin1StringView CACHE{"PRAGMA cache_size = -16384"};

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
} // namespace Schema
