#include "database/tables/ServerCopy.h"

// What this device sent of the week logs: what has not been confirmed, and what an upload replaced on the server for as
// long as another device's upload that overlapped it may still arrive.

using namespace Qt::StringLiterals;

namespace {

/// How long after its answer another device's upload, built on what it read before this one, may still arrive: its
/// download may have taken that long, and then its upload.
constexpr auto OVERLAP = ServerCopy::LONGEST_OVERLAP - HttpClient::LONGEST_SILENCE;

/// Each slot of `earlier` has a bit for each pearl that an upload replaced there, and above them a bit for the pearl
/// that it has kept against an overlapping upload and not sent again yet.
constexpr int PEARLS = 3;
constexpr int KEPT_SHIFT = WeekValue::SLOTS * PEARLS;
constexpr qint64 KEPT = ((qint64(1) << KEPT_SHIFT) - 1) << KEPT_SHIFT;

qint64 bitOf(int slot, Pearl pearl)
{
    return qint64(1) << (slot * PEARLS + static_cast<int>(pearl));
}

qint64 keptBitOf(int slot, Pearl pearl)
{
    return bitOf(slot, pearl) << KEPT_SHIFT;
}

qint64 everyPearl(int slot)
{
    return bitOf(slot, Pearl::None) | bitOf(slot, Pearl::Gold) | bitOf(slot, Pearl::Blue);
}

qint64 everyKept(int slot)
{
    return everyPearl(slot) << KEPT_SHIFT;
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

void ServerCopy::keptAgainstOverlap(const QString &ritual, Day day, Pearl pearl)
{
    // A Sunday goes up again in the week of this device's layout, whose upload may not have changed it, and in the
    // neighbour that a repair sends: both know that it is kept.
    const qint64 now = _context.clock().now().toMSecsSinceEpoch();
    for (const FirstDay layout : {FirstDay::Sunday, FirstDay::Monday}) {
        const int slot = day.slotIn(layout);
        _sql.execute(u"INSERT INTO sentlogs (goalkey, week, earlier, until) VALUES (?, ?, ?, ?) "
                     "ON CONFLICT (goalkey, week) DO UPDATE SET earlier = (earlier & ?) | excluded.earlier, "
                     "until = IFNULL(until, excluded.until)"_s,
                     {ritual, day.weekIn(layout), keptBitOf(slot, pearl), now, ~everyKept(slot)});
    }
}

void ServerCopy::confirm(const GoalLogVO &log)
{
    _sql.within([&] {
        // A ritual dropped here while its log was on the way has forgotten its weeks, so that they come as news
        // should another device bring it back.
        if (log.isAwesome() || _sql.exists(u"SELECT 1 FROM goals WHERE dbkey = ? AND "_s + LIVE, {log.goalkey}))
            remember({log});
        _sql.execute(u"UPDATE sentlogs SET until = MIN(until, ?) WHERE goalkey = ? AND week = ?"_s,
                     {_context.clock().now().addDuration(OVERLAP).toMSecsSinceEpoch(), log.goalkey, log.week});
        forgetSent({log.goalkey, log.week});
    });
}

void ServerCopy::noteSending(const GoalLogVO &log)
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
    for (int slot = 0; slot < WeekValue::SLOTS; ++slot) {
        const Pearl held = pearlOn(server, log.goalkey, Day::of(log.week, slot));
        const Pearl sent = log.value.inSlot(slot);
        // A kept pearl goes up again as it was; any other is the user's new choice.
        const bool kept = (earlier & keptBitOf(slot, sent)) != 0;
        earlier &= ~everyKept(slot);
        // Only a change of the user's moves the end of the window: a kept pearl, or none, leaves it where it was.
        if (held != sent && !kept) {
            earlier |= bitOf(slot, held);
            until = later;
        }
        earlier &= ~bitOf(slot, sent);
    }
    _sql.execute(u"REPLACE INTO sentlogs (goalkey, week, value, earlier, until) VALUES (?, ?, ?, ?, ?)"_s,
                 {log.goalkey, log.week, log.value.bits(), earlier, until});
}

void ServerCopy::forgetReplacedBefore(const QDateTime &moment, int firstWeek, int lastWeek, std::optional<bool> awesome)
{
    // Whether a row is the awesome days' is one of the two values listed, or both when neither kind is named.
    const QString place = u" AND week BETWEEN ? AND ? AND (goalkey = ?) IN (?, ?)"_s;
    const QString awesomeKey = Keys::AWESOME_GOAL;
    const bool oneKind = awesome.value_or(false);
    const bool otherKind = awesome.value_or(true);
    _sql.within([&] {
        _sql.execute(u"UPDATE sentlogs SET earlier = earlier & ? WHERE until < ?"_s + place,
                     {KEPT, moment.toMSecsSinceEpoch(), firstWeek, lastWeek, awesomeKey, oneKind, otherKind});
        _sql.execute(u"DELETE FROM sentlogs WHERE value IS NULL AND earlier = 0"_s + place,
                     {firstWeek, lastWeek, awesomeKey, oneKind, otherKind});
    });
}
