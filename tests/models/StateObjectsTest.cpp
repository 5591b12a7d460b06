#include "standins/StandIn.h"
#include "support/Device.h"

using testing::MatchesRegex;

TEST(RecordKeys, TakeServerFormOnceThereIsAnIdentifier)
{
    Device device;
    RecordKeys &keys = device->app;
    EXPECT_EQ(keys.getUniqueKeyByString(u"Run"_s, RecordKind::Goal), std::nullopt);
    EXPECT_EQ(keys.newLogKey(215, u"Run"_s), u"__LOCAL__215_Run"_s);

    // The identifier is set while the app runs, and the same RecordKeys object must use it from
    // the next key on.
    device->platform.accounts->setValue(u"uniqueid"_s, u"u7"_s);
    // Blanks are dropped and other characters percent-encoded without the percent sign: ! becomes
    // 21 and é becomes C3A9. Some, such as the dot, the tilde and < % >, vanish altogether, so a
    // name can end up empty and the random number alone tells such keys apart. Names are cut after
    // 400 characters, which drops the b.
    const std::pair<QString, const char *> names[] = {
        {u"Read books!"_s, "VAR_u7__Readbooks21_[0-9]{1,4}"},
        {u"Café.~"_s, "VAR_u7__CafC3A9_[0-9]{1,4}"},
        {u" <%> "_s, "VAR_u7___[0-9]{1,4}"},
        {QString(400, u'a') + u'b', "VAR_u7__a{400}_[0-9]{1,4}"},
    };
    for (const auto &[name, form] : names)
        EXPECT_THAT(keys.getUniqueKeyByString(name, RecordKind::Goal)->toStdString(), MatchesRegex(form));
    EXPECT_THAT(keys.newLogKey(215, u"Run"_s).toStdString(), MatchesRegex("VAR_u7__Run__215_[0-9]{1,5}"));
    // The awesome log's key has no random part, so a given identifier and week lead to the same
    // key each time.
    EXPECT_EQ(keys.newLogKey(215, Keys::AWESOME_NAME), u"VAR_u7__AWS__215"_s);
}

TEST(RecordKeys, NeverRepeatAKeyThatARecordHolds)
{
    for (const QString &identifier : {QString(), u"u7"_s}) {
        Device device({.settings = {{u"skipjack"_s, true}, {u"uniqueid"_s, identifier}}});
        for (const QString &laterName : {u"Jog"_s, u"Walk"_s}) {
            // With the seed repeated and the name Run used again, the second round would arrive at
            // the first round's keys, although those records now have other names. Keys must
            // therefore be compared with the ones in use, not with names.
            device->platform.random.seed(1); // The same random part every time.
            device.addRitual(u"Run"_s);
            device.mark(u"Run"_s, SUNDAY, laterName == u"Jog" ? Pearl::Gold : Pearl::Blue);
            device.renameRitual(u"Run"_s, laterName);
            device.addCategory(u"Art"_s);
            device.editCategory(u"Art"_s, [&](CategoryVO &category) { category.name = laterName; });
        }
        device.restart();
        // Gold and blue tell the two rituals apart: with a shared key, one log would have replaced
        // the other or shown for both.
        EXPECT_EQ(device.pearls(u"Jog"_s, SUNDAY, 1) + device.pearls(u"Walk"_s, SUNDAY, 1), u"GB"_s);
        EXPECT_EQ(device.categories().mid(8), (QStringList{u"Jog"_s, u"Walk"_s}));
    }
}

TEST(ApplicationDataModel, SizesPearlsForTheDevice)
{
    // The longer side decides on tablet mode: 718 is still a phone, 720 a tablet. The image folder
    // grows with the density: a pearl of 40 takes 40 at 160 dpi, 60 at 200 and 279, and 80 from
    // 280. A pearl of 60 at 200 dpi gets 80, the largest folder here.
    const struct {
        QSize size;
        int dpi;
        bool tablet;
        int week;
        int month;
        const char *goldInWeek;
    } cases[] = {
        {{360, 640}, 320, false, 40, 30, "80"}, {{500, 718}, 200, false, 40, 30, "60"},
        {{1280, 800}, 199, true, 80, 80, "80"}, {{600, 720}, 200, true, 60, 60, "80"},
        {{580, 1100}, 279, true, 40, 80, "60"}, {{1100, 500}, 280, true, 40, 60, "80"},
        {{400, 900}, 160, true, 40, 40, "40"},
    };
    Device device;
    ApplicationDataModel &app = device->app;
    for (const auto &each : cases) {
        app.fitToDevice(each.size, each.dpi);
        EXPECT_EQ(std::tuple(app.tabletMode, app.pearlSizeWeek, app.pearlSizeMonth),
                  std::tuple(each.tablet, each.week, each.month));
        EXPECT_EQ(app.getPearl(1, true), u"assets/pearls/PNG/%1/GoldChain.png"_s.arg(each.goldInWeek));
    }

    for (int style = 1; style <= 12; ++style) {
        app.setPearlType(style);
        EXPECT_EQ(app.pearlAspectRatio(), style == 2 || style == 3 ? 0.8 : 1);
        // Each style needs an image for -1, 1 and 2 among the resources. Value 0 is an empty day,
        // which gets an empty path.
        for (const int value : {-1, 1, 2})
            EXPECT_TRUE(QFile::exists(u":/"_s + app.getPearl(value, false))) << style;
    }
    EXPECT_EQ(app.getPearl(0, true), QString());
}

