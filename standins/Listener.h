#pragma once

#include "standins/Http.h"

#include <QAbstractHttpServer>

#include <functional>

namespace standin {

/// The HTTP port on loopback: decodes each request for a handler and delivers that handler's response.
class Listener : public QAbstractHttpServer {
public:
    using Handler = std::function<Response(const Request &)>;

    /// Throws std::runtime_error when the port cannot be had.
    Listener(quint16 port, Handler handler);

    [[nodiscard]] quint16 port() const;

private:
    bool handleRequest(const QHttpServerRequest &http, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &, QTcpSocket *) override {}

    Handler _handler;
};

} // namespace standin
