#include "services/SHA1.h"
#include "standins/StandIn.h"
#include "support/Device.h"
#include "support/Topics.h"

using standin::Fault;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AccountScreens : public testing::Test {
protected:
    /// A device on its first start, which opens on the sign-up start view.
    [[nodiscard]] DeviceOptions firstStart() const
    {
        return {.facts = DeviceFacts::phone(), .window = true, .baseUrl = server.baseUrl(), .settings = {}};
    }

    // The device is a temporary that is gone when the statement ends; only the account on the
    // server is left for the test.
    void createAccount() const { Device({.baseUrl = server.baseUrl()}).signUp(); }

    static void fillIn(const Device &device, const QString &user, const QString &password)
    {
        device.window().type(u"idUsername"_s, user);
        device.window().type(u"idPass1"_s, password);
        // Filled only where the form shows it, so that one helper serves both signing in and
        // signing up.
        if (device.window().shows(u"idPass2"_s))
            device.window().type(u"idPass2"_s, password);
    }

    /// From the start view; the button of the form has the name of the one that opens it.
    static void submit(Device &device, const QString &button, const QString &user, const QString &password)
    {
        device.window().tap(button);
        fillIn(device, user, password);
        device.window().tap(button);
        device.settle();
    }

    // Must stay declared before the server, which is built from its path and has to be destroyed
    // before the folder is removed.
    QTemporaryDir folder;
    standin::StandIn server{folder.path()};
};

} // namespace

TEST_F(AccountScreens, PearlsFromBeforeTheSignUpReachASecondDevice)
{
    // The outer spaces and the characters & = + % must all count: a password trimmed or altered on
    // the way would give another hash than the one expected below.
    const QString password = u" a&b=c+% "_s;
    {
        // The block ends this device before the second one starts, so the pearls can reach that
        // one only through the server.
        Device first(firstStart());
        first.addRitual(u"Run"_s);
        // One character stands for one day. Nine of them run from the Sunday before SUNDAY to the
        // Monday after it, so the marks reach beyond a single week.
        first.mark(u"Run"_s, SUNDAY.addDays(-7), u"G.B...GGB"_s);
        submit(first, u"idSignup"_s, Device::USER, password);
        EXPECT_EQ(first.screen().id(), ScreenId::UpdateGoals);
        EXPECT_TRUE(first->mobile.loggedIn);
        EXPECT_FALSE(first->mobile.signInUpInProgress);
    }
    const auto requests = server.requests();
    const auto signUp = std::ranges::find(requests, u"signup"_s, &standin::Request::path);
    // Stops the test before the iterator is dereferenced when no sign-up was recorded.
    ASSERT_NE(signUp, requests.end());
    EXPECT_EQ(signUp->fields[u"pass1"_s], SHA1::hash(password));
    EXPECT_EQ(signUp->fields[u"email1"_s], Device::USER);

    Device second(firstStart());
    second.window().pointer = Window::Pointer::Finger;
    submit(second, u"idSignin"_s, Device::USER, password);
    EXPECT_THAT(second.rows(), ElementsAre(u"[General]"_s, u"Run"_s));
    EXPECT_FALSE(second.window().shows(u"idGettingStarted"_s));
    EXPECT_TRUE(second.window().shows(u"idPearl:Run, Wednesday"_s));
    EXPECT_EQ(second.pearls(u"Run"_s, SUNDAY.addDays(-7), 9), u"G.B...GGB"_s);
}

TEST_F(AccountScreens, ARefusalComesBackAsAFormThatSaysWhy)
{
    // With Fault::None the refusal comes from the account data: a wrong password, an unknown user,
    // or a name already taken. The other two faults spoil the exchange itself, so the same form
    // has to answer with a more general message.
    const struct {
        QString button;
        QString user;
        Fault fault;
        QString message;
    } cases[] = {
        {u"idSignin"_s, Device::USER, Fault::None, u"Password is incorrect."_s},
        {u"idSignin"_s, u"bob@example.org"_s, Fault::None, u"Could not login."_s},
        {u"idSignin"_s, Device::USER, Fault::Garbage, u"Could not sign-in."_s},
        {u"idSignup"_s, Device::USER, Fault::None, u"Username already in use."_s},
        {u"idSignup"_s, u"bob@example.org"_s, Fault::Refused, u"Could not sign up."_s},
    };
    // Has to come before the loop, since the wrong password and the taken name both need an
    // existing account.
    createAccount();
    Device device(firstStart());
    Window &window = device.window();

    for (const auto &each : cases) {
        SCOPED_TRACE(each.message.toStdString());
        // Set anew in each pass, so the fault of one case does not carry over into the next.
        server.setFaults([&each](const auto &) { return each.fault; });
        openSettings(device);
        // Leads from the settings to the start view, where submit expects to begin. The button has
        // the same name there, but only the visible one is found.
        window.tap(u"idSignin"_s);
        submit(device, each.button, each.user, u"wrong"_s);

        // Only the first line is compared; the message may go on below it.
        EXPECT_EQ(window.text(u"idMsg"_s).section(u'\n', 0, 0), each.message);
        EXPECT_EQ(window.property(u"idMsg"_s, "color").value<QColor>(), QColor(u"#D23F3A"_s)) << "In red, as a failure";
        EXPECT_EQ(window.text(u"idUsername"_s), each.user) << "What was typed is there to be corrected";
        EXPECT_TRUE(window.shows(each.button));
        EXPECT_FALSE(window.shows(u"idRelogin"_s)) << "No credentials are stored on this device";
        EXPECT_FALSE(device->mobile.signInUpInProgress);
        // Brings the device back to the settings, so that the next pass can begin from there
        // again.
        window.tap(u"idBack"_s);
        EXPECT_EQ(device.screen().id(), ScreenId::EditSettings);
    }
}

