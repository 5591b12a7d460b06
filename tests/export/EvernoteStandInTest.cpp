#include "export/NoteStoreClient.h"
#include "support/EvernoteService.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>

using testing::HasSubstr;

// The stand-in is held to what the live service refuses; otherwise the tests of publishing prove nothing.
namespace {

struct Answer {
    int status = 0;
    QByteArray body;
    QByteArray location;
};

class EvernoteStandIn : public testing::Test {
protected:
    EvernoteStandIn() { _network.setProxy(QNetworkProxy::NoProxy); }

    Answer get(const QString &pathAndQuery)
    {
        QNetworkRequest request(QUrl(service.server.baseUrl() + pathAndQuery));
        // The verifier is in the Location header of the authorization's answer, which would be
        // lost if the redirect were followed.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply *reply = _network.get(request);
        EXPECT_TRUE(waitUntil([reply] { return reply->isFinished(); }));
        reply->deleteLater();
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
                reply->rawHeader("Location")};
    }

    /// The text of the note store's refusal, or "accepted".
    std::string call(const std::function<void(NoteStoreClient &, const std::function<void()> &)> &use,
                     const QString &token)
    {
        // Stays empty until the error handler or `done` has run, so a wait that runs out gives "no
        // answer" and cannot pass for a success.
        std::optional<std::string> outcome;
        NoteStoreClient client(*device->platform.http, QUrl(service.account().noteStoreUrl()), token,
                               [&](const NoteStoreError &error) { outcome = error.text.toStdString(); });
        use(client, [&] { outcome = "accepted"; });
        EXPECT_TRUE(waitUntil([&] { return outcome.has_value(); }));
        return outcome.value_or("no answer");
    }

    // Puts a notebook and a fresh token in place for each call, so that only the body and the
    // picture decide the outcome.
    std::string createNote(const QString &body, const std::optional<NotePicture> &picture)
    {
        const NoteContent note{u"A title"_s, {u"A tag"_s}, body, picture};
        const QString notebook = service.account().addNotebook(u"Notes"_s).guid;
        return call([&](NoteStoreClient &client, const auto &done) { client.createNote(note, notebook, done); },
                    service.account().issueToken());
    }

    EvernoteService service;
    Device device;

private:
    QNetworkAccessManager _network;
};

const QString OPENING = u"oauth?oauth_consumer_key=standn-0000&oauth_signature_method=PLAINTEXT"_s;
// PLAINTEXT signing joins the consumer's secret and the token's with an ampersand. Before there is
// a token the second part is empty, which leaves the encoded ampersand, %26, at the end.
const QString SIGNED = u"&oauth_signature=0123456789abcdef%26&oauth_version=1.0"_s;
const QString CALLBACK = u"&oauth_callback=http%3A%2F%2F127.0.0.1%2Foauth"_s;

} // namespace

TEST_F(EvernoteStandIn, TakesOnlyTheDocumentedFormOfBothOAuthSteps)
{
    // The first four rows each depart from the fifth in one thing: no closing ampersand in the
    // signature, a timestamp in milliseconds, a callback that is not encoded, no nonce. The sixth
    // repeats the fifth exactly and fails because nonce 4 is spent, so the order of the rows
    // matters.
    const struct {
        QString fields;
        int status;
    } requests[] = {
        {u"&oauth_signature=0123456789abcdef&oauth_version=1.0&oauth_timestamp=1782921600&oauth_nonce=1"_s + CALLBACK,
         401},
        {SIGNED + u"&oauth_timestamp=1782921600200&oauth_nonce=2"_s + CALLBACK, 401},
        {SIGNED + u"&oauth_timestamp=1782921600&oauth_nonce=3&oauth_callback=http://127.0.0.1/oauth"_s, 401},
        {SIGNED + u"&oauth_timestamp=1782921600"_s + CALLBACK, 401},
        {SIGNED + u"&oauth_timestamp=1782921600&oauth_nonce=4"_s + CALLBACK, 200},
        {SIGNED + u"&oauth_timestamp=1782921600&oauth_nonce=4"_s + CALLBACK, 401},
    };
    QByteArray granted;
    for (const auto &[fields, status] : requests) {
        const Answer answer = get(OPENING + fields);
        EXPECT_EQ(answer.status, status) << fields;
        if (status == 200)
            granted = answer.body;
    }
    const QList<QByteArray> fields = granted.split('&');
    ASSERT_EQ(fields.size(), 3);
    // 12 is the length of "oauth_token=" and 19 below that of "oauth_token_secret=", so what
    // remains is the bare value.
    const QString temporary = QUrl::fromPercentEncoding(fields[0].mid(12));
    ASSERT_THAT(temporary.toStdString(), testing::StartsWith("K=temporary:"));
    const QString secret = QUrl::fromPercentEncoding(fields[1].mid(19));
    ASSERT_FALSE(secret.isEmpty());

    // Decoded, the token contains an equals sign and a colon, so it is encoded again before it
    // goes into an address.
    const QString token = QString::fromLatin1(QUrl::toPercentEncoding(temporary));
    const QByteArray back = get(u"OAuth.action?decision=authorize&oauth_token="_s + token).location;
    const QString verifier = QString::fromLatin1(back.mid(back.indexOf("oauth_verifier=") + 15));
    const QString exchange =
        OPENING +
        u"&oauth_version=1.0&oauth_timestamp=1782921600&oauth_token=%1&oauth_verifier=%2"_s.arg(token, verifier);
    // The secret is encoded twice on the right path: by itself before the join, then with the
    // whole signature. A slash in it would become %2F and then %252F, while the joining ampersand
    // becomes just %26.
    const auto signedWith = [](const QByteArray &tokenSecret) {
        return u"&oauth_signature="_s + QString::fromLatin1(QUrl::toPercentEncoding("0123456789abcdef&" + tokenSecret));
    };
    const QString rightly = signedWith(QUrl::toPercentEncoding(secret));
    const struct {
        QString signatureAndNonce;
        const char *fault;
    } refused[] = {
        {signedWith({}) + u"&oauth_nonce=6"_s, "the temporary secret signs the exchange"},
        {signedWith(secret.toUtf8()) + u"&oauth_nonce=7"_s, "the secret is encoded before it is joined"},
        {rightly, "a nonce goes with each request"},
    };
    // These use the same temporary token and verifier as the good exchange after them, so a
    // refusal must not use either up. The nonces are new, which leaves the named fault as the
    // reason for the 401.
    for (const auto &[signatureAndNonce, fault] : refused)
        EXPECT_EQ(get(exchange + signatureAndNonce).status, 401) << fault;
    const Answer access = get(exchange + rightly + u"&oauth_nonce=5"_s);
    ASSERT_EQ(access.status, 200);
    QStringList names;
    for (const QByteArray &field : access.body.split('&'))
        names.append(QString::fromLatin1(field.left(field.indexOf('='))));
    EXPECT_EQ(names, (QStringList{u"oauth_token"_s, u"oauth_token_secret"_s, u"edam_shard"_s, u"edam_userId"_s,
                                  u"edam_expires"_s, u"edam_noteStoreUrl"_s, u"edam_webApiUrlPrefix"_s}));
    // An access token comes with an empty secret, yet the field itself must be there.
    EXPECT_THAT(access.body.toStdString(), HasSubstr("&oauth_token_secret=&"));
    EXPECT_THAT(access.body.toStdString(), HasSubstr("=http%3A%2F%2F127.0.0.1%3A"));
}

