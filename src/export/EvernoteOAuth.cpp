#include "export/EvernoteOAuth.h"

#include "export/ServiceAddress.h"
#include "services/URLEncoding.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

/// Every character but the unreserved ones escaped, as the service reads a parameter.
QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

/// A value that came percent-encoded, encoded the way the service wants it back.
QString reencoded(const QString &received)
{
    return encoded(URLEncoding::decode(received));
}

QString nonceText(double nonce)
{
    return QString::number(nonce, 'f', QLocale::FloatingPointShortest);
}

} // namespace

EvernoteOAuth::EvernoteOAuth(const Deployment &deployment)
    : _deployment(deployment), _origin(ServiceAddress::originOf(deployment.EVERNOTE_HOST))
{
}

std::optional<QString> EvernoteOAuth::valueIn(const QString &fields, QStringView name)
{
    for (const QStringView field : QStringView(fields).trimmed().tokenize(u'&')) {
        if (field.startsWith(name) && field.sliced(name.size()).startsWith(u'='))
            return field.sliced(name.size() + 1).toString();
    }
    return std::nullopt;
}

bool EvernoteOAuth::isConfigured() const
{
    return !_deployment.EVERNOTE_CONSUMER_KEY.isEmpty() && !_deployment.EVERNOTE_CONSUMER_SECRET.isEmpty();
}

QUrl EvernoteOAuth::temporaryCredentials(const OAuthStamp &stamp) const
{
    return request({}, stamp, u"oauth_callback="_s + encoded(_deployment.EVERNOTE_CALLBACK));
}

QUrl EvernoteOAuth::authorisationPage(const QString &temporaryToken) const
{
    return QUrl(_origin + u"/OAuth.action?oauth_token="_s + reencoded(temporaryToken));
}

bool EvernoteOAuth::isCallback(const QUrl &address) const
{
    return address.matches(QUrl(_deployment.EVERNOTE_CALLBACK),
                           QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::StripTrailingSlash);
}

QUrl EvernoteOAuth::tokenCredentials(const TemporaryCredentials &temporary, const QString &verifier,
                                     const OAuthStamp &stamp) const
{
    return request(URLEncoding::decode(temporary.secret), stamp,
                   u"oauth_token=%1&oauth_verifier=%2"_s.arg(reencoded(temporary.token), reencoded(verifier)));
}

QUrl EvernoteOAuth::request(const QString &tokenSecret, const OAuthStamp &stamp, const QString &fields) const
{
    // The signature is the consumer secret and the secret of the token that the request shows (none at first),
    // each encoded and joined by "&"; as a value of the query it is encoded once more.
    const QString signature = encoded(encoded(_deployment.EVERNOTE_CONSUMER_SECRET) + u'&' + encoded(tokenSecret));
    return QUrl(u"%1/oauth?oauth_consumer_key=%2&oauth_signature=%3&oauth_signature_method=PLAINTEXT"
                "&oauth_timestamp=%4&oauth_nonce=%5&%6&oauth_version=1.0"_s.arg(
                    _origin, encoded(_deployment.EVERNOTE_CONSUMER_KEY), signature,
                    QString::number(stamp.time.toSecsSinceEpoch()), nonceText(stamp.nonce), fields));
}
