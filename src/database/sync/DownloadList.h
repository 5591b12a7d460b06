#pragma once

#include "events/DatabaseSyncEvent.h"

#include <QList>

/// What the server's status answer wants a run to download. Any other number means everything.
enum class ServerStatus { Unknown = -1, NoDownloads = 0, WithoutCategories = 2, LogsOnly = 3 };

/// The downloads of a run, in order. Without a time of the last sync the logs come in windows of weeks, newest first.
[[nodiscard]] QList<DatabaseSyncEvent> downloadList(ServerStatus status, const QString &lastSync, int currentWeek);
