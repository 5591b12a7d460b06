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

EvernoteOAuth::EvernoteOAuth(const Deployment &deployment, const QDateTime &start)
    : _deployment(deployment), _origin(ServiceAddress::originOf(deployment.EVERNOTE_HOST)),
      _timestamp(start.toSecsSinceEpoch())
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

QUrl EvernoteOAuth::temporaryCredentials(double nonce) const
{
    return request(u"oauth_nonce=%1&oauth_callback=%2"_s.arg(nonceText(nonce), encoded(_deployment.EVERNOTE_CALLBACK)));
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

QUrl EvernoteOAuth::tokenCredentials(const QString &temporaryToken, const QString &verifier, double nonce) const
{
    return request(u"oauth_nonce=%1&oauth_token=%2&oauth_verifier=%3"_s.arg(nonceText(nonce), reencoded(temporaryToken),
                                                                            reencoded(verifier)));
}

QUrl EvernoteOAuth::request(const QString &fields) const
{
    // The signature is the consumer secret and the token secret, which the service leaves empty, joined by "&".
    const QString signature = encoded(encoded(_deployment.EVERNOTE_CONSUMER_SECRET) + u'&');
    return QUrl(u"%1/oauth?oauth_consumer_key=%2&oauth_signature=%3&oauth_signature_method=PLAINTEXT"
                "&oauth_timestamp=%4&%5&oauth_version=1.0"_s.arg(_origin, encoded(_deployment.EVERNOTE_CONSUMER_KEY),
                                                                 signature, QString::number(_timestamp), fields));
}
