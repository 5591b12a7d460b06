/*
 * Opens a database file under a named connection, runs one statement and collects its rows as
 * text; a failure to open or run fails the test.
 */
#include "support/Sql.h"

#include "support/Printing.h"

#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

QStringList runSql(const QString &file, const QString &statement)
{
    const QString connection = u"test"_s;
    // Declared before the database and the query so that it runs after both are gone, as Qt
    // requires for removing a connection.
    const auto removal = qScopeGuard([&] { QSqlDatabase::removeDatabase(connection); });
    QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, connection);
    database.setDatabaseName(file);
    EXPECT_TRUE(database.open());

    QSqlQuery query(database);
    EXPECT_TRUE(query.exec(statement)) << query.lastError().text();
    QStringList rows;
    while (query.next()) {
        QStringList columns;
        for (int column = 0; column < query.record().count(); ++column)
            columns.append(query.value(column).toString());
        rows.append(columns.join(u'|'));
    }
    return rows;
}
