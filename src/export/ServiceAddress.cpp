/*
 * Judges by scheme and host whether an address may receive secrets; the other functions bring
 * their question down to isSafe().
 */
#include "export/ServiceAddress.h"

#include <QHostAddress>

using namespace Qt::StringLiterals;

QString ServiceAddress::originOf(const QString &host)
{
    const QString plain = u"http://"_s + host;
    return isSafe(QUrl(plain)) ? plain : u"https://"_s + host;
}

bool ServiceAddress::isSafe(const QUrl &url)
{
    const bool loopback = url.host() == u"localhost" || QHostAddress(url.host()).isLoopback();
    return !url.host().isEmpty() && (url.scheme() == u"https" || (url.scheme() == u"http" && loopback));
}

bool ServiceAddress::isSafeForPage(const QUrl &url)
{
    const QString scheme = url.scheme();
    if (scheme == u"data" || scheme == u"blob" || url.matches(QUrl(u"about:blank"_s), QUrl::None))
        return true;
    // Judged as https or http, so "ws" passes for a loopback host only.
    QUrl page = url;
    if (scheme == u"wss" || scheme == u"ws")
        page.setScheme(scheme == u"wss" ? u"https"_s : u"http"_s);
    return isSafe(page);
}
