/*
 * Collects ended jobs by object path from the JobRemoved signal, and lets a caller wait for one of
 * them in a nested event loop.
 */
#include "platform/JobWatcher.h"

#include "platform/ServiceManagerBus.h"

#include <QDBusObjectPath>
#include <QEventLoop>
#include <QTimer>

using namespace Qt::StringLiterals;

JobWatcher::JobWatcher(QDBusConnection bus)
{
    bus.connect(ServiceManagerBus::SERVICE, ServiceManagerBus::PATH, ServiceManagerBus::INTERFACE, u"JobRemoved"_s,
                this, SLOT(onJobRemoved(uint, QDBusObjectPath, QString, QString)));
}

std::optional<QString> JobWatcher::resultOf(const QString &job, std::chrono::milliseconds patience)
{
    QEventLoop waiting;
    connect(this, &JobWatcher::ended, &waiting, [&] {
        if (_ended.contains(job))
            waiting.quit();
    });
    QTimer::singleShot(patience, &waiting, &QEventLoop::quit);
    // A result heard earlier is answered without waiting. Otherwise the loop goes on handling
    // events, so other slots can run before this returns.
    if (!_ended.contains(job))
        waiting.exec();
    return _ended.contains(job) ? std::optional(_ended.value(job)) : std::nullopt;
}

void JobWatcher::onJobRemoved(uint /*id*/, const QDBusObjectPath &job, const QString & /*unit*/, const QString &result)
{
    _ended.insert(job.path(), result);
    emit ended();
}
