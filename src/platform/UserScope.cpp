#include "platform/UserScope.h"

#include "platform/JobWatcher.h"
#include "platform/ServiceManagerBus.h"
#include "platform/UnitProperties.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QProcess>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/// Fails rather than ending a unit of the same name.
constexpr auto FAIL = "fail"_L1;
/// How long the manager may take to move the program. Meanwhile the caller's unit keeps it alive.
constexpr auto LONGEST_WAIT = 10s;

} // namespace

std::optional<QString> UserScope::launch(const QString &program, const QStringList &arguments)
{
    registerUnitProperties();
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The manager tells of ended jobs only while some client has asked it to.
    bus.call(ServiceManagerBus::call(u"Subscribe"_s));
    JobWatcher watcher(bus);

    qint64 pid = 0;
    if (!QProcess::startDetached(program, arguments, {}, &pid))
        return u"%1 does not start"_s.arg(program);
    const QString unit = u"app-solvane-%1.scope"_s.arg(pid);
    const QList<UnitProperty> properties{
        {u"Description"_s, QDBusVariant(u"Solvane"_s)},
        {u"PIDs"_s, QDBusVariant(QVariant::fromValue(QList<uint>{uint(pid)}))},
        // Gone from the manager's lists when the program ends, however it ends.
        {u"CollectMode"_s, QDBusVariant(u"inactive-or-failed"_s)},
    };
    const QDBusReply<QDBusObjectPath> job =
        bus.call(ServiceManagerBus::call(u"StartTransientUnit"_s, {unit, QString(FAIL), QVariant::fromValue(properties),
                                                                   QVariant::fromValue(QList<AuxiliaryUnit>{})}));
    if (!job.isValid())
        return u"the service manager did not start %1: %2"_s.arg(unit, job.error().message());
    const std::optional<QString> result = watcher.resultOf(job.value().path(), LONGEST_WAIT);
    if (result != u"done")
        return u"the service manager did not start %1: %2"_s.arg(unit, result.value_or(u"no answer"_s));
    return std::nullopt;
}
