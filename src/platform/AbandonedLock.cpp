#include "platform/AbandonedLock.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>

using namespace Qt::StringLiterals;

namespace {

bool isAlive(qint64 pid)
{
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

/// The lock is taken and given back within one write, so a lock that names this process, or any of its threads, is
/// one that a program killed before it left: in a process namespace, a program that starts again is often given
/// the ids of the one before, the process's own to one of its threads.
bool isOurs(qint64 pid)
{
    return pid == QCoreApplication::applicationPid() || QFileInfo::exists(u"/proc/self/task/%1"_s.arg(pid));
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
    if (isNumber && owner > 0 && !isOurs(owner) && isAlive(owner))
        return;
    QFile::remove(lock.fileName());
}
