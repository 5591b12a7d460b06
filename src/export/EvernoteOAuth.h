#pragma once

#include "platform/Deployment.h"

#include <QDateTime>
#include <QUrl>

/// What makes one request unique: the moment at which it is made, and a random number.
struct OAuthStamp {
    QDateTime time;
    double nonce = 0;
};

/// What the first answer grants, as it arrived (percent-encoded). The secret signs the token request.
struct TemporaryCredentials {
    QString token;
    QString secret;
};

/// The addresses of one OAuth 1.0 sign-in with PLAINTEXT signatures, and the reading of its answers. Every value
/// in them is percent-encoded; tokens and verifiers are taken in the encoded form in which they arrived.
/// The two request addresses hold the consumer secret: never show or log them.
class EvernoteOAuth {
public:
    explicit EvernoteOAuth(const Deployment &deployment);

    /// The field of exactly that name in "a=1&b=2", as it stands there; none when there is no such field.
    [[nodiscard]] static std::optional<QString> valueIn(const QString &fields, QStringView name);

    [[nodiscard]] bool isConfigured() const;
    [[nodiscard]] QUrl temporaryCredentials(const OAuthStamp &stamp) const;
    [[nodiscard]] QUrl authorisationPage(const QString &temporaryToken) const;
    [[nodiscard]] bool isCallback(const QUrl &address) const;
    [[nodiscard]] QUrl tokenCredentials(const TemporaryCredentials &temporary, const QString &verifier,
                                        const OAuthStamp &stamp) const;

private:
    [[nodiscard]] QUrl request(const QString &tokenSecret, const OAuthStamp &stamp, const QString &fields) const;

    Deployment _deployment;
    QString _origin;
};
