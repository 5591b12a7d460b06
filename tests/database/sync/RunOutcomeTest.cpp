/*
 * Checks what single runs and connection tests leave behind: whether the account's first sync
 * still counts as due, which fields go up, what the strip says and which days are awesome. The
 * tests steer the server by faults, its status or whole answers, then read the device's state or
 * the server's request log, which is cleared first where only later requests count.
 */
#include "database/sync/TwoDevices.h"
#include "views/week/UpdateGoals.h"

// The flag bLoggedInBefore must stay false through a failed run and through one that only uploads,
// and turn true with the first run that downloads.
TEST_F(Sync, ARunThatDownloadsNothingLeavesTheFirstSyncOfAnAccountToCome)
{
    const QString other = otherAccountWithAHistory();
    a.addRitual(RUN);
    a.signUp();
    // The sign-in's own run fails before it has brought all of the account's history.
    when(u"GET categories"_s, [] { return Fault::Refused; });
    a.signIn(other);
    ASSERT_FALSE(a->mobile.b2WaySync());
    ASSERT_FALSE(a->mobile.bLoggedInBefore());

    // The next run has a log to upload, and the server wants no downloads.
    offline(a, [this] { a.mark(u"Swim"_s, DAY.addDays(1), u"G"_s); });
    server.setServerStatus(0);
    server.clearRequests();
    EXPECT_TRUE(a.sync());
    // Only the weeks around each upload, which it merges with.
    EXPECT_EQ(sent(u"GET"_s), (QStringList{u"GET goallogs.xml"_s, u"GET awesomes.xml"_s}));
    EXPECT_EQ(sent(u"PUT"_s).size(), 2) << "The log and the awesome day";
    EXPECT_FALSE(a->mobile.bLoggedInBefore());

    server.setServerStatus(1);
    EXPECT_TRUE(a.sync());
    EXPECT_TRUE(a->mobile.bLoggedInBefore());
    // Only the second G was marked here; the first belongs to the account's history.
    EXPECT_EQ(a.pearls(u"Swim"_s, DAY, 2), u"GG"_s);
}

TEST_F(Sync, AClearedTextIsSentAsAnEmptyField)
{
    connect();
    a.editRitual(RUN, [](GoalVO &goal) {
        goal.description = u"Fast"_s;
        goal.reason = u"Health"_s;
    });
    a.editCategory(u"General"_s, [](CategoryVO &category) { category.description = u"All sorts"_s; });
    // The filled texts go up before the log is cleared, so the requests read below come from the
    // clearing alone.
    a.settle();
    server.clearRequests();
    // One text becomes a null string and the other an empty one that is not null, which Qt tells
    // apart; both must be sent.
    a.editRitual(RUN, [](GoalVO &goal) {
        goal.description.clear();
        goal.reason = u""_s;
    });
    a.editCategory(u"General"_s, [](CategoryVO &category) { category.description.clear(); });
    a.settle();

    QMap<QString, QStringList> cleared;
    for (const Request &request : server.requests()) {
        for (const QString &field : {u"description"_s, u"reason"_s}) {
            // The value of an absent field is empty too, so only contains() shows that the field
            // was really sent.
            if (request.method == u"PUT" && request.fields.contains(field) && request.fields.value(field).isEmpty())
                cleared[request.segments.value(0)].append(field);
        }
    }
    // Each field is listed once, so a second PUT that repeats an empty field would fail here as
    // well.
    EXPECT_EQ(cleared, (QMap<QString, QStringList>{{u"goals"_s, {u"description"_s, u"reason"_s}},
                                                   {u"categories"_s, {u"description"_s}}}));
    expectAgreement();
}

TEST_F(Sync, AConnectionTestTellsAnAnswerWithoutEntitiesFromAFault)
{
    connect();
    const struct {
        QByteArray answer;
        Fault fault;
        ConnectionResult result;
        QString strip;
    } cases[] = {
        {"<entities/>", Fault::None, ConnectionResult::Running, u"Sync Failed"_s},
        {{}, Fault::Refused, ConnectionResult::Failure, {}},
        {{}, Fault::None, ConnectionResult::SignedIn, {}},
    };
    for (const auto &each : cases) {
        server.setAnswers([&](const Request &request) {
            const bool replaced = request.path == u"status" && !each.answer.isEmpty();
            return replaced ? std::optional(standin::Response{.body = each.answer}) : std::nullopt;
        });
        server.setFaults([&](const Request &request) { return request.path == u"status" ? each.fault : Fault::None; });
        SyncStrip &strip = *dynamic_cast<UpdateGoals &>(a.screen()).strip();
        // Text left by the first row would otherwise fail the next two, which expect an empty
        // strip.
        strip.text.clear();
        a.send(DatabaseSyncEvent{.type = DatabaseSyncEvent::TESTCONNECTION});
        a.settle();
        EXPECT_EQ(a->mobile.nLatestConnectionResults(), each.result) << each.answer.constData();
        EXPECT_EQ(strip.text, each.strip) << each.answer.constData();
    }
}

TEST_F(Sync, TwoDevicesThatEachMarkOneRitualOfADayMakeItAwesomeOnBoth)
{
    connect();
    a.addRitual(u"Swim"_s);
    expectAgreement();
    const QDate monday = DAY.addDays(1);
    // Offline, each device knows just its own pearl for Monday, so the day can only become awesome
    // once the two are merged.
    offline(a, [&] { a.mark(RUN, monday, u"G"_s); });
    offline(b, [&] { b.mark(u"Swim"_s, monday, u"B"_s); });
    expectAgreement();
    for (const Device *device : {&a, &b}) {
        EXPECT_EQ(device->pearls(RUN, monday, 1) + device->pearls(u"Swim"_s, monday, 1), u"GB"_s);
        EXPECT_EQ(device->pearls(Keys::AWESOME_NAME, monday, 1), u"G"_s);
        EXPECT_EQ(device->pearls(Keys::AWESOME_NAME, DAY, 1), u"."_s) << "Swim has no pearl on Sunday";
    }
}
