#include "database/tables/ServerCopy.h"

// What this device sent of the week logs: what has not been confirmed, and what an upload replaced on the server for as
// long as another device's upload that overlapped it may still arrive.

using namespace Qt::StringLiterals;

namespace {

/// How long after its answer another device's upload, built on what it read before this one, may still arrive: its
/// download may have taken that long, and then its upload.
constexpr auto OVERLAP = ServerCopy::LONGEST_OVERLAP - HttpClient::LONGEST_SILENCE;

/// Each slot of `earlier` has a bit for each pearl that an upload replaced there, and above them a bit for the pearl
/// that it has kept once against an overlapping upload.
constexpr int PEARLS = 3;

qint64 bitOf(int slot, Pearl pearl)
{
    return qint64(1) << (slot * PEARLS + static_cast<int>(pearl));
}

qint64 keptBitOf(int slot, Pearl pearl)
{
    return bitOf(slot, pearl) << (WeekValue::SLOTS * PEARLS);
}

qint64 everyPearl(int slot)
{
    return bitOf(slot, Pearl::None) | bitOf(slot, Pearl::Gold) | bitOf(slot, Pearl::Blue);
}

} // namespace

QHash<QString, ServerCopy::Replaced> ServerCopy::replacedBetween(int firstWeek, int lastWeek) const
{
    QHash<QString, Replaced> replaced;
    _sql.forEachRow(u"SELECT goalkey, week, earlier FROM sentlogs WHERE week BETWEEN ? AND ? AND earlier <> 0"_s,
                    {firstWeek, lastWeek}, [&replaced](const QSqlQuery &row) {
                        replaced[row.value(0).toString()].insert(row.value(1).toInt(), row.value(2).toLongLong());
                    });
    return replaced;
}

bool ServerCopy::wasReplaced(const Replaced &weeks, Day day, Pearl pearl)
{
    // A Sunday stands in two weeks, and either upload may have replaced it.
    return std::ranges::any_of(std::array{FirstDay::Sunday, FirstDay::Monday}, [&](FirstDay layout) {
        return (weeks.value(day.weekIn(layout)) & bitOf(day.slotIn(layout), pearl)) != 0;
    });
}

void ServerCopy::keptOnce(const QString &ritual, Day day, Pearl pearl)
{
    // Its window starts again, or the run that now ends it would forget the day before it goes up again, and that
    // upload would take the other device's pearl for one that this device's own change replaced.
    const qint64 until = _context.clock().now().addDuration(LONGEST_OVERLAP).toMSecsSinceEpoch();
    for (const FirstDay layout : {FirstDay::Sunday, FirstDay::Monday}) {
        const int slot = day.slotIn(layout);
        _sql.execute(u"UPDATE sentlogs SET earlier = (earlier & ?) | ?, until = MAX(IFNULL(until, 0), ?) "
                     "WHERE goalkey = ? AND week = ?"_s,
                     {~everyPearl(slot), keptBitOf(slot, pearl), until, ritual, day.weekIn(layout)});
    }
}

void ServerCopy::confirm(const GoalLogVO &log)
{
    _sql.within([&] {
        remember({log});
        _sql.execute(u"UPDATE sentlogs SET until = MIN(until, ?) WHERE goalkey = ? AND week = ?"_s,
                     {_context.clock().now().addDuration(OVERLAP).toMSecsSinceEpoch(), log.goalkey, log.week});
        forgetSent({log.goalkey, log.week});
    });
}

void ServerCopy::noteSending(const GoalLogVO &log, bool ownChange)
{
    const Logs server = between(log.week - 1, log.week + 1, log.goalkey);
    qint64 earlier = 0;
    // Until its answer, the upload itself may still be on its way.
    qint64 until = _context.clock().now().addDuration(LONGEST_OVERLAP).toMSecsSinceEpoch();
    const qint64 later = until;
    _sql.forEachRow(u"SELECT earlier, until FROM sentlogs WHERE goalkey = ? AND week = ? AND until IS NOT NULL"_s,
                    {log.goalkey, log.week}, [&](const QSqlQuery &row) {
                        earlier = row.value(0).toLongLong();
                        until = row.value(1).toLongLong();
                    });
    for (int slot = 0; ownChange && slot < WeekValue::SLOTS; ++slot) {
        const Pearl held = pearlOn(server, log.goalkey, Day::of(log.week, slot));
        const Pearl sent = log.value.inSlot(slot);
        // A pearl that was kept once goes up again as it was; any other is the user's new choice.
        const bool kept = (earlier & keptBitOf(slot, sent)) != 0;
        if (!kept)
            earlier &= ~(everyPearl(slot) << (WeekValue::SLOTS * PEARLS));
        // Only a change of the user's moves the end of the window: one kept once, or none, leaves it where it was.
        if (held != sent && !kept) {
            earlier |= bitOf(slot, held);
            until = later;
        }
        earlier &= ~bitOf(slot, sent);
    }
    _sql.execute(u"REPLACE INTO sentlogs (goalkey, week, value, earlier, until) VALUES (?, ?, ?, ?, ?)"_s,
                 {log.goalkey, log.week, log.value.bits(), earlier, until});
}

void ServerCopy::forgetReplacedBefore(const QDateTime &moment)
{
    _sql.within([&] {
        _sql.execute(u"UPDATE sentlogs SET earlier = 0 WHERE until < ?"_s, {moment.toMSecsSinceEpoch()});
        _sql.execute(u"DELETE FROM sentlogs WHERE value IS NULL AND earlier = 0"_s);
    });
}
