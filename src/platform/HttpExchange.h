#pragma once

#include "platform/HttpClient.h"
#include "platform/Timer.h"

#include <QObject>
#include <QPointer>

class QNetworkReply;

/// Watches one reply until it has ended, and tells how it went. Silence ends it, and so does its deadline.
class HttpExchange final : public QObject {
public:
    /// Everything of the exchange goes with `owner` when it ends: the reply, or what the reply belongs to.
    HttpExchange(QNetworkReply *reply, QObject *owner, const HttpRequest &request, Clock &clock, QObject *context,
                 HttpClient::Done done);

    void giveUp(const QString &reason);

private:
    void restartWatch();
    void noteUpload(qint64 sent, qint64 total);
    void checkSize();
    void finish();
    /// Hears nothing more of the reply, which goes with its owner.
    void end();
    [[nodiscard]] std::optional<QString> faultOf(int status) const;

    QNetworkReply *_reply;
    QObject *_owner;
    Timer _silence;
    Timer _deadline;
    QPointer<QObject> _context;
    HttpClient::Done _done;
    bool _atMostOnce;
    bool _sentWhole = false;
    bool _ended = false;
};
