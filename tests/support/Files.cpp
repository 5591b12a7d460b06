/*
 * Writes and reads whole files for tests, and sums up a database file as a list of strings, so
 * that comparing the lists from before and after shows whether anything touched it.
 */
#include "support/Files.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) << path.toStdString();
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened also reads as empty, so `traceOf` gives a digest even for a
    // missing database.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList traceOf(const QString &database)
{
    const QByteArray bytes = contentsOf(database);
    QStringList trace{QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex()),
                      QString::fromLatin1(bytes.mid(18, 2).toHex()),
                      QFileInfo(database).lastModified().toString(Qt::ISODateWithMs)};
    // Only the names of these files enter the trace, not what they hold.
    for (const QString &beside : {u"-wal"_s, u"-shm"_s, u"-journal"_s}) {
        if (QFileInfo::exists(database + beside))
            trace.append(beside);
    }
    return trace;
}
