#pragma once

#include <QByteArray>
#include <QString>

/// Writes a file anew with these bytes; a test fails when it cannot.
void writeFile(const QString &path, const QByteArray &bytes);
/// The bytes of a file; empty when there is none.
[[nodiscard]] QByteArray contentsOf(const QString &path);
