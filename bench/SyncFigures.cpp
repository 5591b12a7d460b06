#include "Figures.h"
#include "LongHistory.h"

#include "standins/StandIn.h"

#include <QSqlQuery>
#include <QThread>
#include <QUuid>
#include <QXmlStreamReader>

#include <ctime>
#include <pthread.h>

namespace {

constexpr int SAMPLES = 5;
constexpr int TENFOLD_SAMPLES = 3;
const QString TENFOLD_USER = u"ten@example.org"_s;

/// The stand-in on a thread of its own, so that its work can be told from the app's.
class ServerThread {
public:
    ServerThread()
    {
        _context.moveToThread(&_thread);
        _thread.start();
        inThread([this] {
            _standIn = std::make_unique<standin::StandIn>(_folder.path());
            pthread_getcpuclockid(pthread_self(), &_clock);
        });
    }
    ~ServerThread()
    {
        inThread([this] { _standIn.reset(); });
        _thread.quit();
        _thread.wait();
    }
    Q_DISABLE_COPY_MOVE(ServerThread)

    [[nodiscard]] QString baseUrl() const { return _baseUrl; }
    [[nodiscard]] QString file() const { return _folder.filePath(u"standin.sqlite"_s); }

    /// The milliseconds of processor time that the stand-in has taken.
    [[nodiscard]] double busy() const
    {
        timespec time{};
        clock_gettime(_clock, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    }

private:
    void inThread(const std::function<void()> &work)
    {
        QMetaObject::invokeMethod(&_context, work, Qt::BlockingQueuedConnection);
        if (_standIn)
            _baseUrl = _standIn->baseUrl();
    }

    QTemporaryDir _folder;
    QThread _thread;
    QObject _context;
    std::unique_ptr<standin::StandIn> _standIn;
    QString _baseUrl;
    clockid_t _clock{};
};

/// An account whose rituals have a log for each of the long history's weeks, and the awesome logs, as the server
/// lists them. Gives the rows as a download answer would.
QByteArray seed(const ServerThread &server, const QString &user, int rituals)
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

        database.transaction();
        query.prepare(u"INSERT INTO goallogs (account, key, changed, goalkey, goalname, week, value) "
                      "VALUES (?, ?, 1, ?, ?, ?, ?)"_s);
        QSqlQuery awesome(database);
        awesome.prepare(u"INSERT INTO awesomes (account, key, changed, week, value) VALUES (?, ?, 1, ?, ?)"_s);
        QRandomGenerator random(1);
        const int today = DateDealings::recordOf(DeviceOptions().now.date(), FirstDay::Sunday)->week;
        for (int week = today - LongHistory::WEEKS + 1; week <= today; ++week) {
            for (const auto &[key, goalName] : std::as_const(goals)) {
                WeekValue pearls;
                for (int column = 1; column <= DAYS_PER_WEEK; ++column)
                    pearls = pearls.with(column, Pearl(random.bounded(3)), FirstDay::Sunday);
                const int value = pearls.bits();
                const QString logKey = u"VAR_%1__%2__%3"_s.arg(account, key, QString::number(week));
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

/// The least work of a first sync: parsing the rows of the answers, and storing them in one transaction.
void parseAndStore(Bare &bare, const QByteArray &listing)
{
    bare.transaction([&] {
        QXmlStreamReader reader(listing);
        QVariantList row;
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement() && reader.name() != u"entities" && reader.name() != u"entity")
                row.append(reader.readElementText());
            else if (reader.isEndElement() && reader.name() == u"entity")
                bare.run(u"REPLACE INTO goallogs (dbkey, goalkey, goalname, week, value, onserver) "
                         "VALUES (?, ?, ?, ?, ?, 0)"_s,
                         std::exchange(row, {}));
        }
    });
}

/// Gives the value of a new device's sign-in and first sync.
double measure(const char *name, int samples, const ServerThread &server, const QString &user,
               const QByteArray &listing)
{
    const auto firstSync = [&] {
        Device fresh({.window = true, .baseUrl = server.baseUrl()});
        const double before = server.busy();
        const double wall = timeOf([&] { fresh.signIn(user); });
        const double served = server.busy() - before;
        EXPECT_GT(fresh.tables().logs.getGoalLogs().size(), LongHistory::WEEKS);
        return wall - served;
    };
    const Device floorDevice;
    Bare bare(floorDevice);
    const auto floor = [&] {
        bare.run(u"DELETE FROM goallogs"_s);
        return timeOf([&] { parseAndStore(bare, listing); });
    };
    return Figure::measure(name, samples, firstSync, floor);
}

} // namespace

void measureFirstSync()
{
    const ServerThread server;
    const QByteArray once = seed(server, Device::USER, LongHistory::RITUALS);
    const QByteArray tenTimes = seed(server, TENFOLD_USER, LongHistory::RITUALS * 10);
    const double value = measure("first_sync", SAMPLES, server, Device::USER, once);
    Figure::report("first_sync", value, 3);
    Figure::report("first_sync_growth",
                   measure("first_sync at ten times", TENFOLD_SAMPLES, server, TENFOLD_USER, tenTimes) / value,
                   GROWTH_LIMIT);
}