TEST_F(EvernoteStandIn, RefusesANotebookNameInAnyLetterCaseAndNamesABadToken)
{
    service.account().addNotebook(u"solvane"_s);
    // createNotebook hands its callback a result that is of no interest here; the inner lambda
    // drops it to fit `done`.
    const auto create = [this](const QString &name, const QString &token) {
        return call(
            [&](NoteStoreClient &client, const auto &done) { client.createNotebook(name, [done](auto) { done(); }); },
            token);
    };
    EXPECT_EQ(create(u"SOLVANE"_s, service.account().issueToken()), "Data conflict: Notebook.name");
    // A name that merely begins with one already taken is free; the conflict is over the whole
    // name.
    EXPECT_EQ(create(u"Solvane 2"_s, service.account().issueToken()), "accepted");
    EXPECT_EQ(create(u"Other"_s, u"forged"_s), "Invalid authentication: authenticationToken");
}

TEST_F(EvernoteStandIn, RefusesContentThatIsNotEnml)
{
    // The bytes need not form an image: the en-media tag is tied to the picture by the MD5 of its
    // data, in lower-case hex, and by its type.
    const NotePicture picture{u"tempimage.png"_s, "not really a picture"};
    const QString hash = QString::fromLatin1(picture.md5().toHex());
    const QString media = u"<en-media type='image/png' hash='%1'/>"_s;
    const auto note = [](const QString &inner) {
        return u"<?xml version='1.0' encoding='UTF-8' ?><!DOCTYPE en-note SYSTEM "
               "'http://xml.evernote.com/pub/enml2.dtd'><en-note><div>%1</div></en-note>"_s.arg(inner);
    };
    const std::string refused = "ENML validation failed: Note.content";
    // After two accepted bodies come en-media tags whose hash or type does not match the picture
    // or whose type is absent, then attributes and elements that ENML forbids, a wrong root and an
    // unclosed tag. The accepted `style` shows that `id` and `class` are refused for what they
    // are, not because attributes are refused in general.
    const struct {
        QString body;
        std::string outcome;
    } cases[] = {
        {note(media.arg(hash)), "accepted"},
        {note(u"<b style='color: red'>plain</b>"_s), "accepted"},
        {note(media.arg(QString(32, u'0'))), refused},
        {note(media.arg(hash.toUpper())), refused},
        {note(u"<en-media type='image/jpeg' hash='%1'/>"_s.arg(hash)), refused},
        {note(u"<en-media hash='%1'/>"_s.arg(hash)), refused},
        {note(u"<div id='x'>a</div>"_s), refused},
        {note(u"<div class='x'>a</div>"_s), refused},
        {note(u"<a href='#' onclick='go()'>a</a>"_s), refused},
        {note(u"<p tabindex='1'>a</p>"_s), refused},
        {note(u"<script>go()</script>"_s), refused},
        {note(u"<iframe src='https://example.org/'/>"_s), refused},
        {u"<html><en-note/></html>"_s, refused},
        {note(u"<div>"_s), refused},
    };
    for (const auto &[body, outcome] : cases)
        EXPECT_EQ(createNote(body, picture), outcome) << body;
    EXPECT_EQ(createNote(note(media.arg(hash)), std::nullopt), refused) << "The picture's resource is missing";
}
