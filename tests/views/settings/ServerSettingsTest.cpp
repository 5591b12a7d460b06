#include "standins/StandIn.h"
#include "support/Device.h"
#include "support/Topics.h"

using standin::Fault;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The settings that the server hears of.
class ServerSettings : public testing::Test {
protected:
    [[nodiscard]] Window &window() const { return device.window(); }
    [[nodiscard]] standin::Settings account() const
    {
        // An account that the server does not know reads as default settings, so a check against a
        // default value does not prove that the account exists.
        return server.settings(Device::USER).value_or(standin::Settings());
    }
    [[nodiscard]] bool isChecked(const QString &box) const { return window().property(box, "checked").toBool(); }
    [[nodiscard]] QString emailMessage() const { return window().text(u"idEmailMsg"_s); }

    void tap(const QString &name)
    {
        // Without settling, a check on the server's side could run before the device had finished
        // its work.
        window().tap(name);
        device.settle();
    }

    void toggle(const QString &topic, const QString &box)
    {
        openSettings(device, topic);
        tap(box);
    }

    void failWith(Fault fault)
    {
        // The fault meets each request from now on, until failWith(Fault::None) lifts it.
        server.setFaults([fault](const auto &) { return fault; });
    }

    /// Both buttons that ask for a mail end on this message, and no mail goes out.
    void expectNoMail(const QString &message)
    {
        for (const QString &button : {u"idSendEmailVerify"_s, u"idChangeEmail"_s}) {
            SCOPED_TRACE(button.toStdString());
            // The topic is opened anew for each button, so that the message left by the first
            // cannot pass for that of the second.
            openSettings(device, u"email"_s);
            window().type(u"idEmailInput"_s, NEW_ADDRESS);
            tap(button);
            EXPECT_EQ(emailMessage(), message);
        }
        // The server's whole list has to be empty, so this helper fits only a test in which no
        // mail has gone out before.
        EXPECT_THAT(server.mails(), IsEmpty());
    }

    const QString NEW_ADDRESS = u"ada+reports@example.org"_s;
    const QString EMAIL_BOX = u"idEnableEmailNotifications"_s;
    // The order of these three matters: the server is built on the folder's path and the device on
    // the server's address. They are destroyed in reverse, so the device goes first.
    QTemporaryDir folder;
    standin::StandIn server{folder.path()};
    Device device{{.window = true, .baseUrl = server.baseUrl()}};
};

} // namespace

TEST_F(ServerSettings, SwitchingTheFirstDayThereAndBackKeepsEveryPearl)
{
    // Fifteen days starting two weeks before SUNDAY, so the marks run over two whole weeks and end
    // on SUNDAY itself. A switch that moved days between weeks would show up in the string.
    const QString pearls = u"GB.G..BGG...B.G"_s;
    const QDate first = SUNDAY.addDays(-14);
    device.addRitual(u"Run"_s);
    device.mark(u"Run"_s, first, pearls);
    device.signUp();

    // The box is tapped once in each round: the first turns Monday on, the second turns it off
    // again.
    for (const bool monday : {true, false}) {
        toggle(u"week"_s, u"idMondayStart"_s);
        EXPECT_EQ(isChecked(u"idMondayStart"_s), monday);
        EXPECT_EQ(account().calendartype, monday ? 1 : 0);
        tap(u"idBack"_s);
        tap(u"idHome"_s);
        EXPECT_EQ(window().text(u"idDayLetter1"_s), monday ? u"M"_s : u"S"_s);
        EXPECT_EQ(device.pearls(u"Run"_s, first, 15), pearls);

        device.restart();
        EXPECT_EQ(device->app.bStartWeekMonday(), monday);
        EXPECT_EQ(device.pearls(u"Run"_s, first, 15), pearls);
    }
}

TEST_F(ServerSettings, AFirstDayThatCannotBeStoredIsNotToldToTheServer)
{
    device.addRitual(u"Run"_s);
    device.mark(u"Run"_s, SUNDAY, Pearl::Gold);
    device.signUp();
    for (const QString &change : {u"INSERT"_s, u"UPDATE"_s})
        device.sql(u"CREATE TRIGGER no%1 BEFORE %1 ON goallogs BEGIN SELECT RAISE(ABORT, 'full'); END"_s.arg(change));

    // By now each insert or update of a goallogs row fails. The switch cannot be completed on the
    // device, so the box goes back and the server keeps 0.
    toggle(u"week"_s, u"idMondayStart"_s);
    EXPECT_FALSE(isChecked(u"idMondayStart"_s));
    EXPECT_EQ(account().calendartype, 0);
}

