#pragma once

#include <QStringList>

/// Runs a statement on a database file through a connection of its own; gives each row with "|" between its columns.
QStringList runSql(const QString &file, const QString &statement);
