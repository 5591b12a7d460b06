#pragma once

#include <QByteArray>
#include <QStringList>

/// Writes a file anew with these bytes; a test fails when it cannot.
void writeFile(const QString &path, const QByteArray &bytes);
/// The bytes of a file; empty when there is none.
[[nodiscard]] QByteArray contentsOf(const QString &path);
/// What stays as it was of a database file that is left alone: a digest of its bytes, its journal's mode in its
/// header ("0101" for the rollback journal, "0202" for the log), its time, and the log, index and journal beside it.
[[nodiscard]] QStringList traceOf(const QString &database);
