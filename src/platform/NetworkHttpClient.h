#pragma once

#include "platform/HttpClient.h"

#include <QObject>

#include <memory>

class Clock;
class QNetworkAccessManager;

/// HTTP through Qt Network. Certificates are verified, redirects are not followed, cookies stay in memory. A request
/// sent at most once has a manager, and so a connection, of its own.
class NetworkHttpClient final : public QObject, public HttpClient {
    Q_OBJECT

public:
    explicit NetworkHttpClient(Clock &clock);
    ~NetworkHttpClient() override;

    void send(const HttpRequest &request, QObject *context, Done done) override;
    void setEnabled(bool enabled) override;

signals:
    void disabled();

private:
    QNetworkAccessManager &shared();
    [[nodiscard]] QNetworkAccessManager *managerOfItsOwn();

    Clock &_clock;
    bool _enabled = true;
    std::unique_ptr<QNetworkAccessManager> _network;
};
