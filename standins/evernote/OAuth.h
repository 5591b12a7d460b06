#pragma once

#include "standins/Http.h"

#include <QRect>
#include <QSet>

#include <functional>
#include <optional>

namespace standin {

inline constexpr char16_t DefaultConsumerKey[] = u"standn-0000";
inline constexpr char16_t DefaultConsumerSecret[] = u"0123456789abcdef";

/// Where the authorisation page puts its two buttons, in CSS pixels from its top left corner.
inline constexpr QRect AuthorizeButton(20, 110, 280, 60);
inline constexpr QRect DeclineButton(20, 190, 280, 60);

/// OAuth 1.0 with PLAINTEXT signatures as the service reads it: both steps, the authorisation page between them, and
/// the callback page. A request whose values are not percent-encoded, whose signature is not made of the consumer
/// secret and the secret of its token, whose timestamp is not in seconds or that lacks a fresh nonce is refused with
/// status 401. Temporary credentials come with a secret; the access token has none.
class OAuth {
public:
    OAuth(QString noteStoreUrl, std::function<QString()> issueToken);

    std::optional<Response> handle(const Request &request);
    void setConsumer(const QString &key, const QString &secret);

private:
    /// An authorisation under way; it has a verifier once the user has agreed.
    struct Grant {
        QString callback;
        QString secret;
        QString verifier = {};
    };

    /// The name of the first field that both steps need and that is wrong.
    [[nodiscard]] std::optional<QString> wrongField(const Fields &fields) const;
    /// Whether the request is signed with the consumer secret and `tokenSecret`.
    [[nodiscard]] bool isSigned(const Fields &fields, const QString &tokenSecret) const;
    Response temporaryCredentials(const Fields &fields);
    Response authorise(const Fields &fields);
    Response tokenCredentials(const Fields &fields);
    /// A nonce serves once with its timestamp.
    void useNonce(const Fields &fields);

    QString _noteStoreUrl;
    std::function<QString()> _issueToken;
    QString _consumerKey = QString::fromUtf16(DefaultConsumerKey);
    QString _consumerSecret = QString::fromUtf16(DefaultConsumerSecret);
    QSet<std::pair<QString, QString>> _usedNonces; ///< Each with its timestamp.
    QMap<QString, Grant> _grants;                  ///< By temporary token.
};

} // namespace standin
