#pragma once

#include "standins/Http.h"

#include <QAbstractHttpServer>

#include <functional>

namespace standin {

/// The HTTP port on loopback: decodes each request for a handler and delivers the response that it hands back, at
/// once or later.
class Listener : public QAbstractHttpServer {
public:
    using Reply = std::function<void(const Response &)>;
    using Handler = std::function<void(const Request &, Reply)>;

    /// Throws std::runtime_error when the port cannot be had.
    Listener(quint16 port, Handler handler);

    [[nodiscard]] quint16 port() const;

private:
    bool handleRequest(const QHttpServerRequest &http, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &, QTcpSocket *) override {}

    Handler _handler;
};

} // namespace standin
