/*
 * Walks the user through an OAuth sign-in to Evernote, with _nMode as the state that decides which
 * reports count. Activation asks for temporary credentials; their arrival brings up the
 * authorisation page in the web view; the callback address yields a verifier, which is traded for
 * the token that is stored. The web view's reports matter only while the mode is that of the
 * authorisation page. A sign-in that works pops the screen, and one that fails stays on it in
 * MODE_ENDED.
 */
#include "views/publishing/OAuthViewEvernote.h"

#include "export/PublishEvernote.h"
#include "export/ServiceAddress.h"
#include "platform/WebRequestGuard.h"
#include "services/URLEncoding.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

constexpr auto NOT_UNDERSTOOD = "Evernote's answer was not understood"_L1;

/// Keeps what the last answer grants; gives the reason when it grants nothing.
std::optional<QString> takeTokenCredentials(const Context &context, const HttpResult &answer)
{
    if (answer.fault)
        return answer.fault;
    const QString fields = QString::fromUtf8(answer.body);
    const QString token = EvernoteOAuth::valueIn(fields, u"oauth_token").value_or(QString());
    const auto address = EvernoteOAuth::valueIn(fields, u"edam_noteStoreUrl");
    if (token.isEmpty() || !address)
        return NOT_UNDERSTOOD;
    // Both values are still percent-encoded as cut from the answer, so they are decoded before
    // they are stored.
    PublishEvernote::storeAccess(context, URLEncoding::decode(token), URLEncoding::decode(*address));
    context.mobile.bHackEvernoteAuth = true;
    return std::nullopt;
}

} // namespace

OAuthViewEvernote::OAuthViewEvernote(const ScreenSetup &setup) : Screen(setup), _oauth(context().platform.deployment) {}

void OAuthViewEvernote::authorize()
{
    if (!_oauth.isConfigured()) {
        fail(u"This copy of Solvane has no Evernote consumer key and secret"_s);
        return;
    }
    context().platform.http->send({"GET", _oauth.temporaryCredentials(stamp())}, this,
                                  [this](const HttpResult &answer) { takeTemporaryCredentials(answer); });
}

void OAuthViewEvernote::takeTemporaryCredentials(const HttpResult &answer)
{
    const QString fields = QString::fromUtf8(answer.body);
    _temporary = {EvernoteOAuth::valueIn(fields, u"oauth_token").value_or(QString()),
                  EvernoteOAuth::valueIn(fields, u"oauth_token_secret").value_or(QString())};
    // A missing confirmation counts as a refusal too, since an empty optional never equals a
    // string. The answer's own fault, if it has one, is shown in place of NOT_UNDERSTOOD.
    if (_temporary.token.isEmpty() || EvernoteOAuth::valueIn(fields, u"oauth_callback_confirmed") != u"true"_s)
        fail(answer.fault.value_or(NOT_UNDERSTOOD));
    else
        setMode(MODE_RESOURCE_OWNER_AUTHORIZATION);
}

bool OAuthViewEvernote::guard(QObject *profile)
{
    if (WebRequestGuard::install(profile, ServiceAddress::isSafeForPage))
        return true;
    fail(u"The sign-in page cannot be kept to secure addresses"_s);
    return false;
}

bool OAuthViewEvernote::locationChanging(const QUrl &address)
{
    if (_nMode != MODE_RESOURCE_OWNER_AUTHORIZATION || !isActive())
        return false;
    if (_oauth.isCallback(address)) {
        // The callback address itself is never loaded, only read. Without a verifier there is
        // nothing to trade for a token, so the sign-in ends, and no reason is set.
        const auto verifier = EvernoteOAuth::valueIn(address.query(QUrl::FullyEncoded), u"oauth_verifier");
        if (verifier && !verifier->isEmpty())
            requestToken(*verifier);
        else
            setMode(MODE_ENDED);
        return false;
    }
    if (ServiceAddress::isSafe(address))
        return true;
    fail(u"The page led to an address that is not secure"_s);
    return false;
}

void OAuthViewEvernote::pageLoaded(const QString &title)
{
    // A page without a title goes by its address, and that of the authorisation page holds "oauth" as well.
    const bool finished =
        title.contains(u"Authentication Finished") || (title.contains(u"oauth") && !title.contains(u"oauth_token="));
    if (finished && _nMode == MODE_RESOURCE_OWNER_AUTHORIZATION)
        setMode(MODE_ENDED);
}

void OAuthViewEvernote::pageFailed(const QString &errorText)
{
    if (_nMode == MODE_RESOURCE_OWNER_AUTHORIZATION)
        fail(errorText.isEmpty() ? u"The page could not be shown"_s : errorText);
}

void OAuthViewEvernote::requestToken(const QString &verifier)
{
    // Comes before the request, so that late reports from the page no longer change the outcome:
    // locationChanging, pageLoaded and pageFailed all look for the authorisation mode.
    setMode(MODE_TOKEN_CREDENTIALS);
    // What the user has granted is kept, even if the answer comes when this screen has gone.
    const auto answered = [context = context(), screen = QPointer(this)](const HttpResult &answer) {
        const auto failure = takeTokenCredentials(context, answer);
        if (screen && failure)
            screen->fail(*failure);
        else if (screen)
            screen->pop();
    };
    // The request is tied to the mobile data model and not to this screen, so the answer is still
    // handled after the screen is destroyed; the QPointer in the handler is then null.
    context().platform.http->send({"GET", _oauth.tokenCredentials(_temporary, verifier, stamp())}, &mobile(), answered);
}

OAuthStamp OAuthViewEvernote::stamp() const
{
    return {context().clock().now(), context().platform.random.generateDouble()};
}

void OAuthViewEvernote::setMode(Mode mode)
{
    _nMode = mode;
    emit modeChanged();
}

void OAuthViewEvernote::fail(const QString &reason)
{
    // Reasons come without a final stop, which is added here. The text is set before the mode
    // because modeChanged announces both.
    _message = reason + u'.';
    setMode(MODE_ENDED);
}
