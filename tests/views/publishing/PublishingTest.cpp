#include "export/PublishEvernote.h"
#include "support/EvernoteService.h"

#include <edam/notestore_types.h>

#include <QCryptographicHash>
#include <QDirIterator>

using standin::Fault;
using standin::Request;
using standin::Response;
using testing::ContainsRegex;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

// The fourth result is Awesomeness, which comes on top of the three rituals.
constexpr char FINISHED[] = "Published 4 of 4 ritual results.\nPublishing to Evernote finished.";
constexpr char FAILED[] = "Publishing ended with errors encountered.";

/// A device on the month of the second of three rituals. Publishing proposes June.
class Publishing : public testing::Test {
protected:
    Publishing()
    {
        device.addRitual(u"Run"_s, 0b10000010, u"Health"_s);
        device.addRitual(u"Eat, pray"_s, 0, u"Health"_s);
        device.addRitual(u"Write"_s, 0b0111110, u"Work"_s);
        device.mark(u"Run"_s, QDate(2026, 6, 1), u"GB.....G"_s);
        device.mark(u"Eat, pray"_s, QDate(2026, 6, 1), u"GGG"_s);
        device.mark(u"Write"_s, QDate(2026, 6, 1), u"G"_s);
        device.show(QDate(2026, 7, 1));
        window.tap(u"idRitual:Eat, pray"_s);
    }

    /// Runs to the end, closes the pop-up and gives the log.
    std::string publish()
    {
        EvernoteService::upload(device);
        return finish();
    }

    // For a run that has already been started. The log is read first, because the tap closes the
    // pop-up that shows it.
    std::string finish()
    {
        const QString log = EvernoteService::outcome(device);
        window.tap(u"idAlertCloseButton"_s);
        return log.toStdString();
    }

    // The button is given in the page's own coordinates, so the view's corner in the window is
    // added. The page has to close after the tap, whichever button it was.
    void tapOnPage(QRect button)
    {
        EvernoteService::awaitPage(device);
        window.tapAt(window.bounds(u"webView"_s).topLeft() + button.center());
        EXPECT_TRUE(waitUntil([this] { return !window.shows(u"webView"_s); }));
    }

    // A failed ASSERT leaves only this helper, and the test that called it goes on.
    void await(const QString &control)
    {
        ASSERT_TRUE(waitUntil([&] { return window.shows(control); })) << control;
        window.settle();
    }

    void answer(const QString &call, const Response &response)
    {
        service.server.setAnswers([call, response](const Request &request) {
            return request.call == call ? std::optional(response) : std::nullopt;
        });
    }

    // Left in the account's order, so that a test can check the order in which a run writes its
    // notes.
    [[nodiscard]] QStringList titles()
    {
        QStringList titles;
        for (const standin::Note &note : service.account().notes())
            titles.append(note.title);
        return titles;
    }

    [[nodiscard]] QList<Request> requestsTo(const QString &path) const
    {
        QList<Request> requests = service.server.requests();
        requests.removeIf([&path](const Request &request) { return request.path != path; });
        return requests;
    }

    EvernoteService service;
    Device device{service.serving()};
    Window &window = device.window();
    // A run starts at the ritual on the screen, goes on through Write and Awesomeness, and wraps
    // round to Run.
    const QStringList JUNE_NOTES{u"Eat, pray (June 2026)"_s, u"Write (June 2026)"_s, u"Awesomeness (June 2026)"_s,
                                 u"Run (June 2026)"_s};
};

} // namespace

