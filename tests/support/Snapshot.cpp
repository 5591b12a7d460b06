#include "support/Snapshot.h"

#include "records/Keys.h"
#include "records/WeekValue.h"
#include "services/StaticUtils.h"
#include "standins/StandIn.h"
#include "support/Printing.h"
#include "support/Sql.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using StaticUtils::typedText;

namespace {

// Takes `rituals` by value because it appends one of its own. A log whose key belongs to no ritual
// in the list leaves no trace in the snapshot.
Snapshot snapshotOf(const QList<standin::Category> &categories, QList<standin::Ritual> rituals,
                    const QList<standin::WeekLog> &logs)
{
    Snapshot snapshot;
    // A ritual without a category key is told as in "General", while one whose key is not among
    // the given categories is told as "no category".
    QMap<QString, QString> categoryNames{{QString(), u"General"_s}};
    for (const auto &category : categories) {
        categoryNames.insert(category.key, category.name);
        snapshot.categories.append(
            u"%1, %2, %3"_s.arg(category.name, typedText(category.description)).arg(category.myorder));
    }

    rituals.append({.key = Keys::AWESOME_GOAL, .name = Keys::AWESOME_NAME});
    for (const auto &ritual : std::as_const(rituals)) {
        Snapshot::Ritual told{.name = ritual.name, .reason = ritual.reason};
        // QDebug puts texts in quotes and spaces between the values, so neighbouring fields cannot
        // run together.
        QDebug(&told.details) << categoryNames.value(ritual.categorykey, u"no category"_s)
                              << typedText(ritual.description) << ritual.numperweek << ritual.dowtarget
                              << ritual.deactive << ritual.myorder;
        QSet<int> weeks;
        for (const auto &log : logs) {
            if (log.goalkey != ritual.key)
                continue;
            // Two logs for one week would write to the same dates, and the later would hide the
            // earlier in the map.
            EXPECT_FALSE(weeks.contains(log.week)) << ritual.name << " has two logs for week " << log.week;
            weeks.insert(log.week);
            const WeekValue value(log.value);
            // Columns are counted by the layout that the value itself carries, so the pearl and
            // its date must both be looked up with this one.
            const FirstDay layout = value.layout().value();
            for (int column = 1; column <= DAYS_PER_WEEK; ++column) {
                // Week 1 starts on Sunday, 3 January 2010. A log of week 3 with a pearl in slot 2
                // lies (3 - 1) * 7 + 2 = 16 days later, on 19 January.
                const QDate date = QDate(2010, 1, 3).addDays((log.week - 1) * DAYS_PER_WEEK + slotOf(column, layout));
                if (const Pearl pearl = value.at(column, layout); pearl != Pearl::None)
                    told.pearls.insert(date, pearl == Pearl::Gold ? u'G' : u'B');
            }
        }
        snapshot.rituals.append(told);
    }
    return snapshot;
}

template <class Read>
auto liveRows(const QString &database, const QString &columns, const QString &table, Read read)
{
    // The record type is whatever `read` returns; the call inside `decltype` is never run, so the
    // empty list does no harm.
    QList<decltype(read(QStringList()))> records;
    for (const QString &row : runSql(database, u"SELECT %1 FROM %2 WHERE onserver <> 3"_s.arg(columns, table)))
        records.append(read(row.split(u'|')));
    return records;
}

} // namespace

Snapshot Snapshot::ofFile(const QString &database)
{
    // The indexes into `row` follow the order of the columns in the query, so the two have to
    // change together.
    const auto categories = liveRows(database, u"dbkey, name, description, myorder"_s, u"categories"_s, [](auto row) {
        return standin::Category{row[0], row[1], row[2], row[3].toInt()};
    });
    const auto rituals =
        liveRows(database, u"dbkey, name, description, reason, categorykey, numperweek, dowtarget, deactive, myorder"_s,
                 u"goals"_s, [](auto row) {
                     return standin::Ritual{.key = row[0],
                                            .name = row[1],
                                            .description = row[2],
                                            .reason = row[3],
                                            .categorykey = row[4],
                                            .numperweek = row[5].toInt(),
                                            .dowtarget = row[6].toInt(),
                                            .deactive = row[7].toInt(),
                                            .myorder = row[8].toInt()};
                 });
    const auto logs = liveRows(database, u"goalkey, week, value"_s, u"goallogs"_s, [](auto row) {
        return standin::WeekLog{.goalkey = row[0], .week = row[1].toInt(), .value = row[2].toInt()};
    });
    // The snapshot takes names from the goals alone, so the copy of the name in each log is
    // checked here. The join passes over logs that have no goal.
    EXPECT_EQ(runSql(database, u"SELECT goalname FROM goallogs l JOIN goals g ON g.dbkey = goalkey "
                               "WHERE goalname <> name AND l.onserver <> 3"_s),
              QStringList())
        << "Logs do not bear their ritual's name";
    return snapshotOf(categories, rituals, logs);
}

Snapshot Snapshot::ofAccount(const standin::StandIn &server, const QString &user)
{
    // The server hands out the awesome days apart from the other logs, so they are given the key
    // of the ritual that `snapshotOf` appends for them.
    QList<standin::WeekLog> logs = server.weekLogs(user);
    for (const auto &awesome : server.awesomeLogs(user))
        logs.append({.goalkey = Keys::AWESOME_GOAL, .week = awesome.week, .value = awesome.value});
    return snapshotOf(server.categories(user), server.rituals(user), logs);
}

QStringList Snapshot::lines() const
{
    QStringList lines = categories;
    for (const Ritual &ritual : rituals) {
        lines.append(u"%1 (%2): %3"_s.arg(ritual.name, ritual.reason, ritual.details));
        for (const auto &[date, pearl] : ritual.pearls.asKeyValueRange())
            lines.append(u"%1 (%2) %3 %4"_s.arg(ritual.name, ritual.reason, date.toString(Qt::ISODate), pearl));
    }
    // Neither source promises an order, so sorting keeps it out of the comparison. Equal lines all
    // stay, so a doubled record still shows.
    lines.sort();
    return lines;
}
