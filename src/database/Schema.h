#pragma once

#include <QString>

#include <array>

/// The database file and its tables. Files from every earlier version have these, so they never change.
namespace Schema {
inline constexpr QLatin1StringView FILE_NAME{"tovira_1.0.db"};

/// Also waits for the journal's removal, which is what makes a commit survive a power cut.
inline constexpr QLatin1StringView DURABILITY{"PRAGMA synchronous = EXTRA"};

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
} // namespace Schema