TEST_F(ServerSettings, WithNetworkAccessOffNothingLeavesTheDeviceAndWhatWasChosenIsSentLater)
{
    device.signUp();
    toggle(u"online"_s, u"idNetwork"_s);
    // Signing up and switching off made requests of their own. Only what is sent from here on
    // counts.
    server.clearRequests();

    tap(u"idRelogin"_s);
    toggle(u"week"_s, u"idMondayStart"_s);
    toggle(u"account"_s, u"id2WaySync"_s);
    toggle(u"email"_s, EMAIL_BOX);
    EXPECT_FALSE(isChecked(EMAIL_BOX));
    EXPECT_EQ(emailMessage(), u"Network access disabled. Email unknown."_s);
    device.restart();
    device.addRitual(u"Run"_s);
    // Ten minutes give anything that works by the clock a chance to send.
    device.clock->advance(10min);
    openSettings(device, u"online"_s);
    EXPECT_EQ(window().text(u"idStatusTime"_s), u"Not logged in. You have currently disabled all network access."_s);
    EXPECT_THAT(server.requests(), IsEmpty());

    // The same box now allows the network again. The ritual added meanwhile, the first day and the
    // sync choice reach the server without being chosen a second time.
    tap(u"idNetwork"_s);
    EXPECT_FALSE(isChecked(u"idNetwork"_s));
    EXPECT_EQ(server.rituals(Device::USER).size(), 1);
    EXPECT_EQ(account().calendartype, 1);
    EXPECT_EQ(account().synctype, 0);
    device.restart();
    EXPECT_TRUE(device->mobile.loggedIn);
    EXPECT_FALSE(device->mobile.b2WaySync());
    EXPECT_FALSE(device->platform.accounts->isOn(u"2WaySyncDubious"_s));
}

TEST_F(ServerSettings, TwoWaySyncReachesTheServerAndIsKept)
{
    device.signUp();
    toggle(u"account"_s, u"id2WaySync"_s);
    EXPECT_EQ(account().synctype, 0);

    device.restart();
    openSettings(device, u"account"_s);
    EXPECT_EQ(window().text(u"idUsername"_s), Device::USER);
    EXPECT_FALSE(isChecked(u"id2WaySync"_s));
}

TEST_F(ServerSettings, TheTopicListFollowsASignInThatEndsWhileItIsShown)
{
    // The list is opened before the sign-up and not opened again, so the messages have to change
    // while it is on show.
    openSettings(device);
    device.signUp();
    EXPECT_EQ(window().property(u"account"_s, "message"), u"Username is "_s + Device::USER);
    EXPECT_EQ(window().property(u"online"_s, "message"), u"Currently logged in."_s);
}

TEST_F(ServerSettings, TheDailyEmailBoxShowsWhatTheAccountHas)
{
    device.signUp();
    setTimeZone("America/St_Johns");
    toggle(u"email"_s, EMAIL_BOX);
    setTimeZone("America/New_York");
    EXPECT_TRUE(account().enabled);
    // St. John's is two and a half hours behind UTC in summer. The account holds whole hours, and
    // -2:30 is cut towards zero to -2.
    EXPECT_EQ(account().timezone, -2);

    device.restart();
    openSettings(device, u"email"_s);
    // Each tap tries to switch the emails off and fails, so the box must go on showing what the
    // account still has.
    for (const Fault fault : {Fault::Refused, Fault::Error}) {
        failWith(fault);
        tap(EMAIL_BOX);
        EXPECT_TRUE(isChecked(EMAIL_BOX));
    }
    tap(u"idBack"_s);
    EXPECT_EQ(window().property(u"email"_s, "message"), u"Daily Emails are On"_s);
}

TEST_F(ServerSettings, ANewAddressIsAskedToVerifyItselfAndLeavesTheReminderOn)
{
    device.signUp();
    toggle(u"notifications"_s, u"idDailyNotifications"_s);
    toggle(u"email"_s, u"idSendEmailVerify"_s);
    EXPECT_EQ(emailMessage(), u"Email has been sent with verification code."_s);
    EXPECT_EQ(window().text(u"idEmailInput"_s), Device::USER);
    // The field still holds the account's own address, so there is nothing to change yet.
    EXPECT_FALSE(window().property(u"idChangeEmail"_s, "enabled").toBool());

    window().type(u"idEmailInput"_s, NEW_ADDRESS);
    tap(EMAIL_BOX);
    tap(u"idChangeEmail"_s);
    EXPECT_TRUE(emailMessage().endsWith(u"You must click on the link in that email to enable daily emails."));
    const auto mailTo = [](const QString &address) { return testing::Field(&standin::Mail::to, address); };
    EXPECT_THAT(server.mails(), ElementsAre(mailTo(Device::USER), mailTo(NEW_ADDRESS)));
    // Changing the address for emails must not switch off the device's own reminder.
    EXPECT_TRUE(device->mobile.bNotifications);
}

TEST_F(ServerSettings, AMailThatWasNotSentIsNeverReportedAsSent)
{
    // Network access is off and nobody has signed up: the missing account is what the message
    // names.
    toggle(u"online"_s, u"idNetwork"_s);
    expectNoMail(u"You must first sign in or sign up to setup email notifications."_s);
    toggle(u"online"_s, u"idNetwork"_s);
    device.signUp();

    for (const Fault fault : {Fault::Refused, Fault::Error}) {
        failWith(fault);
        expectNoMail(u"Currently cannot access the server. Please try again later."_s);
    }

    failWith(Fault::None);
    // The wrong password leaves the device logged out although the server answers again, so the
    // message is no longer about access to the server.
    device.signIn(Device::USER, u"wrong"_s);
    expectNoMail(u"Currently not logged in. Cannot send email. Please sign in or sign up."_s);
    // With an account known, the switched-off network is named ahead of the failed sign-in.
    toggle(u"online"_s, u"idNetwork"_s);
    expectNoMail(u"You must enable network access first. "_s);
}
