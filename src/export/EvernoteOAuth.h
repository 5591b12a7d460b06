#pragma once

#include "platform/Deployment.h"

#include <QDateTime>
#include <QUrl>

/// The addresses of one OAuth 1.0 sign-in with PLAINTEXT signatures, and the reading of its answers. Every value
/// in them is percent-encoded; tokens and verifiers are taken in the encoded form in which they arrived.
/// The two request addresses hold the consumer secret: never show or log them.
class EvernoteOAuth {
public:
    EvernoteOAuth(const Deployment &deployment, const QDateTime &start);

    /// The field of exactly that name in "a=1&b=2", as it stands there; none when there is no such field.
    [[nodiscard]] static std::optional<QString> valueIn(const QString &fields, QStringView name);

    [[nodiscard]] bool isConfigured() const;
    [[nodiscard]] QUrl temporaryCredentials(double nonce) const;
    [[nodiscard]] QUrl authorisationPage(const QString &temporaryToken) const;
    [[nodiscard]] bool isCallback(const QUrl &address) const;
    [[nodiscard]] QUrl tokenCredentials(const QString &temporaryToken, const QString &verifier, double nonce) const;

private:
    [[nodiscard]] QUrl request(const QString &fields) const;

    Deployment _deployment;
    QString _origin;
    qint64 _timestamp; ///< In seconds, the same for both requests.
};
