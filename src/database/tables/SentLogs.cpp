#include "database/tables/ServerCopy.h"

// What this device sent of the week logs: what has not been confirmed, and, day by day, what an upload replaced on the
// server for as long as another device's upload that overlapped it may still arrive.

using namespace Qt::StringLiterals;

namespace {

/// How long after its answer another device's upload, built on what it read before this one, may still arrive: its
/// download may have taken that long, and then its upload.
constexpr auto OVERLAP = ServerCopy::LONGEST_OVERLAP - HttpClient::LONGEST_SILENCE;

/// Each slot of a week has a bit for each pearl that an upload replaced there, and above them a bit for the pearl
/// that it has kept against an overlapping upload and not sent again yet. A day's row holds only its own slot's.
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
    _sql.forEachRow(u"SELECT goalkey, week, earlier FROM sentdays WHERE week BETWEEN ? AND ?"_s, {firstWeek, lastWeek},
                    [&replaced](const QSqlQuery &row) {
                        replaced[row.value(0).toString()][row.value(1).toInt()] |= row.value(2).toLongLong();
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
        _sql.execute(u"INSERT INTO sentdays (goalkey, week, slot, earlier, until) VALUES (?, ?, ?, ?, ?) "
                     "ON CONFLICT (goalkey, week, slot) DO UPDATE SET earlier = (earlier & ?) | excluded.earlier"_s,
                     {ritual, day.weekIn(layout), slot, keptBitOf(slot, pearl), now, ~everyKept(slot)});
    }
}

void ServerCopy::confirm(const GoalLogVO &log)
{
    _sql.within([&] {
        // A ritual dropped here while its log was on the way has forgotten its weeks, so that they come as news
        // should another device bring it back.
        if (log.isAwesome() || _sql.exists(u"SELECT 1 FROM goals WHERE dbkey = ? AND "_s + LIVE, {log.goalkey}))
            remember({log});
        // Any earlier upload of the week has had its answer or failed by now, so this shortens only the windows
        // of the days that this one changed.
        _sql.execute(u"UPDATE sentdays SET until = MIN(until, ?) WHERE goalkey = ? AND week = ?"_s,
                     {_context.clock().now().addDuration(OVERLAP).toMSecsSinceEpoch(), log.goalkey, log.week});
        forgetSent({log.goalkey, log.week});
    });
}

void ServerCopy::noteSending(const GoalLogVO &log)
{
    const Logs server = between(log.week - 1, log.week + 1, log.goalkey);
    struct Window {
        qint64 earlier = 0;
        qint64 until = 0;
    };
    std::array<Window, WeekValue::SLOTS> days{};
    _sql.forEachRow(u"SELECT slot, earlier, until FROM sentdays WHERE goalkey = ? AND week = ?"_s,
                    {log.goalkey, log.week}, [&days](const QSqlQuery &row) {
                        days.at(row.value(0).toInt()) = {row.value(1).toLongLong(), row.value(2).toLongLong()};
                    });
    // Until its answer, the upload itself may still be on its way.
    const qint64 later = _context.clock().now().addDuration(LONGEST_OVERLAP).toMSecsSinceEpoch();
    QVariantList kept;
    for (int slot = 0; slot < WeekValue::SLOTS; ++slot) {
        Window &day = days.at(slot);
        const Pearl held = pearlOn(server, log.goalkey, Day::of(log.week, slot));
        const Pearl sent = log.value.inSlot(slot);
        // A kept pearl goes up again as it was; any other is the user's new choice.
        const bool wasKept = (day.earlier & keptBitOf(slot, sent)) != 0;
        day.earlier &= ~everyKept(slot);
        // Only a change of the user's on this day opens its window anew: a kept pearl, none, or a change of another
        // day leaves it where it was.
        if (held != sent && !wasKept) {
            day.earlier |= bitOf(slot, held);
            day.until = later;
        }
        day.earlier &= ~bitOf(slot, sent);
        if (day.earlier != 0)
            kept << log.goalkey << log.week << slot << day.earlier << day.until;
    }
    _sql.execute(u"DELETE FROM sentdays WHERE goalkey = ? AND week = ?"_s, {log.goalkey, log.week});
    if (!kept.isEmpty())
        _sql.executeRows(u"INSERT INTO sentdays (goalkey, week, slot, earlier, until) VALUES %1"_s, 5, kept);
    _sql.execute(u"REPLACE INTO sentlogs (goalkey, week, value) VALUES (?, ?, ?)"_s,
                 {log.goalkey, log.week, log.value.bits()});
}

std::optional<QDateTime> ServerCopy::nextWindowEnd(const QDateTime &now) const
{
    std::optional<QDateTime> end;
    _sql.forEachRow(u"SELECT MIN(until) FROM sentdays WHERE until > ? AND earlier & ? <> 0"_s,
                    {now.toMSecsSinceEpoch(), ~KEPT}, [&end](const QSqlQuery &row) {
                        if (!row.isNull(0))
                            end = QDateTime::fromMSecsSinceEpoch(row.value(0).toLongLong());
                    });
    return end;
}

void ServerCopy::forgetReplacedBefore(const QDateTime &moment, int firstWeek, int lastWeek, std::optional<bool> awesome)
{
    // Whether a row is the awesome days' is one of the two values listed, or both when neither kind is named.
    const QString place = u" AND week BETWEEN ? AND ? AND (goalkey = ?) IN (?, ?)"_s;
    const QString awesomeKey = Keys::AWESOME_GOAL;
    const bool oneKind = awesome.value_or(false);
    const bool otherKind = awesome.value_or(true);
    _sql.within([&] {
        _sql.execute(u"UPDATE sentdays SET earlier = earlier & ? WHERE until < ?"_s + place,
                     {KEPT, moment.toMSecsSinceEpoch(), firstWeek, lastWeek, awesomeKey, oneKind, otherKind});
        _sql.execute(u"DELETE FROM sentdays WHERE earlier = 0"_s + place,
                     {firstWeek, lastWeek, awesomeKey, oneKind, otherKind});
    });
}
