#include "platform/AbandonedLock.h"

#include <QFile>

#include <cerrno>
#include <csignal>

using namespace Qt::StringLiterals;

namespace {

bool isAlive(qint64 pid)
{
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

} // namespace

void releaseAbandonedLock(const QString &settingsPath)
{
    QFile lock(settingsPath + u".lock"_s);
    if (!lock.open(QIODevice::ReadOnly))
        return;
    bool isNumber = false;
    const qint64 owner = lock.readLine().trimmed().toLongLong(&isNumber);
    lock.close();
    // Only this program writes its settings, so a lock that is ours to see is never one we hold.
    if (isNumber && owner > 0 && isAlive(owner))
        return;
    QFile::remove(lock.fileName());
}
