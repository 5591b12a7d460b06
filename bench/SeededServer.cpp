#include "SeededServer.h"

#include <QSqlQuery>
#include <QUuid>

#include <pthread.h>

ServerThread::ServerThread()
{
    _context.moveToThread(&_thread);
    _thread.start();
    inThread([this] {
        _standIn = std::make_unique<standin::StandIn>(_folder.path());
        pthread_getcpuclockid(pthread_self(), &_clock);
    });
}

ServerThread::~ServerThread()
{
    inThread([this] { _standIn.reset(); });
    _thread.quit();
    _thread.wait();
}

double ServerThread::busy() const
{
    timespec time{};
    clock_gettime(_clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

void ServerThread::with(const std::function<void(standin::StandIn &)> &work)
{
    inThread([&] { work(*_standIn); });
}

void ServerThread::inThread(const std::function<void()> &work)
{
    QMetaObject::invokeMethod(&_context, work, Qt::BlockingQueuedConnection);
    if (_standIn)
        _baseUrl = _standIn->baseUrl();
}

QByteArray seed(const ServerThread &server, const QString &user, int rituals, int weeks)
{
    {
        Device writer({.baseUrl = server.baseUrl()});
        for (int number = 0; number < rituals; ++number)
            writer.addRitual(u"Ritual %1"_s.arg(number));
        writer.signUp(user);
    }
    // Uploading each log would take hours, so they go straight into the server's file.
    const QString name = QUuid::createUuid().toString();
    QByteArray listing = "<entities>";
    {
        // The inner block ends the handle and both queries before removeDatabase, which needs the
        // connection to be out of use.
        QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        database.setDatabaseName(server.file());
        database.open();
        QSqlQuery query(database);
        query.exec(u"SELECT id FROM accounts WHERE username = '%1'"_s.arg(user));
        query.next();
        const QString account = query.value(0).toString();
        QList<std::pair<QString, QString>> goals;
        query.exec(u"SELECT key, name FROM goals WHERE account = '%1'"_s.arg(account));
        while (query.next())
            goals.append({query.value(0).toString(), query.value(1).toString()});

        // One transaction for all rows, 39,780 of them with 50 rituals and 780 weeks, spares a
        // commit for each.
        database.transaction();
        query.prepare(u"INSERT INTO goallogs (account, key, changed, goalkey, goalname, week, value) "
                      "VALUES (?, ?, 1, ?, ?, ?, ?)"_s);
        QSqlQuery awesome(database);
        awesome.prepare(u"INSERT INTO awesomes (account, key, changed, week, value) VALUES (?, ?, 1, ?, ?)"_s);
        QRandomGenerator random(1);
        // The last week is that of the default device clock, so a device with default options
        // finds logs up to its own today.
        const int today = DateDealings::recordOf(DeviceOptions().now.date(), FirstDay::Sunday)->week;
        for (int week = today - weeks + 1; week <= today; ++week) {
            for (const auto &[key, goalName] : std::as_const(goals)) {
                WeekValue pearls;
                for (int column = 1; column <= DAYS_PER_WEEK; ++column)
                    pearls = pearls.with(column, Pearl(random.bounded(3)), FirstDay::Sunday);
                const int value = pearls.bits();
                const QString logKey = u"VAR_%1__%2__%3"_s.arg(account, key, QString::number(week));
                // Values are bound by position, so their order must follow the placeholders; the
                // column changed is a literal 1 and takes none.
                query.addBindValue(account);
                query.addBindValue(logKey);
                query.addBindValue(key);
                query.addBindValue(goalName);
                query.addBindValue(week);
                query.addBindValue(value);
                query.exec();
                listing += u"<entity><key>%1</key><goalkey>%2</goalkey><goalname>%3</goalname><week>%4</week>"
                           "<value>%5</value></entity>"_s
                               .arg(logKey, key, goalName, QString::number(week), QString::number(value))
                               .toUtf8();
            }
            const QString awesomeKey = u"VAR_%1__AWS__%2"_s.arg(account, QString::number(week));
            awesome.addBindValue(account);
            awesome.addBindValue(awesomeKey);
            awesome.addBindValue(week);
            awesome.addBindValue(0);
            awesome.exec();
            // Awesome logs have a table of their own, but the listing gives them in the same form
            // as the others, under the awesome goal's key and name.
            listing += u"<entity><key>%1</key><goalkey>%2</goalkey><goalname>%3</goalname><week>%4</week>"
                       "<value>0</value></entity>"_s
                           .arg(awesomeKey, Keys::AWESOME_GOAL, Keys::AWESOME_NAME, QString::number(week))
                           .toUtf8();
        }
        // The server's own indexes serve its changes; its time is not the app's, but it should not drag on.
        query.exec(u"CREATE INDEX IF NOT EXISTS goallogs_week ON goallogs (account, week)"_s);
        query.exec(u"CREATE INDEX IF NOT EXISTS awesomes_week ON awesomes (account, week)"_s);
        database.commit();
    }
    QSqlDatabase::removeDatabase(name);
    return listing + "</entities>";
}
