#include "database/FileOwners.h"

#include "database/Schema.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

std::optional<AccountFiles::Found> readOne(const QString &path, const QString &file)
{
    std::optional<AccountFiles::Found> found;
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        database.setDatabaseName(path);
        database.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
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
