#include "support/Device.h"
#include "support/StatementLog.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// How SQLite would run a statement on the file, its parameters left empty.
QStringList planOf(const QString &file, const QString &sql)
{
    QStringList plan;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"plan"_s);
        database.setDatabaseName(file);
        database.open();
        QSqlQuery query(database);
        query.prepare(u"EXPLAIN QUERY PLAN "_s + sql);
        for (qsizetype parameter = 0; parameter < query.boundValues().size(); ++parameter)
            query.bindValue(static_cast<int>(parameter), QVariant());
        EXPECT_TRUE(query.exec()) << sql;
        while (query.next())
            plan.append(query.value(3).toString());
    }
    QSqlDatabase::removeDatabase(u"plan"_s);
    return plan;
}

} // namespace

// Every start reads the logs only where an index leads it: on a long history a walk of the logs, or of a range of
// weeks that holds them all, costs megabytes of cache and milliseconds before the first frame.
TEST(StartPlan, NoStatementOfAStartWalksTheLogs)
{
    Device device;
    device.addRitual(u"Run"_s);
    device.restart();
    StatementLog::start();
    device.restart();
    const QStringList statements = StatementLog::stop();
    ASSERT_FALSE(statements.isEmpty()) << "The statements of the start were not seen";

    static const QRegularExpression walk(uR"(^SCAN (goallogs|serverlogs|sentlogs)\b|\(week>\? AND week<\?\))"_s);
    for (const QString &sql : statements) {
        if (!sql.startsWith(u"SELECT"_s))
            continue;
        for (const QString &step : planOf(device.path(u"tovira_1.0.db"_s), sql))
            EXPECT_FALSE(walk.match(step).hasMatch()) << sql.toStdString() << "\n  " << step.toStdString();
    }
}
