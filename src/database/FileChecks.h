#pragma once

#include <QSqlDatabase>

#include <optional>

/// What a database file must be before the app writes to it. Each gives the reason when it is not.
namespace FileChecks {

/// A file whose tables another program made is left as it is: completed with ours, it would be neither's.
[[nodiscard]] std::optional<QString> foreignTables(const QSqlDatabase &file);
/// SQLite opens a file that it cannot write for reading alone, and then refuses every change of the run.
[[nodiscard]] std::optional<QString> unwritable(const QSqlDatabase &file);
/// Makes each commit survive a power cut at the least cost that the file's journal allows; with `toLog`, moves the
/// file to the log first. That rewrites the file's header, so it waits until the file is known to be sound.
[[nodiscard]] bool setDurability(const QSqlDatabase &file, bool toLog);

} // namespace FileChecks
