#pragma once

#include <QUrl>

/// Where secrets may be sent: anywhere over https, and over plain http only within this device.
namespace ServiceAddress {
/// "https://host", or "http://host" for a loopback host. The host may carry a port.
[[nodiscard]] QString originOf(const QString &host);
[[nodiscard]] bool isSafe(const QUrl &url);
/// Whether a page may make a request of the address: sockets as the pages of their scheme, and data that is already
/// on the device.
[[nodiscard]] bool isSafeForPage(const QUrl &url);
} // namespace ServiceAddress
