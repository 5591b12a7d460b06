#include "platform/HttpExchange.h"

#include <QMetaEnum>
#include <QNetworkReply>

using namespace Qt::StringLiterals;

namespace {
constexpr int HTTP_OK = 200;
constexpr qint64 LARGEST_ANSWER = qint64(32) * 1024 * 1024;
} // namespace

HttpExchange::HttpExchange(QNetworkReply *reply, QObject *owner, const HttpRequest &request, Clock &clock,
                           QObject *context, HttpClient::Done done)
    : QObject(reply), _reply(reply), _owner(owner), _silence(clock), _deadline(clock), _context(context),
      _done(std::move(done)), _atMostOnce(request.atMostOnce)
{
    connect(reply, &QNetworkReply::uploadProgress, this, &HttpExchange::noteUpload);
    connect(reply, &QNetworkReply::downloadProgress, this, &HttpExchange::restartWatch);
    connect(reply, &QNetworkReply::readyRead, this, &HttpExchange::checkSize);
    connect(reply, &QNetworkReply::finished, this, &HttpExchange::finish, Qt::QueuedConnection);
    restartWatch();
    if (request.deadline)
        _deadline.start(*request.deadline, [this] { giveUp(u"The server did not answer in time"_s); });
}

void HttpExchange::giveUp(const QString &reason)
{
    if (_ended || _reply->isFinished())
        return;
    // Not by aborting: a failure that Qt's network thread has found but not yet delivered would then be reported
    // a second time. A reply that is deleted unfinished just stops.
    end();
    if (_context) {
        const HttpResult result{.fault = reason, .mayHaveTakenEffect = _atMostOnce && _sentWhole};
        callLater(_context, [done = _done, result] { done(result); });
    }
}

void HttpExchange::restartWatch()
{
    _silence.start(HttpClient::LONGEST_SILENCE, [this] { giveUp(u"The server did not answer in time"_s); });
}

void HttpExchange::noteUpload(qint64 sent, qint64 total)
{
    if (total > 0 && sent == total)
        _sentWhole = true;
    restartWatch();
}

void HttpExchange::checkSize()
{
    if (_reply->bytesAvailable() > LARGEST_ANSWER)
        giveUp(u"The answer is too large"_s);
}

void HttpExchange::finish()
{
    if (_ended)
        return;
    end();
    HttpResult result{.status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()};
    result.fault = faultOf(result.status);
    if (!result.fault)
        result.body = _reply->readAll();
    // Any status but 200 is the server's own word that the request failed; without a whole answer there is none.
    result.mayHaveTakenEffect =
        _atMostOnce && _sentWhole && result.fault && (result.status == 0 || result.status == HTTP_OK);
    if (_context)
        _done(result);
}

void HttpExchange::end()
{
    _ended = true;
    _silence.stop();
    _deadline.stop();
    disconnect(_reply, nullptr, this, nullptr);
    _owner->deleteLater();
}

std::optional<QString> HttpExchange::faultOf(int status) const
{
    if (status != 0 && status != HTTP_OK)
        return u"HTTP status %1"_s.arg(status);
    if (_reply->error() == QNetworkReply::NoError)
        return std::nullopt;
    // What Qt reports when it would have sent the request a second time and was not allowed to.
    if (_reply->error() == QNetworkReply::ContentReSendError)
        return u"The connection closed before the server answered"_s;
    // The reply's own error text quotes the address.
    const char *name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(_reply->error());
    return u"Network error %1 (%2)"_s.arg(_reply->error()).arg(QLatin1StringView(name));
}
