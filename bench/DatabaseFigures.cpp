#include "Figures.h"
#include "LongHistory.h"

#include "events/GoalLogEvent.h"
#include "support/SyncCount.h"

namespace {

constexpr int MANY = 101;
constexpr int FEW = 7;

void switchFirstDay(const Device &device)
{
    device->app.setStartWeekMonday(!device->app.bStartWeekMonday());
    device.send(GoalLogEvent{.type = GoalLogEvent::CHANGESTARTWEEK});
}

QByteArray answerListing(const GoalLogList &logs)
{
    QString xml = u"<entities>"_s;
    for (const GoalLogVO &log : logs) {
        xml += u"<entity><key>%1</key><goalkey>%2</goalkey><goalname>%3</goalname><week>%4</week><value>%5</value>"
               "</entity>"_s.arg(log.key, log.goalkey, log.goalname, QString::number(log.week),
                                 QString::number(log.value.bits()));
    }
    return xml.toUtf8() + "</entities>";
}

/// Pages back by weeks, and then by months when asked to; gives the value of the week page.
double measurePaging(const LongHistory &device, Bare &bare, const char *weekName, bool months = false)
{
    QDate date = SUNDAY;
    const auto nextDate = [&date](int days) {
        date = date.addDays(-days);
        return DateDealings::recordOf(date, FirstDay::Sunday).value();
    };
    const double week = Figure::measure(
        weekName, MANY, timed([&] { device.send(GoalLogEvent{.type = GoalLogEvent::GETWEEK, .datevo = nextDate(7)}); }),
        timed([&] { bare.readWeek(nextDate(0).week); }));
    if (!months)
        return week;

    Figure::report(weekName, week, 2);
    const GoalVO goal = device.ritual(u"Ritual 7"_s);
    Figure::compare("month_page", 3, MANY, timed([&] {
                        device.send(
                            GoalLogEvent{.type = GoalLogEvent::GETMONTH, .datevo = nextDate(30), .goalvo = goal});
                    }),
                    timed([&] { bare.readMonth(nextDate(0), goal); }));
    return week;
}

void measureTap(const LongHistory &device, Bare &bare)
{
    // With fifty rituals marked at random no day is awesome, and the first row stays marked.
    device.show(SUNDAY);
    GoalLogVO log = device.logs.last();
    int taps = 0;
    const auto tap = [&] {
        device.send(
            GoalLogEvent{.type = GoalLogEvent::LOGCLICK, .colnum = 1, .rownum = 2, .value = Pearl(++taps % 2 + 1)});
    };
    const auto write = [&] {
        log.value = WeekValue(taps % 2 + 1);
        bare.write(log);
    };
    Figure::compare("pearl_store", 1.5, MANY, timed(tap), timed(write));

    // A durable commit needs one sync of its log; each tap's own is what makes it cost more than a millisecond.
    const int before = SyncCount::total();
    for (int sample = 0; sample < MANY; ++sample)
        tap();
    Figure::report("pearl_store_syncs", static_cast<double>(SyncCount::total() - before) / MANY, 2);
}

/// Gives the value of the switch and back.
double measureFirstDay(const LongHistory &device, const char *name)
{
    Bare bare(device);
    const auto rewrite = [&] {
        // With one bit flipped, since SQLite would skip a write that changes nothing.
        QList<std::pair<int, int>> rows;
        for (const QString &row : device.sql(u"SELECT rowid, value FROM goallogs"_s))
            rows.emplaceBack(row.section(u'|', 0, 0).toInt(), row.section(u'|', 1).toInt() ^ 1);
        return timeOf([&] {
            bare.transaction([&] {
                for (const auto &[id, value] : std::as_const(rows))
                    bare.run(u"UPDATE goallogs SET value = ?, onserver = ? WHERE rowid = ?"_s, {value, 2, id});
            });
        });
    };
    return Figure::measure(name, FEW, timed([&] { switchFirstDay(device); }), rewrite);
}

void measureDownload()
{
    const LongHistory device;
    Bare bare(device);
    GoalLogList logs = device.logs;
    logs.removeIf([](const GoalLogVO &log) { return log.isAwesome(); });

    // A new device: no logs, and nothing known of the server's. Each side empties them through its own connection,
    // whose cache then holds the file as it is.
    const QStringList tables{u"goallogs"_s, u"serverlogs"_s, u"sentlogs"_s};
    const auto intoEmptyTables = [&](const std::function<void(const QString &)> &empty,
                                     const std::function<void()> &store) {
        return [=] {
            std::ranges::for_each(tables, empty);
            return timeOf(store);
        };
    };
    SqlConnection &connection = device.tables().sqlConnection;
    const auto emptyHere = [&](const QString &table) {
        connection.transaction([&] { connection.execute(u"DELETE FROM "_s + table); });
    };
    const auto emptyBare = [&](const QString &table) { bare.run(u"DELETE FROM "_s + table); };
    // Both store the same rows: reading the answer is first_sync's part.
    const EntityList entities = ServerAnswer::read(answerListing(logs)).value().entities;
    const auto download = [&] { device->instances.database.downloads.populateGoalLogsFromXML(entities); };
    const auto write = [&] {
        bare.transaction([&] { std::ranges::for_each(logs, std::bind_front(&Bare::write, &bare)); });
    };
    intoEmptyTables(emptyHere, download)();
    // A log without a pearl shows nothing, so a new device need not keep it.
    const auto withPearls = std::ranges::count_if(logs, [](const GoalLogVO &log) { return log.value.bits() != 0; });
    EXPECT_EQ(device.tables().logs.getGoalLogs().size(), withPearls);
    Figure::compare("download_store", 2, FEW, intoEmptyTables(emptyHere, download), intoEmptyTables(emptyBare, write));
}

} // namespace

void measureDatabase(const LongHistory &tenfold)
{
    const LongHistory device;
    Bare bare(device);
    const double week = measurePaging(device, bare, "week_page", true);
    Bare tenfoldBare(tenfold);
    Figure::report("week_page_growth", measurePaging(tenfold, tenfoldBare, "week_page at ten times") / week,
                   GROWTH_LIMIT);
    measureTap(device, bare);

    const double firstDay = measureFirstDay(device, "first_day_switch");
    Figure::report("first_day_switch", firstDay, 2);
    const LongHistory tenth({}, LongHistory::WEEKS / 10);
    Figure::report("first_day_growth", firstDay / measureFirstDay(tenth, "first_day_switch at a tenth"), GROWTH_LIMIT);
    measureDownload();
}