TEST_F(Publishing, SignsInAndThenWritesANoteForEveryRitual)
{
    service.account().addNotebook(u"Recipes"_s);
    // The service is slow to answer, and the user to agree. Both stay within the device's patience with a request
    // and between two of its probes of the network.
    service.server.setFaults([this](const Request &request) {
        if (request.path == u"oauth" && !request.fields.contains(u"oauth_token"_s))
            device.clock->advance(20s);
        return Fault::None;
    });
    EvernoteService::upload(device);
    EvernoteService::awaitPage(device);
    device.clock->advance(25s);
    tapOnPage(standin::AuthorizeButton);
    // Signing in brings the upload dialog back but does not start the run, so Upload is tapped a
    // second time.
    await(u"idUpload"_s);
    window.tap(u"idUpload"_s);
    const std::string log = EvernoteService::outcome(device).toStdString();
    EXPECT_THAT(log, StartsWith("Publishing to Evernote...\nGetting list of Notebooks on Evernote...\n"
                                "Published 0 of 4 ritual results.\nPublished 1 of 4"));
    EXPECT_THAT(log, EndsWith(FINISHED));
    EXPECT_EQ(window.text(u"idAlertCloseButton"_s), u"OK"_s);
    window.tap(u"idAlertCloseButton"_s);

    // The signature is the consumer secret and the token secret (none at first, then the temporary one), joined by
    // "&" and encoded once more in the query. Each step carries the time at which it was made, in seconds.
    const auto opening = [](const std::string &tokenSecret, const std::string &timestamp) {
        return "^oauth_consumer_key=standn-0000&oauth_signature=0123456789abcdef%26" + tokenSecret +
               "&oauth_signature_method=PLAINTEXT&oauth_timestamp=" + timestamp + "&oauth_nonce=0[.][0-9]+&";
    };
    const QList<Request> steps = requestsTo(u"oauth"_s);
    ASSERT_EQ(steps.size(), 2) << "The verifier goes nowhere but into the second step";
    EXPECT_THAT(steps[0].query.toStdString(),
                ContainsRegex(opening("", "1782921600") +
                              "oauth_callback=http%3A%2F%2F127.0.0.1%3A[0-9]+%2Foauth&oauth_version=1.0$"));
    // Characters of the temporary secret are encoded twice, so a "+" becomes "%2B" and then
    // "%252B". The time is that of the first step plus the 20 s of the slow service and the 25 s
    // of the slow user: 1782921600 + 45 = 1782921645.
    EXPECT_THAT(steps[1].query.toStdString(),
                ContainsRegex(opening("S%252B%252F[0-9a-f]{16}%253D%2526", "1782921645") +
                              "oauth_token=K%3Dtemporary%3AH%3D[0-9a-f]+&oauth_verifier=[0-9a-f]+&oauth_version=1.0$"));
    EXPECT_NE(steps[0].fields[u"oauth_nonce"_s], steps[1].fields[u"oauth_nonce"_s]);

    const auto notebooks = service.account().notebooks();
    ASSERT_EQ(notebooks.size(), 2);
    EXPECT_EQ(notebooks[1].name, u"Solvane"_s);
    ASSERT_EQ(titles(), JUNE_NOTES);
    // A comma in a ritual's name becomes a space in its tag, which leaves two spaces in "Eat
    // pray". The note's title keeps the comma.
    const QString tags[] = {u"Eat  pray|SV Category: Health"_s, u"Write|SV Category: Work"_s,
                            u"Awesomeness|SV Category: Awesomeness"_s, u"Run|SV Category: Health"_s};
    // One pattern for each note, in the order of JUNE_NOTES. The counts follow from the marks:
    // "GGG" gives 3 met days, "G" gives 1 and "GB.....G" gives 2. Awesomeness is checked for its
    // label only.
    const char *bars[] = {"<span>3 .*Met Days<", "<span>1 .*Days [(]5&", "Met Days [(]", "<span>2 .*Days [(]40&"};
    QSet<QByteArray> digests;
    for (int index = 0; const standin::Note &note : service.account().notes()) {
        EXPECT_EQ(note.notebookGuid, notebooks[1].guid);
        EXPECT_EQ(note.tags.join(u'|'), u"SV Ritual: %1|SV Month: June 2026"_s.arg(tags[index]));
        // The index moves on here, so the tags above must be compared first.
        EXPECT_THAT(note.content.toStdString(), ContainsRegex(bars[index++]));
        ASSERT_EQ(note.pictures.size(), 1);
        // Evernote's note format refers to an attached picture by the MD5 of its bytes in hex, so
        // the digest in the text must be that of the picture sent along.
        const QByteArray digest = QCryptographicHash::hash(note.pictures[0].body, QCryptographicHash::Md5).toHex();
        EXPECT_THAT(note.content.toStdString(), HasSubstr("hash='" + digest.toStdString()));
        digests.insert(digest);

        // The run ends on the ritual before its first, so each swipe shows the next note's month.
        window.swipe({0, -100});
        const QRect calendar = window.bounds(u"idMonthCal"_s).toRect();
        const QPoint corner = window.bounds(u"idMonthSide"_s).topLeft().toPoint();
        const QImage picture = QImage::fromData(note.pictures[0].body).convertToFormat(QImage::Format_RGB32);
        // The picture starts at the corner of the month panel, the grab at that of the window.
        // Taking the corner off turns window coordinates into picture coordinates: a calendar at x
        // 60 in a panel at x 40 is at x 20 in the picture.
        EXPECT_EQ(picture.copy(calendar.translated(-corner)),
                  window.grab().copy(calendar).convertToFormat(QImage::Format_RGB32));
    }
    // Four different digests, so no ritual's picture was sent for another's.
    EXPECT_EQ(digests.size(), 4);

    // The token is in the keyring and in no file, and it outlives the run.
    const QByteArray token = device.keyring->secrets.value(u"evernote"_s).toUtf8();
    ASSERT_THAT(token.toStdString(), StartsWith("K=access:H="));
    device.restart();
    for (QDirIterator files(device.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Looks for the last 32 characters only, so a copy whose beginning was written differently
        // is found too.
        EXPECT_FALSE(file.readAll().contains(token.right(32))) << file.fileName();
    }
    device.window().tap(u"idRitual:Run"_s);
    EvernoteService::upload(device);
    // The log opens with the count and without the list of notebooks, because the device still
    // knows its notebook after the restart. Publishing the month again adds notes beside the old
    // ones: 4 + 4 = 8.
    EXPECT_THAT(EvernoteService::outcome(device).toStdString(), StartsWith("Published 0 of 4"));
    EXPECT_EQ(titles().size(), 8);
}

TEST_F(Publishing, ADeclinedAuthorisationStoresNothingAndReopensNothing)
{
    EvernoteService::upload(device);
    EvernoteService::awaitPage(device);
    // An off-the-record profile of Qt WebEngine writes no cookies or cache to disk, so the user's
    // session with the service does not stay on the device.
    EXPECT_TRUE(window.property(u"webView"_s, "profile").value<QObject *>()->property("offTheRecord").toBool());
    tapOnPage(standin::DeclineButton);
    EXPECT_FALSE(window.shows(u"idBusy"_s));
    window.tap(u"idHome"_s);

    EXPECT_EQ(device.screen().id(), ScreenId::ViewGoal);
    EXPECT_FALSE(window.shows(u"idUpload"_s));
    // Only the request for a temporary token went out; without consent there is no second step.
    EXPECT_EQ(requestsTo(u"oauth"_s).size(), 1);
    EXPECT_TRUE(device.keyring->secrets.isEmpty());
}

TEST_F(Publishing, AnExpiredTokenLeadsToANewSignIn)
{
    // The expiry has to come after the grant, as it is the granted token that must run out.
    service.grant(device);
    service.account().expireTokens();
    EvernoteService::upload(device);
    tapOnPage(standin::AuthorizeButton);
    await(u"idUpload"_s);
    window.tap(u"idUpload"_s);
    EXPECT_THAT(finish(), EndsWith(FINISHED));
    EXPECT_EQ(titles(), JUNE_NOTES);
}

TEST_F(Publishing, ATokenThatTheServiceRefusesIsDroppedForANewSignIn)
{
    // Access taken back by the user, and a token that does not open this account.
    const std::function<void()> refusals[] = {
        [this] { service.account().revokeTokens(); },
        [this] { service.account().failNextCall(edam::ErrorCode::PERMISSION_DENIED); },
    };
    for (const auto &refuse : refusals) {
        service.grant(device);
        refuse();
        EvernoteService::upload(device);
        ASSERT_TRUE(waitUntil([this] { return device.screen().id() == ScreenId::OAuthViewEvernote; }));
        // The default would show up if the entry were gone, so this also proves that the entry is
        // still there, with its text emptied.
        EXPECT_EQ(device.keyring->secrets.value(u"evernote"_s, u"missing"_s), QString());
        window.tap(u"idBack"_s);
        await(u"idPublish"_s);
    }

    // With nothing left to try, the next run goes straight to the sign-in.
    const qsizetype calls = requestsTo(u"notestore"_s).size();
    EvernoteService::upload(device);
    tapOnPage(standin::AuthorizeButton);
    EXPECT_EQ(requestsTo(u"notestore"_s).size(), calls);
    await(u"idUpload"_s);
    window.tap(u"idUpload"_s);
    EXPECT_THAT(finish(), EndsWith(FINISHED));
    EXPECT_EQ(titles(), JUNE_NOTES);
}

TEST_F(Publishing, AFailedSignInSaysWhyWithoutASecret)
{
    // Starts an upload that is expected to fail at the sign-in, and returns the message shown.
    // Going home afterwards clears the way for the next case.
    const auto reason = [this] {
        EvernoteService::upload(device);
        await(u"idMsg"_s);
        EXPECT_FALSE(window.shows(u"idBusy"_s));
        const QString text = window.text(u"idMsg"_s);
        window.tap(u"idHome"_s);
        return text.toStdString();
    };
    // Chooses by path where answer() chooses by call, because the sign-in requests are told apart
    // by their path.
    const auto answerWith = [this](const QString &path, const Response &response) {
        service.server.setAnswers(
            [=](const Request &request) { return request.path == path ? std::optional(response) : std::nullopt; });
    };

    service.account().setConsumer(u"other"_s, u"other"_s);
    EXPECT_EQ(reason(), "HTTP status 401.");
    // The reply has no oauth_token, so the sign-in stops before a page is opened.
    answerWith(u"oauth"_s, {.body = "oauth_token_secret=x&oauth_callback_confirmed=true"});
    EXPECT_THAT(reason(), HasSubstr("not understood"));
    // The service does not know this token, and its page is an error.
    answerWith(u"oauth"_s, {.body = "oauth_token_secret=x&oauth_token=ticket&oauth_callback_confirmed=true"});
    EXPECT_THAT(reason(), Not(HasSubstr("ticket")));
    // The token did go out in the page's address, so its absence from the message is not for want
    // of having been used. The failures before this one never reached the page, which makes this
    // the first such request.
    EXPECT_EQ(requestsTo(u"OAuth.action"_s).value(0).query, "oauth_token=ticket");
    device->platform.deployment.EVERNOTE_CONSUMER_KEY.clear();
    EXPECT_THAT(reason(), HasSubstr("no Evernote consumer key"));
    // Read at the end, so that it covers the log of all four failures.
    EXPECT_THAT(device.errorLog().toStdString(), Not(HasSubstr("0123456789abcdef")));
}

TEST_F(Publishing, AVerifierCountsOnlyAtTheCallbackAndALateTokenIsKept)
{
    // Redirects the page to itself with a forged verifier, at the service's address and not at the
    // callback. The second request already carries a verifier and is let through, or the redirect
    // would go round for ever.
    service.server.setAnswers([](const Request &request) -> std::optional<Response> {
        if (request.path != u"OAuth.action" || request.fields.contains(u"oauth_verifier"_s))
            return std::nullopt;
        return Response{.status = standin::Status::Found,
                        .headers = {{"Location", "/OAuth.action?oauth_verifier=forged&" + request.query}}};
    });
    service.server.setFaults([this](const Request &request) {
        // Leaves the sign-in screen while the last step is still under way, so the token arrives
        // with nobody waiting for it. It must be stored all the same, and must not pull the user
        // away from the home screen.
        if (request.path == u"oauth" && request.fields.contains(u"oauth_verifier"_s))
            device->navigator.showHome();
        return Fault::None;
    });
    EvernoteService::upload(device);
    tapOnPage(standin::AuthorizeButton);

    EXPECT_TRUE(waitUntil([this] { return device->mobile.bHackEvernoteAuth; }));
    EXPECT_TRUE(device.keyring->secrets.contains(u"evernote"_s));
    EXPECT_EQ(device.screen().id(), ScreenId::UpdateGoals);
}

TEST_F(Publishing, StartsOverForAMissingNotebookButOnlyOnce)
{
    service.grant(device);
    service.account().addNotebook(u"Solvane"_s);
    publish();
    EXPECT_EQ(service.account().notebooks().size(), 1);

    service.account().deleteNotebooks();
    // The device still remembers the deleted notebook. It has to make a new one and begin the run
    // again, and the account then holds each note just once.
    EXPECT_THAT(publish(), EndsWith(FINISHED));
    EXPECT_THAT(titles(), testing::UnorderedElementsAreArray(JUNE_NOTES));

    int attempts = 0;
    service.server.setFaults([&](const Request &request) {
        if (request.call == u"createNote") {
            ++attempts;
            // Deletes the notebook before the call is carried out, so that each attempt fails in
            // the same way. The two attempts are the first one and the single fresh start; a
            // device without that limit would go round for ever.
            service.account().deleteNotebooks();
        }
        return Fault::None;
    });
    EXPECT_THAT(publish(), EndsWith(FAILED + std::string("\n( Not found: Note.notebookGuid Error Code: 255 )")));
    EXPECT_EQ(attempts, 2);
}

TEST_F(Publishing, EveryFailureEndsTheRunWithItsReason)
{
    const auto expectFailure = [](const std::string &log, const std::string &detail) {
        EXPECT_THAT(log, EndsWith(FAILED + ("\n( " + detail + " )")));
    };
    const auto failCall = [this](const QString &call, Fault fault) {
        service.server.setFaults([=](const Request &request) { return request.call == call ? fault : Fault::None; });
    };

    // A note store at a plain http address is refused before the token is sent to it.
    PublishEvernote::storeAccess(device->context, u"secret-token"_s, u"http://example.org/notestore"_s);
    expectFailure(publish(), "There is no secure address of the note store Error Code: 250");

    PublishEvernote::storeAccess(device->context, u"secret-token"_s, service.account().noteStoreUrl());
    // The service's error message quotes the token itself, and the log has to show "..." in its
    // place.
    answer(u"listNotebooks"_s, {.body = QByteArray::fromHex("800100020000000d") + "listNotebooks" +
                                        QByteArray::fromHex("00000000 0c0001 080001 00000008 0b0002 0000000c") +
                                        "secret-token" + QByteArray(2, 0)});
    expectFailure(publish(), "Invalid authentication: ... Error Code: 250");

    service.grant(device);
    answer(u"createNotebook"_s, {.body = "<html>"});
    expectFailure(publish(), "The service's answer could not be read Error Code: 251");
    // Takes the broken reply away, so that the notebook can be made this time and the run gets as
    // far as its first note.
    service.server.setAnswers({});
    failCall(u"createNote"_s, Fault::Refused);
    expectFailure(publish(), "HTTP status 503 Error Code: 255");

    // Only the token's own refusal asks for a new sign-in; the token still serves after this one.
    failCall(u"createNote"_s, Fault::None);
    service.account().failNextCall({edam::ErrorCode::PERMISSION_DENIED, u"Note.notebookGuid"_s});
    expectFailure(publish(), "Permission denied: Note.notebookGuid Error Code: 255");
    // The wait is given in seconds and shown in minutes: 900 / 60 = 15.
    service.account().failNextCall({.errorCode = edam::ErrorCode::RATE_LIMIT_REACHED, .rateLimitDuration = 900});
    expectFailure(publish(), "Rate limit reached. Please wait 15 minutes and try again. Error Code: 255");
    EXPECT_EQ(titles(), QStringList());
}

TEST_F(Publishing, ARunCannotBePagedAwayAndASilentServiceEndsIt)
{
    service.grant(device);
    bool hangs = false;
    service.server.setFaults([&](const Request &) {
        // Set anew at each request, and true once a single note exists. The request left hanging
        // is therefore the one for the second note, Write.
        hangs = service.account().notes().size() == 1;
        return hangs ? Fault::Hang : Fault::None;
    });
    EvernoteService::upload(device);
    ASSERT_TRUE(waitUntil([&] { return hangs; }));
    EXPECT_EQ(window.text(u"idAlertCloseButton"_s), u"Cancel"_s);
    // Escape hides the log but does not end the run, which is why the arrow and the swipe below
    // must still have no effect.
    window.press(Qt::Key_Escape);
    EXPECT_FALSE(window.shows(u"idAlert"_s));

    window.tap(u"nextArrow"_s);
    window.swipe({0, -100});
    EXPECT_EQ(window.text(u"idMonthText"_s), u"June 2026"_s);
    EXPECT_EQ(window.text(u"idGoalName"_s), u"Write"_s);

    // The note went out whole, and nothing tells whether the service made it.
    device.clock->advance(31s);
    EXPECT_THAT(finish(), ContainsRegex("Published 1 of 4 .*did not answer in time, so .Write [(]June 2026[)]. may "
                                        "have been published. .* Error Code: 255"));
}

TEST_F(Publishing, LeavingTheScreenEndsTheRun)
{
    service.grant(device);
    service.server.setFaults([this](const Request &request) {
        if (request.call == u"createNote")
            device->navigator.popView();
        return Fault::None;
    });
    EvernoteService::upload(device);
    await(u"idSettingsButton"_s);
    EXPECT_FALSE(window.shows(u"idAlert"_s));
    EXPECT_EQ(titles().size(), 1);
}

TEST_F(Publishing, TheDialogsChooseAMonthAndNeedTheInternet)
{
    service.grant(device);
    device->mobile.setNetworkAllowed(false);
    window.tap(u"idPublish"_s);
    EXPECT_THAT(window.text(u"idAlertMsgArea2"_s).toStdString(), StartsWith("CANNOT publish"));
    // The tap must do nothing without a network, which the count of requests below confirms.
    window.tap(u"idUpload"_s);
    window.press(Qt::Key_Escape);
    EXPECT_FALSE(window.shows(u"idPublishEvernote"_s));
    EXPECT_EQ(requestsTo(u"notestore"_s).size(), 0);

    device->mobile.setNetworkAllowed(true);
    // The device notices the network only after a while, and the dialog would still refuse before
    // that.
    ASSERT_TRUE(waitUntil([this] { return device->mobile.bInternet(); }));
    window.tap(u"idPublish"_s);
    window.tap(u"idChooseMonth"_s);
    window.tap(u"idMonthWheel/idEntry4"_s);
    // Escape drops the month picked on the wheel, so the dialog goes back to June 2026.
    window.press(Qt::Key_Escape);
    EXPECT_EQ(window.text(u"idPublishDate"_s), u"June 2026"_s);

    window.tap(u"idChooseMonth"_s);
    window.tap(u"idYearWheel/idEntry15"_s);
    EXPECT_EQ(window.text(u"idPublishDate2"_s), u"June 2025"_s);
    window.tap(u"idDone"_s);
    // Done takes the chosen month over to the page behind the dialog as well, and the run then
    // publishes that month.
    EXPECT_EQ(window.text(u"idMonthText"_s), u"June 2025"_s);
    window.tap(u"idUpload"_s);
    finish();
    // value() gives an empty title if nothing was published, so the test fails here without
    // reading past the end of the list.
    EXPECT_EQ(titles().value(0), u"Eat, pray (June 2025)"_s);
}
