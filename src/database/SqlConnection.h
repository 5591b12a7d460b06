#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <functional>
#include <future>
#include <optional>
#include <span>
#include <unordered_map>

/// The one connection to the database file. A statement that fails yields nothing and is reported by a signal.
///
/// The integrity check of an existing file runs beside the app, since its time grows with the file. Reads go on
/// meanwhile; the first transaction waits for the verdict, and a damaged file is never written to.
class SqlConnection : public QObject {
    Q_OBJECT

public:
    using Parameters = std::initializer_list<QVariant>;

    SqlConnection() = default;
    ~SqlConnection() override;

    /// Opens or creates the file and starts its check. Gives the reason when it cannot; the file is then untouched.
    /// A file that lacks a table is checked and completed at once, since it could not be read before.
    [[nodiscard]] std::optional<QString> open(const QString &path);
    /// Lets what waits to be stored go to the file that is open, and closes it, so that another can be opened.
    void close();
    /// Waits for the check, and then ensures the tables and the indexes. False when the file cannot be written to.
    bool awaitCheck();

    /// Hands each row to `take`; false when the rows could not be read.
    bool forEachRow(const QString &sql, Parameters parameters, const std::function<void(const QSqlQuery &)> &take);

    template <class Read, class Row = std::invoke_result_t<Read, const QSqlQuery &>>
    [[nodiscard]] std::optional<QList<Row>> select(const QString &sql, Parameters parameters, Read read)
    {
        QList<Row> rows;
        if (!forEachRow(sql, parameters, [&](const QSqlQuery &row) { rows.append(read(row)); }))
            return std::nullopt;
        return rows;
    }
    [[nodiscard]] bool exists(const QString &sql, Parameters parameters);

    /// Gives the number of rows changed. Outside a transaction the change is durable when this returns.
    int execute(const QString &sql, Parameters parameters = {});
    /// Runs `sql` for rows of `columns` values each, many rows to a statement, whose "%1" stands for their groups
    /// "(?,?)": most of what a row costs is the statement's own work.
    void executeRows(const QString &sql, int columns, const QVariantList &values);

    /// Stores all that `steps` writes, or, when any of its statements fails, none of it. Transactions nest.
    /// The event maps open them, and the sync engine one for each answer that it stores; the tables run within them.
    bool transaction(const std::function<void()> &steps);
    /// For the tables: runs `steps` within the transaction that their caller has opened, which a debug build checks.
    /// False once a statement of that transaction has failed; then none of it is stored.
    bool within(const std::function<void()> &steps);
    /// Within a transaction: it changes records behind the managers' backs.
    void noteRecordsChanged() { _recordsChanged = true; }
    /// Outside a transaction: records that are stored already changed behind the managers' backs.
    void tellRecordsChanged() { emit recordsChanged(); }

signals:
    void statementFailed(const QString &description);
    /// A transaction is about to begin: the last chance to store what refers to the records as they are.
    void aboutToChange();
    /// A transaction that noted so has been stored.
    void recordsChanged();
    /// A transaction could not be stored.
    void changeLost();
    /// The file turned out to be damaged, or its tables could not be made; nothing will be written to it.
    void unusable(const QString &reason);

private:
    enum class Check { Running, Passed, Failed };

    [[nodiscard]] std::optional<QString> complete(const std::optional<QString> &verdict);
    void release();
    int change(const QString &sql, std::span<const QVariant> parameters);
    QSqlQuery *run(const QString &sql, std::span<const QVariant> parameters);
    void fail(const QString &sql, const QSqlQuery &query);

    QSqlDatabase _database;
    std::unordered_map<QString, QSqlQuery> _prepared;
    QString _lastError;
    Check _check = Check::Running;
    /// Whether the file's folder lets it keep a write-ahead log.
    bool _canLog = false;
    std::future<std::optional<QString>> _verdict;
    bool _inTransaction = false;
    bool _doomed = false;
    bool _recordsChanged = false;
};
