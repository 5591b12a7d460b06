#include "export/EvernoteOAuth.h"

#include "export/ServiceAddress.h"

#include <QLocale>

using namespace Qt::StringLiterals;

EvernoteOAuth::EvernoteOAuth(const Deployment &deployment, const QDateTime &start)
    : _deployment(deployment), _origin(ServiceAddress::originOf(deployment.EVERNOTE_HOST)),
      _timestamp(start.toMSecsSinceEpoch())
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
    return request(u"oauth_nonce=%1&oauth_callback=%2"_s.arg(
        QString::number(nonce, 'f', QLocale::FloatingPointShortest), _deployment.EVERNOTE_CALLBACK));
}

QUrl EvernoteOAuth::authorisationPage(const QString &temporaryToken) const
{
    return QUrl(_origin + u"/OAuth.action?oauth_token="_s + temporaryToken);
}

bool EvernoteOAuth::isCallback(const QUrl &address) const
{
    return address.matches(QUrl(_deployment.EVERNOTE_CALLBACK),
                           QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::StripTrailingSlash);
}

QUrl EvernoteOAuth::tokenCredentials(const QString &temporaryToken, const QString &verifier) const
{
    return request(u"oauth_token=%1&oauth_verifier=%2"_s.arg(temporaryToken, verifier));
}

QUrl EvernoteOAuth::request(const QString &fields) const
{
    return QUrl(u"%1/oauth?oauth_consumer_key=%2&oauth_signature=%3&oauth_signature_method=PLAINTEXT"
                "&oauth_timestamp=%4&%5&oauth_version=1.0"_s.arg(_origin, _deployment.EVERNOTE_CONSUMER_KEY,
                                                                 _deployment.EVERNOTE_CONSUMER_SECRET,
                                                                 QString::number(_timestamp), fields));
}
