#pragma once

#include <QDBusMessage>

/// The user's service manager, as the session bus reaches it.
namespace ServiceManagerBus {

inline constexpr auto SERVICE = QLatin1StringView("org.freedesktop.systemd1");
inline constexpr auto PATH = QLatin1StringView("/org/freedesktop/systemd1");
inline constexpr auto INTERFACE = QLatin1StringView("org.freedesktop.systemd1.Manager");

/// A call of a method of the manager.
[[nodiscard]] inline QDBusMessage call(const QString &method, const QVariantList &arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(SERVICE, PATH, INTERFACE, method);
    message.setArguments(arguments);
    return message;
}

} // namespace ServiceManagerBus
