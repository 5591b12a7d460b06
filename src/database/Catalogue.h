#pragma once

#include <QSqlDatabase>

#include <optional>

/// The objects of a database file, each told by its definition: what sets a file of ours apart from another's.
namespace Catalogue {

struct Object {
    QString type;
    QString name;
    /// Its kind, name and definition in one line, alike in every file that holds the same object.
    QString definition;
};

/// Every table, index, view and trigger of the file, but SQLite's own tables. None when it cannot be read.
[[nodiscard]] std::optional<QList<Object>> of(const QSqlDatabase &file);
/// The definitions of the objects that this version or an earlier one makes.
[[nodiscard]] const QSet<QString> &ours();

} // namespace Catalogue
