#pragma once

#include <QVariant>

#include <functional>

namespace standin {

using Row = QVariantMap;

/// The stand-in's SQLite file on a connection of its own; every failure throws std::runtime_error.
class Database {
public:
    explicit Database(const QString &folder);
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    /// Runs one statement with a value for each "?", and gives the rows that it yields.
    QList<Row> run(const QString &statement, const QVariantList &values = {});

    /// The first row that the statement yields, or an empty one.
    Row first(const QString &statement, const QVariantList &values = {}) { return run(statement, values).value(0); }

    /// Keeps all that `work` writes, or nothing when it throws.
    void transaction(const std::function<void()> &work);

private:
    QString _connection;
};

} // namespace standin
