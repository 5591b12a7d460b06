#pragma once

#include "platform/StartRequest.h"

#include <QDeadlineTimer>
#include <QObject>

#include <memory>

class QLocalServer;
class QLocalSocket;

/// Takes the requests of later starts on the data folder that this program holds, on the folder's channel.
class StartRequests : public QObject {
    Q_OBJECT

public:
    /// Listens from now on. Only the folder's holder may: what it finds at `channel` a killed holder left behind.
    explicit StartRequests(const QString &channel);
    ~StartRequests() override;
    Q_DISABLE_COPY_MOVE(StartRequests)

signals:
    void arrived(const StartRequest &request);

private:
    void read(QLocalSocket *caller);

    std::unique_ptr<QLocalServer> _server;
};

/// Hands a start's request to the program that listens on `channel`: true once that has taken it.
[[nodiscard]] bool handOver(const QString &channel, const StartRequest &request, const QDeadlineTimer &deadline);
