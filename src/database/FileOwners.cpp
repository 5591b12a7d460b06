#include "database/FileOwners.h"

#include "database/Schema.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

std::optional<AccountFiles::Found> readOne(const QString &path, const QString &file)
{
    std::optional<AccountFiles::Found> found;
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        // Without a log beside it the file holds all its commits, and is read as it is, for a reader on its own would
        // leave a log and its index behind. A log that a program stopped short left is read with it.
        const bool logged = QFileInfo::exists(path + u"-wal"_s);
        database.setConnectOptions(logged ? u"QSQLITE_OPEN_READONLY"_s : u"QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"_s);
        database.setDatabaseName(logged ? path
                                        : QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + u"?immutable=1"_s);
        QSqlQuery query(database);
        if (database.open() && query.exec(Schema::IDENTITY)) {
            found = AccountFiles::Found{.file = file};
            if (query.next()) {
                if (const QString owner = query.value(0).toString(); !owner.isEmpty())
                    found->owner = owner;
                found->identifier = query.value(1).toString();
                found->synced = !query.value(2).toString().isEmpty();
            }
        }
    }
    QSqlDatabase::removeDatabase(name);
    return found;
}

} // namespace

QList<AccountFiles::Found> FileOwners::read(const StorageFolders &folders, const QStringList &files)
{
    QList<AccountFiles::Found> found;
    for (const QString &file : files) {
        if (auto owner = readOne(folders.file(file), file))
            found.append(*owner);
    }
    return found;
}
