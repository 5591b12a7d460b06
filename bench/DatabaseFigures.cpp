#include "Figures.h"
#include "LongHistory.h"

#include "events/GoalLogEvent.h"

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

void measurePaging(const LongHistory &device, Bare &bare)
{
    QDate date = SUNDAY;
    const auto nextDate = [&date](int days) {
        date = date.addDays(-days);
        return DateDealings::recordOf(date, FirstDay::Sunday).value();
    };
    Figure::compare("week_page", 1.5, MANY,
                    timed([&] { device.send(GoalLogEvent{.type = GoalLogEvent::GETWEEK, .datevo = nextDate(7)}); }),
                    timed([&] { bare.readWeek(nextDate(0).week); }));

    const GoalVO goal = device.ritual(u"Ritual 7"_s);
    Figure::compare("month_page", 1.5, MANY, timed([&] {
                        device.send(
                            GoalLogEvent{.type = GoalLogEvent::GETMONTH, .datevo = nextDate(30), .goalvo = goal});
                    }),
                    timed([&] { bare.readMonth(nextDate(0)); }));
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
}

void measureFirstDay(const LongHistory &device, Bare &bare)
{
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
    Figure::compare("first_day_switch", 3, FEW, timed([&] { switchFirstDay(device); }), rewrite);

    const LongHistory tenth({}, LongHistory::WEEKS / 10);
    Figure::compare("first_day_growth", 12, FEW, timed([&] { switchFirstDay(device); }),
                    timed([&] { switchFirstDay(tenth); }));
}

void measureDownload()
{
    const LongHistory device;
    Bare bare(device);
    GoalLogList logs = device.logs;
    logs.removeIf([](const GoalLogVO &log) { return log.isAwesome(); });
    const QByteArray xml = answerListing(logs);

    const auto intoEmptyTable = [&bare](const std::function<void()> &store) {
        return [&bare, store] {
            bare.run(u"DELETE FROM goallogs"_s);
            return timeOf(store);
        };
    };
    const auto download = [&] {
        device->instances.database.downloads.populateGoalLogsFromXML(ServerAnswer::read(xml).value().entities);
    };
    const auto write = [&] {
        bare.transaction([&] { std::ranges::for_each(logs, std::bind_front(&Bare::write, &bare)); });
    };
    intoEmptyTable(download)();
    EXPECT_EQ(device.tables().logs.getGoalLogs().size(), logs.size());
    Figure::compare("download_store", 3, FEW, intoEmptyTable(download), intoEmptyTable(write));
}

} // namespace

void measureDatabase()
{
    const LongHistory device;
    Bare bare(device);
    measurePaging(device, bare);
    measureTap(device, bare);
    measureFirstDay(device, bare);
    measureDownload();
}