TEST(MobileAppDataModel, GateAndStatusFollowTheServer)
{
    const QTemporaryDir folder;
    // The server is optional so that it can be taken away during the test. The folder is declared
    // first because it has to outlive the server.
    std::optional<standin::StandIn> server(folder.path());
    Device device({.baseUrl = server->baseUrl()});
    MobileAppDataModel &mobile = device->mobile;
    const auto status = [&] { return std::pair(mobile.getUserNetworkStatus(), mobile.getOnlineStatusString()); };

    EXPECT_EQ(status(), std::pair(StatusIcon::None, u"You have not signed in/up from this device."_s));
    // Without a sign-in the call is refused and the status turns red. Passing true skips the need
    // for a sign-in, but not the need for a reachable server, as the check after the server's end
    // shows.
    EXPECT_FALSE(mobile.serverCallCheck());
    EXPECT_EQ(device->app.lastSyncMode(), StatusIcon::Red);
    EXPECT_TRUE(mobile.serverCallCheck(true));

    device.signUp();
    EXPECT_EQ(status(), std::pair(StatusIcon::AccountGreen, u"Currently logged in."_s));
    server->expireSessions();
    device.send(DatabaseSyncEvent{.type = DatabaseSyncEvent::TESTCONNECTION});
    device.settle();
    EXPECT_EQ(status().second, u"Server is available but you are not logged in."_s);

    server.reset();
    // The loss is noticed by the monitor's next look, which the fake clock brings on; the result
    // still takes real time, hence the wait.
    device.clock->advance(1min);
    ASSERT_TRUE(waitUntil([&] { return !mobile.bInternet(); }));
    EXPECT_EQ(status(), std::pair(StatusIcon::AccountRed, u"Server access is unavailable."_s));
    EXPECT_FALSE(mobile.serverCallCheck(true));

    mobile.setNetworkAllowed(false);
    EXPECT_EQ(status().first, StatusIcon::RedSlash);
    mobile.setNetworkAllowed(true);
    EXPECT_TRUE(mobile.serverCallCheck()) << "A new monitor has not reported yet";
}

