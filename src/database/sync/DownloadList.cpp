/*
 * Builds the ordered list of downloads for one run. With a last sync time, each kind is asked once
 * for its changes since then; without one, week logs and awesome logs are split into windows of
 * weeks.
 */
#include "database/sync/DownloadList.h"

namespace {

struct Windows {
    DatabaseSyncEvent::Type type;
    int firstLength;
    int laterLength;
};

constexpr Windows LOG_WINDOWS{DatabaseSyncEvent::GETGOALLOGSRANGE, 14, 13};
constexpr Windows AWESOME_WINDOWS{DatabaseSyncEvent::GETAWESOMERANGE, 53, 26};
constexpr int WEEKS_IN_A_CENTURY = 5218;

void addWindows(QList<DatabaseSyncEvent> &events, const Windows &windows, int currentWeek)
{
    const int nextWeek = currentWeek + 1;
    // Pearls can be set on days to come, and no later run would ask for those.
    events.append({.type = windows.type, .weeknum = nextWeek + 1, .weeknumend = nextWeek + WEEKS_IN_A_CENTURY});
    // Windows meet without gap or overlap, and the last is cut at week 1. For week logs in week
    // 30, nextWeek is 31: 18 to 31, then 5 to 17, then 1 to 4.
    for (int last = nextWeek, length = windows.firstLength; last >= 1; last -= length, length = windows.laterLength)
        events.append({.type = windows.type, .weeknum = std::max(1, last - length + 1), .weeknumend = last});
}

} // namespace

QList<DatabaseSyncEvent> downloadList(ServerStatus status, const QString &lastSync, int currentWeek)
{
    QList<DatabaseSyncEvent> events;
    const auto addChanges = [&](DatabaseSyncEvent::Type type) {
        events.append({.type = type, .lastupdate = lastSync});
    };

    // Categories come before goals, since storing a goal looks up its category's name.
    if (status != ServerStatus::WithoutCategories && status != ServerStatus::LogsOnly)
        addChanges(DatabaseSyncEvent::GETALLCATEGORIES);
    if (status != ServerStatus::LogsOnly)
        addChanges(DatabaseSyncEvent::GETALLGOALS);
    if (lastSync.isEmpty()) {
        addWindows(events, LOG_WINDOWS, currentWeek);
        addWindows(events, AWESOME_WINDOWS, currentWeek);
    } else {
        addChanges(DatabaseSyncEvent::GETALLGOALLOGS);
        addChanges(DatabaseSyncEvent::GETALLAWESOME);
    }
    return events;
}
