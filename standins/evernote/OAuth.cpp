/*
 * Takes an app through OAuth 1.0 in three requests that share the grants kept in memory. The first
 * stores a grant without a verifier under a temporary token, the authorisation page gives it a
 * verifier or erases it, and the last exchanges a grant with a verifier for an access token. Every
 * signed request passes the common checks in handle first, then those of its own step. Its nonce
 * is recorded only when all of them have passed, so a refused request can be repeated with the
 * same one.
 */
#include "standins/evernote/OAuth.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace standin {
namespace {

// Yields the form that wronglyEncoded accepts: "S+/" becomes "S%2B%2F".
QString encoded(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

/// Seconds since 1970 have ten digits until the year 2286; milliseconds have thirteen.
constexpr qint64 LatestTimestamp = 9'999'999'999;
// The LL is needed: the product is 31,536,000,000, too large for a 32-bit int.
constexpr qint64 AccessLifetimeMs = 365LL * 24 * 60 * 60 * 1000;
constexpr qsizetype SecretLength = 16;

/// The name of the first parameter whose value is not percent-encoded as the service reads it: unreserved
/// characters as they are, and every other byte as "%" with two upper-case hexadecimal digits.
std::optional<QString> wronglyEncoded(const QByteArray &query)
{
    // "%2F" passes, while "%2f" and a "+" for a space do not. An empty value passes too.
    static const QRegularExpression encodedValue(u"^([A-Za-z0-9._~-]|%[0-9A-F]{2})*$"_s);
    for (const QByteArray &pair : query.split('&')) {
        // Without "=" the index is -1, so the whole pair is tested as a value.
        const qsizetype equals = pair.indexOf('=');
        if (!encodedValue.match(QString::fromLatin1(pair.mid(equals + 1))).hasMatch())
            return QString::fromLatin1(pair.left(equals));
    }
    return std::nullopt;
}

Response refusal(const QString &field)
{
    return plainText(Status::Unauthorized, u"Missing or wrong: "_s + field);
}

QString button(const QString &label, const QRect &place, const QString &token)
{
    const QString style =
        u"position:absolute; left:%1px; top:%2px; width:%3px; height:%4px; line-height:%4px; "
        "text-align:center; text-decoration:none; color:white; background:#365; border-radius:8px"_s.arg(place.x())
            .arg(place.y())
            .arg(place.width())
            .arg(place.height());
    // The lower-case label is also the decision that authorise compares, so "Authorize" must stay
    // spelled that way. All four values go in with one call, because the encoded token contains
    // "%3D", whose start a chained arg would take for the place of the style.
    return uR"(<a id="%1" href="/OAuth.action?oauth_token=%2&amp;decision=%1" style="%3">%4</a>)"_s.arg(
        label.toLower(), encoded(token), style, label);
}

} // namespace

OAuth::OAuth(QString noteStoreUrl, std::function<QString()> issueToken)
    : _noteStoreUrl(std::move(noteStoreUrl)), _issueToken(std::move(issueToken))
{
}

void OAuth::setConsumer(const QString &key, const QString &secret)
{
    // Read anew at every request, so a change also applies to authorisations already under way.
    _consumerKey = key;
    _consumerSecret = secret;
}

std::optional<Response> OAuth::handle(const Request &request)
{
    const Fields &fields = request.fields;
    // This request comes from the browser, which signs nothing, so it skips the checks below.
    if (request.is(u"GET", u"OAuth.action"))
        return authorise(fields);
    if (!request.is(u"GET", u"oauth"))
        return std::nullopt;
    // Without a consumer key this is the browser arriving at the callback, not the app asking for
    // credentials.
    if (!fields.contains(u"oauth_consumer_key"_s))
        return htmlPage(u"Authentication Finished"_s, u"<p>You can return to the app.</p>"_s);
    // Needs the raw query, since the fields have already been decoded.
    const std::optional<QString> unencoded = wronglyEncoded(request.query);
    if (const auto field = unencoded ? unencoded : wrongField(fields))
        return refusal(*field);
    return fields.contains(u"oauth_token"_s) ? tokenCredentials(fields) : temporaryCredentials(fields);
}

std::optional<QString> OAuth::wrongField(const Fields &fields) const
{
    // A missing field reads as empty and so fails the comparison like a wrong one.
    const Fields expected{{u"oauth_consumer_key"_s, _consumerKey},
                          {u"oauth_signature_method"_s, u"PLAINTEXT"_s},
                          {u"oauth_version"_s, u"1.0"_s}};
    for (auto field = expected.begin(); field != expected.end(); ++field) {
        if (fields[field.key()] != field.value())
            return field.key();
    }
    // Its age is not checked, because tests give the app a clock of their own; but it must count seconds.
    static const QRegularExpression digits(u"^[0-9]+$"_s);
    const QString timestamp = fields[u"oauth_timestamp"_s];
    // The digits are tested first because the conversion would also take a sign. A number too long
    // for 64 bits converts to 0 and is refused. 1700000000 passes; 1700000000000, the same moment
    // in milliseconds, does not.
    if (!digits.match(timestamp).hasMatch() || timestamp.toLongLong() <= 0 || timestamp.toLongLong() > LatestTimestamp)
        return u"oauth_timestamp"_s;
    // Only looked up here. The same nonce with another timestamp counts as fresh.
    const std::pair nonce{fields[u"oauth_nonce"_s], timestamp};
    if (nonce.first.isEmpty() || _usedNonces.contains(nonce))
        return u"oauth_nonce"_s;
    return std::nullopt;
}

// With the consumer secret "abc" and the token secret "S+/x=&", the signature must read
// "abc&S%2B%2Fx%3D%26"; with no token it is "abc&".
bool OAuth::isSigned(const Fields &fields, const QString &tokenSecret) const
{
    // PLAINTEXT: the consumer secret and the token secret, each percent-encoded, joined by "&" even when there is
    // no token. What arrived has already lost the encoding that it had as a value of the query.
    return fields[u"oauth_signature"_s] == encoded(_consumerSecret) + u'&' + encoded(tokenSecret);
}

Response OAuth::temporaryCredentials(const Fields &fields)
{
    if (!isSigned(fields, {}))
        return refusal(u"oauth_signature"_s);
    // A callback without a host, such as "oob", is refused because the browser is to be sent
    // there.
    const QUrl callback(fields[u"oauth_callback"_s], QUrl::StrictMode);
    if (!callback.isValid() || callback.host().isEmpty())
        return refusal(u"oauth_callback"_s);

    useNonce(fields);
    const QString token = u"K=temporary:H="_s + randomCode();
    // Characters that must be encoded twice in the signature: once in it, and once more in the query.
    const QString secret = u"S+/"_s + randomCode().left(SecretLength) + u"=&"_s;
    // The verifier stays empty, which marks the grant as undecided. The callback is stored fully
    // encoded so that it later fits into a Latin-1 header.
    _grants.insert(token, {callback.toString(QUrl::FullyEncoded), secret});
    return plainText(Status::Ok, u"oauth_token=%1&oauth_token_secret=%2&oauth_callback_confirmed=true"_s.arg(
                                     encoded(token), encoded(secret)));
}

Response OAuth::authorise(const Fields &fields)
{
    const QString token = fields[u"oauth_token"_s];
    const auto grant = _grants.find(token);
    // A verifier means that the user has already agreed, so the page cannot decide the same token
    // again.
    if (grant == _grants.end() || !grant->verifier.isEmpty())
        return htmlPage(u"Unknown Request"_s, u"<p>Start again from the app.</p>"_s, Status::Unauthorized);

    // Built before the decision, because declining erases the grant that holds the callback. A
    // callback that already has a query, as in "cb?x=1", continues with "&".
    QString target =
        grant->callback + (grant->callback.contains(u'?') ? u'&' : u'?') + u"oauth_token="_s + encoded(token);
    if (fields[u"decision"_s] == u"authorize") {
        grant->verifier = randomCode();
        target += u"&oauth_verifier="_s + grant->verifier;
    } else if (fields[u"decision"_s] == u"decline") {
        // The app learns of the refusal from the absence of a verifier, and the token is worthless
        // from here on.
        _grants.erase(grant);
    } else {
        // Without a known decision the grant stays as it is, so the page can be loaded again.
        return htmlPage(u"Evernote Stand-in"_s, u"<p>May Solvane create notes?</p>"_s +
                                                    button(u"Authorize"_s, AuthorizeButton, token) +
                                                    button(u"Decline"_s, DeclineButton, token));
    }
    Response redirect = plainText(Status::Found, u"Back to the app."_s);
    redirect.headers["Location"] = target.toLatin1();
    return redirect;
}

Response OAuth::tokenCredentials(const Fields &fields)
{
    const auto grant = _grants.find(fields[u"oauth_token"_s]);
    if (grant == _grants.end())
        return refusal(u"oauth_token"_s);
    // The grant must be found first, since its secret is part of the signature.
    if (!isSigned(fields, grant->secret))
        return refusal(u"oauth_signature"_s);
    // The test for an empty verifier matters: without it, a request that lacks the field would
    // match a grant that nobody has authorised.
    if (grant->verifier.isEmpty() || grant->verifier != fields[u"oauth_verifier"_s])
        return refusal(u"oauth_verifier"_s);
    useNonce(fields);
    // A temporary token can be exchanged once. The refusals above leave the grant in place, so the
    // app may try again.
    _grants.erase(grant);
    const QString expires = QString::number(QDateTime::currentMSecsSinceEpoch() + AccessLifetimeMs);
    // Keeps everything up to the last slash: "a/b/notestore" gives "a/b/".
    const QString webApi = _noteStoreUrl.left(_noteStoreUrl.lastIndexOf(u'/') + 1);
    return plainText(Status::Ok, u"oauth_token=%1&oauth_token_secret=&edam_shard=s1&edam_userId=1&edam_expires=%2"
                                 "&edam_noteStoreUrl=%3&edam_webApiUrlPrefix=%4"_s.arg(
                                     encoded(_issueToken()), expires, encoded(_noteStoreUrl), encoded(webApi)));
}

void OAuth::useNonce(const Fields &fields)
{
    _usedNonces.insert({fields[u"oauth_nonce"_s], fields[u"oauth_timestamp"_s]});
}

} // namespace standin
