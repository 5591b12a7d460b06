#include "platform/DesktopNotifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

using namespace Qt::StringLiterals;

namespace {

constexpr auto SERVICE = "org.freedesktop.Notifications"_L1;
constexpr auto PATH = "/org/freedesktop/Notifications"_L1;
constexpr int UNTIL_DISMISSED = 0;

QDBusMessage serviceCall(const QString &method, const QVariantList &arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(SERVICE, PATH, SERVICE, method);
    call.setArguments(arguments);
    return call;
}

} // namespace

DesktopNotifications::DesktopNotifications(Clock &clock, const QString &schedulePath)
    : _schedule(clock, schedulePath, std::bind_front(&DesktopNotifications::show, this))
{
}

void DesktopNotifications::schedule(const QString &id, const DailyNotification &notification)
{
    _schedule.put(id, notification);
}

void DesktopNotifications::cancel(const QString &id)
{
    _schedule.remove(id);
    withdraw(id);
}

void DesktopNotifications::cancelAll()
{
    _schedule.clear();
    for (const QString &id : _shown.keys())
        withdraw(id);
}

void DesktopNotifications::setBadgeNumber(int number)
{
    // Docks and task bars take an application's badge from this signal.
    QDBusMessage update =
        QDBusMessage::createSignal(u"/solvane"_s, u"com.canonical.Unity.LauncherEntry"_s, u"Update"_s);
    update << u"application://solvane.desktop"_s
           << QVariantMap{{u"count"_s, qint64(number)}, {u"count-visible"_s, number > 0}};
    QDBusConnection::sessionBus().send(update);
}

void DesktopNotifications::onActionInvoked(uint serviceId)
{
    const QString id = _shown.key(serviceId);
    if (id.isEmpty())
        return;
    withdraw(id);
    emit selected(id);
}

void DesktopNotifications::show(const QString &id, const DailyNotification &notification)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!_listening)
        _listening = bus.connect({}, PATH, SERVICE, u"ActionInvoked"_s, this, SLOT(onActionInvoked(uint)));

    QVariantMap hints{{u"desktop-entry"_s, u"solvane"_s}};
    if (notification.playSound)
        hints.insert(u"sound-name"_s, u"message-new-instant"_s);
    const QDBusMessage notify = serviceCall(
        u"Notify"_s, {notification.title, _shown.value(id), u"solvane"_s, notification.title, notification.body,
                      QStringList{u"default"_s, notification.actionLabel}, hints, UNTIL_DISMISSED});

    const auto answered = [this, id](const QDBusPendingReply<uint> &reply) {
        if (reply.isError())
            emit problem(u"No reminder was shown, because no notification service took it: "_s +
                         reply.error().message());
        else
            _shown.insert(id, reply.value());
    };
    const QDBusPendingCall call = bus.asyncCall(notify);
    // Without a bus the call has failed already, and a watcher would never tell.
    if (call.isFinished()) {
        answered(call);
        return;
    }
    auto *watcher = new QDBusPendingCallWatcher(call, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, answered] {
        watcher->deleteLater();
        answered(*watcher);
    });
}

void DesktopNotifications::withdraw(const QString &id)
{
    if (_shown.contains(id))
        QDBusConnection::sessionBus().send(serviceCall(u"CloseNotification"_s, {_shown.take(id)}));
}