TEST_F(AccountScreens, ReloginUsesTheStoredCredentials)
{
    Device device(firstStart());
    submit(device, u"idSignup"_s, Device::USER, u"secret"_s);
    // Fails on purpose after a successful sign-up. The credentials stored by that sign-up must
    // outlive the failure, because the relogin below types no password and can succeed only with
    // them.
    device.signIn(Device::USER, u"wrong"_s);
    ASSERT_FALSE(device->mobile.loggedIn);
    EXPECT_EQ(device.window().text(u"idUsername"_s), Device::USER);

    device.window().tap(u"idRelogin"_s);
    device.settle();
    EXPECT_TRUE(device->mobile.loggedIn);
}

TEST_F(AccountScreens, NothingIsSentUntilTheFieldsAreFilledAndAgree)
{
    Device device(firstStart());
    Window &window = device.window();
    window.tap(u"idSignup"_s);
    EXPECT_FALSE(window.shows(u"idLine"_s));
    // Drops what starting the device may have sent, so that the check at the end covers only the
    // attempts made from here on.
    server.clearRequests();

    // Each pass leaves one of the two fields empty, and the tap on the button must then send
    // nothing.
    for (const auto &[user, password] : {std::pair(Device::USER, QString()), std::pair(QString(), u"secret"_s)}) {
        fillIn(device, user, password);
        window.tap(u"idSignup"_s);
    }

    fillIn(device, Device::USER, u"secret"_s);
    // One letter more than the first field. The Backspace further down takes that letter off
    // again, so both read "secret" and the message has to go.
    window.type(u"idPass2"_s, u"secrets"_s);
    EXPECT_EQ(window.text(u"idMsg2"_s), u"Passwords do not match"_s);
    EXPECT_FALSE(window.property(u"idSignup"_s, "enabled").toBool());
    // The keyboard is a second way to submit and must be held back just as the disabled button is.
    window.press(Qt::Key_Return);
    window.press(Qt::Key_Backspace);
    EXPECT_FALSE(window.shows(u"idMsg2"_s));

    // Now the first field is the one that changes: "another" against "secret" must count as a
    // mismatch too, although the fields agreed a moment ago.
    window.type(u"idPass1"_s, u"another"_s);
    window.tap(u"idSignup"_s);
    device.settle();
    EXPECT_EQ(device.screen().id(), ScreenId::SignIn);
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(AccountScreens, PasswordRecoveryTellsHowItEnded)
{
    createAccount();
    Device device(firstStart());
    Window &window = device.window();
    window.tap(u"idSignin"_s);

    const QString failed = u"Failed to send email. Username may be incorrect?"_s;
    // A user name that is no email address gets a message of its own, while unknown addresses
    // share one. The rows run on the same form, so each must replace the message of the row
    // before; the success comes last.
    const std::pair<QString, QString> cases[] = {
        {u"ada"_s, u"Please indicate the email (username) you used to create your account."_s},
        {u"bob@example.org"_s, failed},
        {u"eve@example.org"_s, failed},
        {Device::USER, u"Password recovery email has been sent."_s},
    };
    for (const auto &[user, message] : cases) {
        window.type(u"idUsername"_s, user);
        window.tap(u"idForgotPass"_s);
        device.settle();
        EXPECT_EQ(window.text(u"idMsg"_s), message);
    }
    // Exactly one mail, from the last row; the three refused rows must not have sent any.
    EXPECT_THAT(server.mails(), ElementsAre(testing::Field(&standin::Mail::to, Device::USER)));
}

TEST_F(AccountScreens, TheStartViewLinksToThePrivacyPageAndCanBeSkippedForGood)
{
    Device device(firstStart());
    device.window().tap(u"idViewPrivacy"_s);
    EXPECT_THAT(device.links->opened, ElementsAre(QUrl(server.baseUrl() + u"privacypolicy.html"_s)));

    // Looking at the privacy page does not count as skipping: the start view is back after this
    // restart, or there would be no idSkip to tap.
    device.restart();
    device.window().tap(u"idSkip"_s);
    EXPECT_EQ(device.screen().id(), ScreenId::UpdateGoals);
    // Shows that the skip was stored and not merely remembered by the running app.
    device.restart();
    EXPECT_EQ(device.screen().id(), ScreenId::UpdateGoals);
}

TEST_F(AccountScreens, TheDailyEmailsOfferTheSignUpViewOnceEachTimeTheyAreOpened)
{
    Device device(firstStart());
    ASSERT_EQ(device.screen().id(), ScreenId::SignUp);
    device.window().press(Qt::Key_Escape);

    openSettings(device, u"email"_s);
    for (int opening = 0; opening < 2; ++opening) {
        device.settle();
        EXPECT_EQ(device.screen().id(), ScreenId::SignUp) << opening;
        // Closing the offered view must lead to the details page and stay there; an offer that
        // came again at once would fail the check after the settle.
        device.window().press(Qt::Key_Escape);
        device.settle();
        EXPECT_EQ(device.screen().id(), ScreenId::EditSettingsDetails) << opening;
        EXPECT_EQ(device.window().text(u"idEmailMsg"_s), u"You must sign in/up first."_s);

        // Paging away and back opens the page again.
        device.window().tap(u"nextArrow"_s);
        device.window().tap(u"backArrow"_s);
    }
}

TEST_F(AccountScreens, PasswordFieldsTellScreenReadersWhatTheyAre)
{
    Device device(firstStart());
    Window &window = device.window();
    window.tap(u"idSignup"_s);
    for (const auto &[field, caption] :
         {std::pair(u"idPass1"_s, u"Password"_s), std::pair(u"idPass2"_s, u"Password again"_s)}) {
        SCOPED_TRACE(field.toStdString());
        QAccessibleInterface *reader = window.reader(field);
        ASSERT_TRUE(reader);
        EXPECT_TRUE(reader->state().passwordEdit);
        // Qt blanks a password field's name, so the description carries it, also once a reader has come.
        EXPECT_EQ(reader->text(QAccessible::Description), caption);
        EXPECT_EQ(reader->role(), QAccessible::EditableText);
    }
}

TEST_F(AccountScreens, AScreenReaderHearsAPasswordMaskedWhileTypingStillWorks)
{
    Device device(firstStart());
    Window &window = device.window();
    window.tap(u"idSignup"_s);
    const QString password = u"hunter2"_s;
    window.type(u"idPass1"_s, password);
    window.type(u"idPass1"_s, password + u"!"_s); // a second edit over the first
    const QString typed = password + u"!"_s;
    EXPECT_EQ(window.find(u"idPass1"_s)->property("text").toString(), typed);

    QAccessibleInterface *reader = window.reader(u"idPass1"_s);
    ASSERT_TRUE(reader);
    EXPECT_TRUE(reader->state().passwordEdit);
    EXPECT_TRUE(reader->state().focused);
    EXPECT_EQ(reader->text(QAccessible::Description), u"Password"_s);
    // Goes through the other kinds of text as well, since the password must not slip out through a
    // value or a help text while the name is blank.
    for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value,
                                         QAccessible::Help, QAccessible::Accelerator, QAccessible::UserText}) {
        EXPECT_FALSE(reader->text(kind).contains(password)) << kind;
    }
    QAccessibleTextInterface *text = reader->textInterface();
    ASSERT_TRUE(text);
    // The length is told as it is, because cursor and selection positions count the masked
    // characters one for one.
    ASSERT_EQ(text->characterCount(), typed.size());
    const QString heard = text->text(0, text->characterCount());
    EXPECT_FALSE(heard.contains(password));
    EXPECT_EQ(heard, window.find(u"idPass1"_s)->property("displayText").toString());
    EXPECT_EQ(text->cursorPosition(), typed.size());
    int start = 0;
    int end = 0;
    // A reader may also ask for pieces around an offset. In "hunter2!" offset 2 is the n, so the
    // word, the line or the whole text there would contain the u if it were not masked.
    for (const QAccessible::TextBoundaryType piece :
         {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary}) {
        EXPECT_FALSE(text->textAtOffset(2, piece, &start, &end).contains(u'u')) << piece;
        EXPECT_FALSE(text->textBeforeOffset(2, piece, &start, &end).contains(u'h')) << piece;
        EXPECT_FALSE(text->textAfterOffset(2, piece, &start, &end).contains(u'2')) << piece;
    }

    // Selecting all is told as it is, but copies nothing out in the clear.
    text->setSelection(0, 0, typed.size());
    EXPECT_EQ(text->selectionCount(), 1);
    // The end is exclusive, so all eight characters of "hunter2!" are 0 to 8.
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, int(typed.size())));
    // Writing goes the other way: what a reader puts in must reach the field as real text, since
    // only reading out is masked.
    QAccessibleEditableTextInterface *editable = reader->editableTextInterface();
    ASSERT_TRUE(editable);
    editable->replaceText(0, int(typed.size()), u"newpass"_s);
    EXPECT_EQ(window.find(u"idPass1"_s)->property("text").toString(), u"newpass"_s);
}
