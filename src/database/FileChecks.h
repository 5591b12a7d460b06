#pragma once

#include <QSqlDatabase>

#include <optional>

/// What a database file must be before the app writes to it. Each gives the reason when it is not.
namespace FileChecks {

/// Judges a file before anything may change it, on a connection of its own that leaves the file and its folder as
/// they were: it must be readable, hold nothing but what this program makes, and be writable. A file of ours to
/// which another program added a table, a view or a trigger is left to it: completed with ours, it would be neither's.
[[nodiscard]] std::optional<QString> judge(const QString &path);
/// Looks through the whole file for damage, which takes time with its size, on a connection that cannot write.
[[nodiscard]] std::optional<QString> damage(const QString &path);
/// Whether SQLite can keep a write-ahead log in the folder: its index is shared through a memory map, which some
/// file systems refuse, such as those of user space that bypass the page cache.
[[nodiscard]] bool canKeepLog(const QString &folder);
/// Moves a file in the log's mode back to the rollback journal, for a folder in which no log can be kept. Only a
/// connection that holds the file alone can read it there, since it keeps the log's index in its own memory; and it
/// rewrites the file's header only once it has found the file sound. Nothing to do for a file in the journal's mode.
[[nodiscard]] std::optional<QString> leaveLog(const QString &path);
/// Makes each commit survive a power cut at the least cost that the file's journal allows; with `toLog`, moves the
/// file to the log first. That rewrites the file's header, so it waits until the file is known to be sound.
[[nodiscard]] bool setDurability(const QSqlDatabase &file, bool toLog);

} // namespace FileChecks