TEST(Settings, WrongValuesAndADamagedFileReadAsDefaults)
{
    // Only the exact word "true" counts as true, so "TRUE" reads as false. A pearl type without a
    // number and a list where a single value belongs must not stop the start either.
    Device device({.settings = {{u"startweekmonday"_s, u"TRUE"_s},
                                {u"nosounds"_s, u"true"_s},
                                {u"pearltype"_s, u"many"_s},
                                {u"LastSyncStatus"_s, QStringList{u"a"_s, u"b"_s}},
                                {u"skipjack"_s, true}}});
    EXPECT_FALSE(device->app.bStartWeekMonday());
    EXPECT_TRUE(device->app.bMuteSounds);
    EXPECT_TRUE(device->app.getPearl(1, true).endsWith(u"GoldPearl.png"));
    EXPECT_EQ(device->mobile.getPersistenceProperty(u"never"_s), u"null"_s);

    // The app is stopped while its file is replaced, so that it meets the damage at its next
    // start.
    device.stop();
    QFile file(device.path(u"settings.ini"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The length is given because the text contains a null byte, where writing a plain C string
    // would end. The 22 bytes include the literal's closing null.
    file.write("[Gen\xff\0\n= = [\nnosounds", 22);
    file.close();
    device.start();
    EXPECT_FALSE(device->app.bMuteSounds);

    // What is not saved at once reaches the file when the app is suspended.
    device->mobile.commitmentDialog();
    device->mobile.alerts.answer(true);
    device->suspend();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("CommitmentModeDialog=true"));
    device.restart();
    device->mobile.commitmentDialog();
    EXPECT_FALSE(device->mobile.alerts.showing());
}

TEST(Settings, EachKeyReachesItsPlaceAtStartOrStandsAtItsDefault)
{
    // The order of this list is the order of both expected lists below, so a new setting has to be
    // added at the same place in all three.
    const auto state = [](const Device &device) {
        const ApplicationDataModel &app = device->app;
        const MobileAppDataModel &mobile = device->mobile;
        return QVariantList{app.bStartWeekMonday(),
                            mobile.skipjack,
                            mobile.bNetworkAllowed(),
                            app.bMuteSounds,
                            mobile.bLoggedInBefore(),
                            mobile.b2WaySync(),
                            mobile.bNotifications,
                            mobile.strNotifyTime,
                            app.showCommitmentRitualsOnly,
                            app.pearlType(),
                            app.uniqueID()};
    };
    // The empty settings replace the ones a Device is otherwise given, so that the app's own
    // defaults show.
    const Device fresh({.settings = {}});
    EXPECT_EQ(state(fresh), (QVariantList{false, false, true, false, false, false, false, u"9:00 PM"_s, false,
                                          PearlImages::DEFAULT_STYLE, QString()}));

    const Device stored({.settings = {{u"startweekmonday"_s, true},
                                      {u"skipjack"_s, true},
                                      {u"disablenetwork"_s, true},
                                      {u"nosounds"_s, true},
                                      {u"LoggedInBefore"_s, true},
                                      {u"2WaySync"_s, true},
                                      {u"EnableNotifications"_s, true},
                                      {u"NotifyTime"_s, u"07:30"_s},
                                      {u"CommitmentMode"_s, true},
                                      {u"LastSyncStatus"_s, int(StatusIcon::Red)},
                                      {u"pearltype"_s, u"2.png"_s},
                                      {u"uniqueid"_s, u"id1"_s}}});
    // "disablenetwork" is stored the other way round, so true gives false in third place. Of
    // "2.png" the number 2 is read as the style.
    EXPECT_EQ(state(stored), (QVariantList{true, true, false, true, true, true, true, u"07:30"_s, true, 2, u"id1"_s}));
    EXPECT_EQ(stored->app.lastSyncMode(), StatusIcon::Red);
}

TEST(SyncFeedback, ShowsARunAndKeepsRedUntilTheNextCall)
{
    FakeClock clock(QDateTime::currentDateTime());
    SyncFeedback feedback(clock);
    SyncStrip strip;
    const auto shown = [&] {
        return std::tuple(strip.textVisible ? strip.text : QString(), strip.progress, strip.busy);
    };

    feedback.uiFeedbackVerbose(SyncNotice::Started);
    EXPECT_EQ(feedback.lastSyncMode(), StatusIcon::Green) << "Nothing is shown without a week screen";
    feedback.setUpdateGoalsView(&strip);
    feedback.uiFeedbackVerbose(SyncNotice::Started);
    EXPECT_EQ(shown(), std::tuple(u"Sync Started"_s, 10, true));
    // Twelve steps would lead past the end, but progress stops at 90 while the run lasts.
    for (int step = 0; step < 12; ++step)
        feedback.uiFeedbackVerbose(SyncNotice::Step);
    EXPECT_EQ(shown(), std::tuple(u"Sync in Progress"_s, 90, true));

    feedback.uiFeedbackVerbose(SyncNotice::Finished);
    // The failure comes 600 ms after the finish and starts the second anew. Had the first timer
    // kept running, the strip would be cleared 400 ms later, before the failure could be read.
    clock.advance(600ms);
    feedback.uiFeedbackVerbose(SyncNotice::Failed);
    feedback.uiFeedback(true);
    clock.advance(999ms);
    EXPECT_EQ(shown(), std::tuple(u"Sync Failed"_s, 90, false));
    clock.advance(1ms);
    EXPECT_EQ(shown(), std::tuple(QString(), 0, false));

    // A late finish neither opens the strip again nor turns red to green; only the next server
    // call that succeeds does that.
    feedback.uiFeedbackVerbose(SyncNotice::Finished);
    EXPECT_FALSE(strip.textVisible) << "No run was on show";
    EXPECT_EQ(feedback.lastSyncMode(), StatusIcon::Red);
    feedback.uiFeedbackServer(ServerNotice::Started);
    feedback.uiFeedbackServer(ServerNotice::Succeeded);
    EXPECT_EQ(feedback.lastSyncMode(), StatusIcon::Green);
}

TEST(TourTips, OneIsOpenAtATimeAndStandsAtTheRightEdge)
{
    Device device;
    TourTips &tips = device->mobile.tourTips;
    // Toggling the open tip closes it, and toggling another replaces it. An unknown number such as
    // 99 closes the open one, and 0 means that none is open.
    for (const auto &[toggled, open] : {std::pair(4, 4), {4, 0}, {4, 4}, {8, 8}, {99, 0}, {1, 1}}) {
        device->mobile.toggleTourTip(toggled);
        EXPECT_EQ(tips.openId(), open);
    }
    EXPECT_EQ(tips.titles().size(), tips.messages().size());
    device->resize({1024, 700});
    // The tip takes half the width but at least 375: of 1024 it gets 512, while half of 700 would
    // be 350, so it gets 375 and starts at 700 - 375 = 325.
    EXPECT_EQ(std::pair(tips.x(), tips.width()), std::pair(512, 512));
    device->resize({700, 1024});
    EXPECT_EQ(std::pair(tips.x(), tips.width()), std::pair(325, 375));
}
