#include "platform/NetworkHttpClient.h"

#include "platform/HttpExchange.h"
#include "platform/UnrepeatableBody.h"

#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>

using namespace Qt::StringLiterals;

namespace {
constexpr auto DISABLED = "Network access is disabled"_L1;
}

NetworkHttpClient::NetworkHttpClient(Clock &clock) : _clock(clock) {}

NetworkHttpClient::~NetworkHttpClient()
{
    // The managers of single requests go first, while the cookie jar that they borrow is still there.
    qDeleteAll(findChildren<QNetworkAccessManager *>(Qt::FindDirectChildrenOnly));
}

void NetworkHttpClient::send(const HttpRequest &request, QObject *context, Done done)
{
    const QString scheme = request.url.scheme();
    if (!_enabled || (scheme != u"http" && scheme != u"https")) {
        const HttpResult refusal{.fault = _enabled ? u"The address is not a web address"_s : DISABLED};
        callLater(context, [done = std::move(done), refusal] { done(refusal); });
        return;
    }

    QNetworkRequest outgoing(request.url);
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!request.contentType.isEmpty())
        outgoing.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);

    QNetworkReply *reply = nullptr;
    QObject *owner = nullptr;
    if (request.atMostOnce) {
        QNetworkAccessManager *own = managerOfItsOwn();
        // Told the length, Qt streams the body as it is instead of keeping a copy that it could send again.
        outgoing.setHeader(QNetworkRequest::ContentLengthHeader, request.body.size());
        outgoing.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        reply = own->sendCustomRequest(outgoing, request.method, new UnrepeatableBody(request.body, own));
        owner = own;
    } else {
        // Only head() tells Qt not to wait for the body that the answer announces.
        reply = request.method == "HEAD" ? shared().head(outgoing)
                                         : shared().sendCustomRequest(outgoing, request.method, request.body);
        owner = reply;
    }
    auto *exchange = new HttpExchange(reply, owner, request, _clock, context, std::move(done));
    connect(this, &NetworkHttpClient::disabled, exchange, [exchange] { exchange->giveUp(DISABLED); });
}

void NetworkHttpClient::setEnabled(bool enabled)
{
    _enabled = enabled;
    if (!enabled)
        emit disabled();
}

QNetworkAccessManager &NetworkHttpClient::shared()
{
    if (!_network)
        _network = std::make_unique<QNetworkAccessManager>();
    return *_network;
}

QNetworkAccessManager *NetworkHttpClient::managerOfItsOwn()
{
    // A manager of its own opens a connection of its own. Its cookies are still the client's.
    auto *manager = new QNetworkAccessManager(this);
    QNetworkCookieJar *cookies = shared().cookieJar();
    manager->setCookieJar(cookies);
    cookies->setParent(_network.get());
    return manager;
}
