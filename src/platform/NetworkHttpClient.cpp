#include "platform/NetworkHttpClient.h"

#include "platform/Timer.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

constexpr int HTTP_OK = 200;
constexpr qint64 LARGEST_ANSWER = qint64(32) * 1024 * 1024;
constexpr auto DISABLED = "Network access is disabled"_L1;

/// Watches one reply, which owns it, until it has ended.
class Exchange final : public QObject {
public:
    Exchange(QNetworkReply *reply, Clock &clock, QObject *context, HttpClient::Done done)
        : QObject(reply), _reply(reply), _silence(clock), _context(context), _done(std::move(done))
    {
        connect(reply, &QNetworkReply::uploadProgress, this, &Exchange::restartWatch);
        connect(reply, &QNetworkReply::downloadProgress, this, &Exchange::restartWatch);
        connect(reply, &QNetworkReply::readyRead, this, &Exchange::checkSize);
        connect(reply, &QNetworkReply::finished, this, &Exchange::finish, Qt::QueuedConnection);
        restartWatch();
    }

    void giveUp(const QString &reason)
    {
        if (_ended || _reply->isFinished())
            return;
        // Not by aborting: a failure that Qt's network thread has found but not yet delivered would then be reported
        // a second time. A reply that is deleted unfinished just stops.
        end();
        if (_context)
            callLater(_context, [done = _done, reason] { done({.fault = reason}); });
    }

private:
    void restartWatch()
    {
        _silence.start(HttpClient::LONGEST_SILENCE, [this] { giveUp(u"The server did not answer in time"_s); });
    }

    void checkSize()
    {
        if (_reply->bytesAvailable() > LARGEST_ANSWER)
            giveUp(u"The answer is too large"_s);
    }

    void finish()
    {
        if (_ended)
            return;
        end();
        HttpResult result{.status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()};
        result.fault = faultOf(result.status);
        if (!result.fault)
            result.body = _reply->readAll();
        if (_context)
            _done(result);
    }

    /// Hears nothing more of the reply, which goes with this.
    void end()
    {
        _ended = true;
        _silence.stop();
        disconnect(_reply, nullptr, this, nullptr);
        _reply->deleteLater();
    }

    [[nodiscard]] std::optional<QString> faultOf(int status) const
    {
        if (status != 0 && status != HTTP_OK)
            return u"HTTP status %1"_s.arg(status);
        if (_reply->error() == QNetworkReply::NoError)
            return std::nullopt;
        // The reply's own error text quotes the address.
        const char *name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(_reply->error());
        return u"Network error %1 (%2)"_s.arg(_reply->error()).arg(QLatin1StringView(name));
    }

    QNetworkReply *_reply;
    Timer _silence;
    QPointer<QObject> _context;
    HttpClient::Done _done;
    bool _ended = false;
};

} // namespace

NetworkHttpClient::NetworkHttpClient(Clock &clock) : _clock(clock) {}

NetworkHttpClient::~NetworkHttpClient() = default;

void NetworkHttpClient::send(const HttpRequest &request, QObject *context, Done done)
{
    const QString scheme = request.url.scheme();
    if (!_enabled || (scheme != u"http" && scheme != u"https")) {
        const HttpResult refusal{.fault = _enabled ? u"The address is not a web address"_s : DISABLED};
        callLater(context, [done = std::move(done), refusal] { done(refusal); });
        return;
    }
    if (!_network)
        _network = std::make_unique<QNetworkAccessManager>();

    QNetworkRequest outgoing(request.url);
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!request.contentType.isEmpty())
        outgoing.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);
    // Only head() tells Qt not to wait for the body that the answer announces.
    QNetworkReply *reply = request.method == "HEAD"
                               ? _network->head(outgoing)
                               : _network->sendCustomRequest(outgoing, request.method, request.body);

    auto *exchange = new Exchange(reply, _clock, context, std::move(done));
    connect(this, &NetworkHttpClient::disabled, exchange, [exchange] { exchange->giveUp(DISABLED); });
}

void NetworkHttpClient::setEnabled(bool enabled)
{
    _enabled = enabled;
    if (!enabled)
        emit disabled();
}
