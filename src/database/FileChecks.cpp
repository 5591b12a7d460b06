#include "database/FileChecks.h"

#include "database/Catalogue.h"
#include "database/Schema.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QUrl>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

/// Runs `read` on a connection of its own to the file, opened with `options`, and gives what it says.
std::optional<QString> onConnection(const QString &name, const QString &options,
                                    const std::function<std::optional<QString>(const QSqlDatabase &)> &read)
{
    const QString connection = QUuid::createUuid().toString();
    std::optional<QString> said;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, connection);
        database.setDatabaseName(name);
        database.setConnectOptions(options);
        said = database.open() ? read(database) : database.lastError().text();
    }
    QSqlDatabase::removeDatabase(connection);
    return said;
}

/// Reads the file without leaving a trace. A reader of a file in the log's mode makes the log and its index beside
/// it and, unable to write, leaves them; one that takes the file for unchanging needs neither. That holds only while
/// no log and no journal lies beside it with commits, or the remains of one, that the file itself lacks. A journal
/// left by a commit cut short is played back by the first reader that can write, which puts the file back as it was
/// before that commit; a reader that cannot would fail.
std::optional<QString> onReader(const QString &path,
                                const std::function<std::optional<QString>(const QSqlDatabase &)> &read)
{
    if (QFileInfo::exists(path + u"-journal"_s))
        return onConnection(path, {}, read);
    const bool logged = QFileInfo::exists(path + u"-wal"_s);
    const QString uri = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    return onConnection(uri + (logged ? u"?mode=ro"_s : u"?mode=ro&immutable=1"_s),
                        u"QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"_s, read);
}

std::optional<QString> foreignObject(const QSqlDatabase &file)
{
    QSqlQuery query(file);
    // A file whose first page is damaged, or that is not a database at all, cannot even list its objects.
    if (!query.exec(u"SELECT count(*) FROM sqlite_master"_s))
        return query.lastError().databaseText();
    const auto objects = Catalogue::of(file);
    if (!objects)
        return u"its objects cannot be read"_s;
    for (const Catalogue::Object &object : *objects) {
        if (!Catalogue::ours().contains(object.definition))
            return u"its %1 %2 is not this program's"_s.arg(object.type, object.name);
    }
    return std::nullopt;
}

/// SQLite opens a file that it cannot write for reading alone, and then refuses every change of the run; and it
/// makes its journal beside the file.
std::optional<QString> unwritable(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return u"it cannot be written to: "_s + file.errorString();
    if (!QFileInfo(QFileInfo(path).absolutePath()).isWritable())
        return u"it cannot be written to: its folder is read-only"_s;
    return std::nullopt;
}

std::optional<QString> damageOf(const QSqlDatabase &file)
{
    QSqlQuery query(file);
    if (!query.exec(u"PRAGMA quick_check(1)"_s) || !query.next())
        return query.lastError().databaseText();
    if (const QString said = query.value(0).toString(); said != u"ok")
        return u"it is damaged: "_s + said.simplified();
    return std::nullopt;
}

} // namespace

std::optional<QString> FileChecks::judge(const QString &path)
{
    if (auto refusal = onReader(path, foreignObject))
        return refusal;
    return unwritable(path);
}

std::optional<QString> FileChecks::damage(const QString &path)
{
    return onConnection(path, u"QSQLITE_OPEN_READONLY"_s, damageOf);
}

std::optional<QString> FileChecks::leaveLog(const QString &path)
{
    QFile file(path);
    constexpr int WRITE_VERSION = 18;
    constexpr char LOGGED = 2;
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    if (const QByteArray header = file.read(WRITE_VERSION + 1);
        header.size() <= WRITE_VERSION || header.back() != LOGGED)
        return std::nullopt;
    file.close();
    return onConnection(path, {}, [](const QSqlDatabase &database) -> std::optional<QString> {
        QSqlQuery query(database);
        if (!query.exec(u"PRAGMA locking_mode = EXCLUSIVE"_s))
            return query.lastError().databaseText();
        if (auto damaged = damageOf(database))
            return damaged;
        if (!query.exec(u"PRAGMA journal_mode = DELETE"_s) || !query.next())
            return query.lastError().databaseText();
        if (query.value(0).toString() != u"delete")
            return u"it cannot leave its log"_s;
        return std::nullopt;
    });
}

bool FileChecks::canKeepLog(const QString &folder)
{
    // Tried on a file of its own, since the move to the log rewrites the header of the file that it is tried on.
    QTemporaryFile scratch(folder + u"/.log-trial-XXXXXX"_s);
    if (!scratch.open())
        return false;
    const QString path = scratch.fileName();
    bool logged = false;
    std::ignore = onConnection(path, {}, [&logged](const QSqlDatabase &file) {
        QSqlQuery query(file);
        // Only the index is tried, which the first write maps; what is written need not last.
        logged = query.exec(u"PRAGMA synchronous = OFF"_s) && query.exec(Schema::JOURNAL) && query.next() &&
                 query.value(0).toString() == u"wal";
        query.finish();
        logged = logged && query.exec(u"CREATE TABLE trial (x)"_s);
        return std::optional<QString>();
    });
    for (const QString &beside : {u"-wal"_s, u"-shm"_s})
        QFile::remove(path + beside);
    return logged;
}

bool FileChecks::setDurability(const QSqlDatabase &file, bool toLog)
{
    QSqlQuery query(file);
    // Should the move fail, the file keeps its journal, which is as safe.
    if (!(toLog && query.exec(Schema::JOURNAL)) && !query.exec(u"PRAGMA journal_mode"_s))
        return false;
    const bool logged = query.next() && query.value(0).toString() == u"wal";
    query.finish();
    return query.exec(logged ? Schema::DURABILITY : Schema::DURABILITY_WITHOUT_LOG);
}
