#include "standins/Listener.h"

#include <QHttpServerRequest>
#include <QMetaEnum>
#include <QNetworkProxy>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtEndian>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace standin {
namespace {

/// Well within a client's patience with silence: only a limit on the whole answer ends one that trickles.
constexpr std::chrono::seconds TrickleInterval{5};
constexpr char ServedProperty[] = "standinServed";

// By hand, because QUrlQuery keeps "+" and does not undo every escape.
Fields decodeForm(QByteArray form)
{
    Fields fields;
    for (const QByteArray &pair : form.replace('+', ' ').split('&')) {
        if (const qsizetype equals = pair.indexOf('='); equals > 0)
            fields[QUrl::fromPercentEncoding(pair.left(equals))] = QUrl::fromPercentEncoding(pair.mid(equals + 1));
    }
    return fields;
}

QString sessionOf(const QByteArray &cookies)
{
    return decodeForm(QByteArray(cookies).replace("; ", "&")).value(QLatin1StringView(SessionCookie));
}

// A strict binary message begins with its version, the length of the call's name, and that name.
QString callOf(const QByteArray &message)
{
    constexpr qsizetype LengthOffset = 4;
    constexpr qsizetype NameOffset = 8;
    if (message.size() < NameOffset)
        return {};
    return QString::fromUtf8(message.mid(NameOffset, qFromBigEndian<quint32>(message.constData() + LengthOffset)));
}

Request decode(const QHttpServerRequest &http)
{
    Request request;
    const auto methods = QMetaEnum::fromType<QHttpServerRequest::Method>();
    request.method = QString::fromLatin1(methods.valueToKey(static_cast<int>(http.method()))).toUpper();
    for (const QByteArray &segment : http.url().path(QUrl::FullyEncoded).toLatin1().mid(1).split('/'))
        request.segments.append(QUrl::fromPercentEncoding(segment));
    request.path = request.segments.join(u'/');
    request.query = http.url().query(QUrl::FullyEncoded).toLatin1();
    request.contentType = http.value("Content-Type");
    request.body = http.body();
    request.session = sessionOf(http.value("Cookie"));
    if (request.method == u"GET")
        request.fields = decodeForm(request.query);
    else if (request.contentType.startsWith("application/x-www-form-urlencoded"))
        request.fields = decodeForm(request.body);
    else if (request.contentType == ThriftContentType)
        request.call = callOf(request.body);
    return request;
}

// Not through QHttpServerResponder, which can only name the status codes that it knows.
QByteArray headOf(const Response &response)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " \r\nContent-Type: " + response.contentType +
                      "\r\nCache-Control: no-store\r\nContent-Length: " + QByteArray::number(response.body.size());
    for (auto header = response.headers.begin(); header != response.headers.end(); ++header)
        head += "\r\n" + header.key() + ": " + header.value();
    return head + "\r\n\r\n";
}

bool isThere(const QPointer<QTcpSocket> &client)
{
    return client && client->state() == QAbstractSocket::ConnectedState;
}

void trickle(const QPointer<QTcpSocket> &client, const QByteArray &rest, const Listener::Pace &pace)
{
    if (rest.isEmpty())
        return;
    pace(TrickleInterval, [client, rest, pace] {
        if (!isThere(client))
            return;
        client->write(rest.left(1));
        trickle(client, rest.mid(1), pace);
    });
}

void deliver(const QPointer<QTcpSocket> &client, bool head, const Response &response, const Listener::Pace &pace)
{
    // A test's hook may have run the event loop, or the answer come late, and the client may have left meanwhile.
    if (!isThere(client))
        return;

    client->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    switch (response.delivery) {
    case Response::Delivery::Whole:
        client->write(head ? headOf(response) : headOf(response) + response.body);
        break;
    case Response::Delivery::CutOff:
        // On a connection that closes before the first byte, Qt Network would silently send the request again.
        client->write(headOf(response) + response.body.left(response.body.size() / 2));
        client->disconnectFromHost();
        break;
    case Response::Delivery::Dropped:
        client->disconnectFromHost();
        break;
    case Response::Delivery::Trickled:
        client->write(headOf(response));
        trickle(client, response.body, pace);
        break;
    case Response::Delivery::Never:
        break;
    }
}

} // namespace

Listener::Listener(quint16 port, Handler handler, Pace pace) : _handler(std::move(handler)), _pace(std::move(pace))
{
    auto *server = new QTcpServer(this);
    server->setProxy(QNetworkProxy::NoProxy);
    if (!server->listen(QHostAddress::LocalHost, port))
        throw std::runtime_error(u"cannot listen on port %1: %2"_s.arg(port).arg(server->errorString()).toStdString());
    bind(server);
}

quint16 Listener::port() const
{
    return servers().constFirst()->serverPort();
}

bool Listener::handleRequest(const QHttpServerRequest &http, QTcpSocket *socket)
{
    Request request = decode(http);
    const int served = socket->property(ServedProperty).toInt();
    socket->setProperty(ServedProperty, served + 1);
    request.reused = served > 0;
    _handler(request, [client = QPointer<QTcpSocket>(socket), head = request.method == u"HEAD",
                       pace = _pace](const Response &response) { deliver(client, head, response, pace); });
    return true;
}

} // namespace standin
