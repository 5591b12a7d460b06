#pragma once

#include "database/tables/TableDAO.h"
#include "platform/HttpClient.h"
#include "records/Day.h"
#include "records/GoalLogVO.h"

#include <QHash>

#include <limits>
#include <optional>

/// What this device last saw of the server's week logs: each one as it was downloaded or confirmed, in its own layout.
///
/// It is the base of every merge. A day on which this device's log differs from it is the user's change, which the next
/// upload carries; on any other day the server's present pearl is taken.
class ServerCopy : TableDAO {
public:
    using TableDAO::TableDAO;

    /// The longest that another device's upload, built on what it read before one of this device's, can arrive
    /// after this device's went out: its own answer, that device's reading, and that device's upload may each take
    /// up to the time after which a request fails.
    static constexpr auto LONGEST_OVERLAP = 3 * HttpClient::LONGEST_SILENCE;

    /// A ritual's key (the awesome logs have their own) and a week.
    using Place = std::pair<QString, int>;
    using Logs = QHash<Place, GoalLogVO>;

    /// The logs of all rituals in these weeks, both included.
    [[nodiscard]] Logs between(int firstWeek, int lastWeek) const;
    /// Those of one ritual.
    [[nodiscard]] Logs between(int firstWeek, int lastWeek, const QString &ritual) const;
    /// The pearl that the logs give the ritual on that day.
    [[nodiscard]] static Pearl pearlOn(const Logs &logs, const QString &ritual, Day day);
    /// One ritual's values by week, and the pearl that they give it on a day.
    using Weeks = QHash<int, WeekValue>;
    [[nodiscard]] static Pearl pearlOn(const Weeks &weeks, Day day);

    void remember(const GoalLogList &logs);
    /// The server has confirmed what this device sent.
    void confirm(const GoalLogVO &log);
    /// Before a log goes up. Should its answer be lost, the server's copy of it is still known for this device's own.
    ///
    /// The days on which it differs from the copy are this device's changes. Another device may have read the week
    /// before this upload and send it back without them a little later; until that can no longer happen, the pearls
    /// that the server held on those days are kept beside them, so that such an upload is not taken for a choice.
    /// A repair of a neighbour's Sunday is noted so too: it goes up first, and the log that it goes up for then finds
    /// the day in the copy already.
    void noteSending(const GoalLogVO &log);
    /// What went up in these weeks and has not been confirmed; few, if any.
    [[nodiscard]] Logs sentBetween(int firstWeek, int lastWeek) const;
    /// The answer to an upload will not come any more, or a download has told what became of it.
    void forgetSent(const Place &place);
    /// The pearls that uploads of this device replaced, by ritual and week, in these weeks; few, if any.
    using Replaced = QHash<int, qint64>;
    [[nodiscard]] QHash<QString, Replaced> replacedBetween(int firstWeek, int lastWeek) const;
    /// Whether this device's own upload replaced that pearl on that day, in one ritual's weeks.
    [[nodiscard]] static bool wasReplaced(const Replaced &weeks, Day day, Pearl pearl);
    /// The day keeps this device's pearl against an overlapping upload, which it does as often as one comes within
    /// the window: another device may send the week back more than once from readings made just before. The upload
    /// that sends the pearl again is no change of the user's and leaves the window where it was, so that should
    /// another device have set the day back on purpose, the two go back and forth only until the window ends.
    void keptAgainstOverlap(const QString &ritual, Day day, Pearl pearl);
    /// A run that began after this moment has downloaded all that an upload overlapping those before it can have
    /// left on the server; later news on those days is another device's choice. A pearl kept and not sent again yet
    /// is still known for one.
    ///
    /// So too, in its weeks, for a reading of the weeks around an upload asked for at that moment, which downloads
    /// all of their logs of one kind, the awesome days or the rituals'. A device that syncs one way has no other.
    void forgetReplacedBefore(const QDateTime &moment, int firstWeek = std::numeric_limits<int>::min(),
                              int lastWeek = std::numeric_limits<int>::max(), std::optional<bool> awesome = {});
    /// The first moment after `now` at which the window of a day that this device changed ends.
    [[nodiscard]] std::optional<QDateTime> nextWindowEnd(const QDateTime &now) const;
    void moveRitual(const QString &oldKey, const QString &newKey);
    void forgetRitual(const QString &key);
    /// Starts anew from the logs that are in step, as when a file first opens: for another account, whose history
    /// takes their place where it has other pearls.
    void restartFromLogsInStep();
};
