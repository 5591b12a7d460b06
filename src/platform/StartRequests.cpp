/*
 * Both ends of the channel between the holder of a data folder and a later start on it. The holder
 * accepts callers, reads one line from each, answers it and emits `arrived`. `handOver` is the
 * caller's end: it connects, writes its line and waits for the answer.
 */
#include "platform/StartRequests.h"

#include <QLocalServer>
#include <QLocalSocket>

using namespace Qt::StringLiterals;

namespace {

void drop(QLocalSocket *caller)
{
    caller->abort();
    caller->deleteLater();
}

} // namespace

StartRequests::StartRequests(const QString &channel) : _server(std::make_unique<QLocalServer>())
{
    // `listen` fails on a socket file that a killed process left, so that goes first.
    if (!channel.isEmpty())
        QLocalServer::removeServer(channel);
    _server->setSocketOptions(QLocalServer::UserAccessOption);
    if (channel.isEmpty() || !_server->listen(channel)) {
        qWarning().noquote() << u"Later starts on this data folder cannot reach the program: %1"_s.arg(
            channel.isEmpty() ? u"there is no runtime folder"_s : _server->errorString());
        return;
    }
    connect(_server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *caller = _server->nextPendingConnection()) {
            connect(caller, &QLocalSocket::readyRead, this, [this, caller] { read(caller); });
            connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
            // The line may have arrived before `readyRead` was connected, and no signal would then
            // follow for it.
            read(caller);
        }
    });
}

StartRequests::~StartRequests() = default;

void StartRequests::read(QLocalSocket *caller)
{
    // Part of a line stays buffered until more comes, unless it already exceeds the limit.
    if (!caller->canReadLine()) {
        if (caller->bytesAvailable() > StartRequest::LONGEST)
            drop(caller);
        return;
    }
    // Ends the `readyRead` connection, so that one caller yields at most one request; the
    // `deleteLater` connection has another receiver and stays.
    caller->disconnect(this);
    const auto request = StartRequest::decoded(caller->readLine(StartRequest::LONGEST));
    if (!request) {
        drop(caller);
        return;
    }
    caller->write(StartRequest::ANSWER.data(), StartRequest::ANSWER.size());
    // Closes only after the answer has been written out.
    caller->disconnectFromServer();
    emit arrived(*request);
}

bool handOver(const QString &channel, const StartRequest &request, const QDeadlineTimer &deadline)
{
    QLocalSocket socket;
    socket.connectToServer(channel);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;
    socket.write(request.encoded());
    QByteArray answer;
    // The answer may come in pieces; connecting and all reads share the one deadline.
    while (!answer.contains('\n') && socket.waitForReadyRead(int(deadline.remainingTime())))
        answer += socket.readAll();
    return answer == StartRequest::ANSWER;
}
