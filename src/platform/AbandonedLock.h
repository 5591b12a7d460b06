#pragma once

#include <QString>

/// Removes the lock file that QSettings keeps beside `settingsPath` while it writes, when its owner is gone.
/// QSettings waits 30 s before it takes over a lock whose owner it cannot name, and a program killed between
/// creating the lock and writing its process id into it leaves just such an empty file behind.
void releaseAbandonedLock(const QString &settingsPath);
