#pragma once

#include <QStringList>

/// Notes the text of every SQL statement that this process prepares, through the SQLite function that Qt's driver
/// calls, which it stands in front of. A program that uses it exports its symbols, so that the driver's calls reach it.
namespace StatementLog {
/// Starts noting, afresh.
void start();
/// What has been prepared since `start`, each statement once, and stops noting.
[[nodiscard]] QStringList stop();
} // namespace StatementLog
