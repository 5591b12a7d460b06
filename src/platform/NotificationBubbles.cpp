/*
 * Sends notifications to the desktop's service over D-Bus and remembers the number that the
 * service gave each one. Replacing, withdrawing and hearing back all depend on that number, which
 * comes only with the answer to the call. Signals from the service carry it too, and are turned
 * back into the identifier.
 */
#include "platform/NotificationBubbles.h"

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

void NotificationBubbles::show(const QString &id, const DailyNotification &notification)
{
    listen();
    QVariantMap hints{{u"desktop-entry"_s, u"solvane"_s}};
    if (notification.playSound)
        hints.insert(u"sound-name"_s, u"message-new-instant"_s);
    // An identifier without a number sends 0, which the service takes as a new notification. One
    // that was given 7 sends 7, and the bubble on display is replaced.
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
    const QDBusPendingCall call = QDBusConnection::sessionBus().asyncCall(notify);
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

// Takes the number out before the service closes the bubble. The closing signal that follows then
// finds no identifier, so a withdrawal does not emit closed by itself.
void NotificationBubbles::withdraw(const QString &id)
{
    if (_shown.contains(id))
        QDBusConnection::sessionBus().send(serviceCall(u"CloseNotification"_s, {_shown.take(id)}));
}

void NotificationBubbles::onActionInvoked(uint serviceId)
{
    // A number that was not given here has no identifier, and is ignored.
    const QString id = _shown.key(serviceId);
    if (id.isEmpty())
        return;
    // Forgotten first, so that closed is emitted once, below, and not again when the service
    // reports the closing.
    withdraw(id);
    emit selected(id);
    emit closed(id);
}

void NotificationBubbles::onClosed(uint serviceId)
{
    const QString id = _shown.key(serviceId);
    if (id.isEmpty())
        return;
    _shown.remove(id);
    emit closed(id);
}

void NotificationBubbles::listen()
{
    if (_listening)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // When either connection fails this stays false, and the next show tries again.
    _listening = bus.connect({}, PATH, SERVICE, u"ActionInvoked"_s, this, SLOT(onActionInvoked(uint))) &&
                 bus.connect({}, PATH, SERVICE, u"NotificationClosed"_s, this, SLOT(onClosed(uint)));
}
