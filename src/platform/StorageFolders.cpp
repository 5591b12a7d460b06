/*
 * Builds paths under one storage folder and makes the folders when they are needed.
 */
#include "platform/StorageFolders.h"

#include <QStandardPaths>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

QString StorageFolders::standardLocation()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool StorageFolders::prepare() const
{
    // The probe is a temporary object, so its file is removed again when the statement ends.
    return _storage.mkpath(u"."_s) && QTemporaryFile(file(u"probe"_s)).open();
}

QString StorageFolders::temporaryFile(const QString &name) const
{
    const QDir folder(file(u"tmp"_s));
    folder.mkpath(u"."_s);
    return folder.filePath(name);
}
