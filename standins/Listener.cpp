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

void deliver(const QPointer<QTcpSocket> &client, bool head, const Response &response)
{
    // A test's hook may have run the event loop, or the answer come late, and the client may have left meanwhile.
    if (!client || client->state() != QAbstractSocket::ConnectedState)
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
    case Response::Delivery::Never:
        break;
    }
}

} // namespace

Listener::Listener(quint16 port, Handler handler) : _handler(std::move(handler))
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
    const Request request = decode(http);
    _handler(request, [client = QPointer<QTcpSocket>(socket), head = request.method == u"HEAD"](
                          const Response &response) { deliver(client, head, response); });
    return true;
}

} // namespace standin
