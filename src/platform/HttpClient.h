#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

class QObject;

struct HttpRequest {
    QByteArray method;
    QUrl url;
    QByteArray contentType;
    QByteArray body;
    /// For a request whose effect must not happen twice. It goes out on a connection of its own, which no earlier
    /// request can have left to close under it, and never again by itself, even when that connection closes before
    /// the answer.
    bool atMostOnce = false;
    /// How long the whole exchange may take, however slowly the answer keeps coming; without it only silence ends it.
    std::optional<std::chrono::milliseconds> deadline = std::nullopt;
};

struct HttpResult {
    int status = 0; ///< 0 when no answer came at all.
    QByteArray body;
    /// Why the request failed. It never holds the address, which may carry a secret.
    std::optional<QString> fault;
    /// A failed request sent at most once reached the server whole, which may have acted on it.
    bool mayHaveTakenEffect = false;
};

/// Sends HTTP requests without blocking. Anything but a whole answer with status 200 is a fault.
class HttpClient {
public:
    using Done = std::function<void(const HttpResult &)>;

    /// A request that has heard nothing from the server for this long has failed.
    static constexpr std::chrono::seconds LONGEST_SILENCE{30};

    virtual ~HttpClient() = default;

    /// `done` runs once, on a later turn of the event loop, unless `context` is gone by then.
    virtual void send(const HttpRequest &request, QObject *context, Done done) = 0;
    /// While disabled nothing leaves the device: every request, also one under way, ends as a fault.
    virtual void setEnabled(bool enabled) = 0;
};
