#pragma once

#include "standins/Http.h"

#include <QAbstractHttpServer>

#include <chrono>
#include <functional>

namespace standin {

/// The HTTP port on loopback: decodes each request for a handler and delivers the response that it hands back, at
/// once or later.
class Listener : public QAbstractHttpServer {
public:
    using Reply = std::function<void(const Response &)>;
    using Handler = std::function<void(const Request &, Reply)>;
    /// Runs a call after a delay on the stand-in's time, which paces an answer that trickles.
    using Pace = std::function<void(std::chrono::milliseconds, std::function<void()>)>;

    /// Throws std::runtime_error when the port cannot be had.
    Listener(quint16 port, Handler handler, Pace pace);

    [[nodiscard]] quint16 port() const;

private:
    bool handleRequest(const QHttpServerRequest &http, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &, QTcpSocket *) override {}

    Handler _handler;
    Pace _pace;
};

} // namespace standin
