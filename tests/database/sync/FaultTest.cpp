/*
 * Breaks sync runs at chosen points and checks that the failure is reported, the sync time stays
 * where it was, and later runs bring device and server to agreement. Faults come from the server's
 * script, from malformed answers, from a fake clock, or from SQLite triggers that refuse a row.
 * RunWithWork prepares two devices with changes in both directions, and FaultyRun replays its run
 * with one request failing at a time.
 */
#include "database/sync/SyncLog.h"
#include "database/sync/TwoDevices.h"
#include "views/week/UpdateGoals.h"

namespace {

/// The second device has every kind of change to send, and every kind to receive.
struct RunWithWork : TwoDevices {
    // A's later edits are on the server but not yet on B, while B's were made offline and wait. So
    // one run of B has to download a rename, an older pearl and a category's deletion, and upload
    // additions, deletions and pearls.
    explicit RunWithWork(bool firstSync)
    {
        connect();
        a.addCategory(u"Art"_s);
        a.addRitual(u"Paint"_s, 0, u"Art"_s);
        a.addRitual(u"Old"_s);
        a.mark(u"Paint"_s, DAY, u"GG"_s);
        expectAgreement();
        a.renameRitual(u"Paint"_s, u"Draw"_s);
        a.mark(u"Draw"_s, DAY.addDays(-14), u"B"_s);
        a.deleteCategory(u"Money"_s);
        a.settle();
        offline(b, [this] {
            b.addCategory(u"Sport"_s);
            b.deleteCategory(u"Fun"_s);
            b.deleteRitual(u"Old"_s);
            b.addRitual(u"Swim"_s, 0, u"Sport"_s);
            b.mark(u"Swim"_s, DAY, u"G"_s);
            b.mark(RUN, DAY, u".B"_s);
        });
        // Without a sync time and with both flags off, B's next run counts as its first, although
        // its unsent changes are still there.
        if (firstSync) {
            b.tables().sqlConnection.transaction([&] { b.tables().user.setLastSyncTime({}); });
            SyncRun &run = b->instances.database.sync.run();
            run.setLoggedInBefore(false);
            run.setTwoWay(false);
        }
        // From here on the list of requests holds just those of the run under test, which
        // FaultyRun relies on for its positions.
        server.clearRequests();
    }

    // The cast is to a reference, so it throws std::bad_cast if B shows another screen.
    [[nodiscard]] QString strip() const { return dynamic_cast<UpdateGoals &>(b.screen()).strip()->text; }
};

struct FaultyRun : testing::TestWithParam<std::tuple<Fault, bool>> {};

} // namespace

TEST_P(FaultyRun, TheNextRunEndsAsIfNothingHadFailed)
{
    const Fault fault = std::get<0>(GetParam());
    const bool firstSync = std::get<1>(GetParam());
    // The flawless run supplies both the list of requests to break and the contents to end with.
    RunWithWork flawless(firstSync);
    ASSERT_TRUE(flawless.b.sync());
    EXPECT_EQ(flawless.strip(), u"Sync Finished"_s);
    const QStringList requests = flawless.sent();
    const QStringList expected = TwoDevices::contents(flawless.b);

    // Each pass builds a new pair, so that nothing of an earlier failure carries over. With
    // failing at 2, requests 0 and 1 pass, the third gets the fault, and all later ones pass, so
    // the repeated run meets no fault.
    for (int failing = 0; failing < requests.size(); ++failing) {
        SCOPED_TRACE(requests[failing]);
        RunWithWork run(firstSync);
        const QString syncTime = run.b.tables().user.getLastSyncTime();
        run.server.setFaults(
            [count = 0, failing, fault](auto &) mutable { return count++ == failing ? fault : Fault::None; });

        // After an expired session the device signs in and runs again by itself.
        if (fault == Fault::SessionExpired) {
            EXPECT_TRUE(run.b.sync());
        } else {
            const SyncLog log;
            // The section call cuts the request at its first slash: "POST sync/start" is looked
            // for as "POST sync".
            EXPECT_FALSE(run.b.sync());
            // The line that tells why names the request that failed.
            EXPECT_TRUE(log.says(u"run failed: "_s + requests[failing].section(u'/', 0, 0))) << log.lines.join(u'\n');
            EXPECT_EQ(run.strip(), u"Sync Failed"_s);
            EXPECT_EQ(run.b->app.lastSyncMode(), StatusIcon::RedSlash);
            // Had the time moved on, the next run could pass over changes that this one never
            // stored.
            EXPECT_EQ(run.b.tables().user.getLastSyncTime(), syncTime);
            EXPECT_EQ(run.b->mobile.bLoggedInBefore(), !firstSync);
            EXPECT_TRUE(run.b.sync());
        }
        // Compared on both sides, since an upload may have been applied although its answer was
        // lost: sending it again must neither double nor drop a record.
        EXPECT_THAT(TwoDevices::contents(run.b), testing::ContainerEq(expected));
        EXPECT_THAT(Snapshot::ofAccount(run.server, Device::USER).lines(), testing::ContainerEq(expected));
    }
}

INSTANTIATE_TEST_SUITE_P(EachRequest, FaultyRun,
                         testing::Combine(testing::Values(Fault::Refused, Fault::Unanswered, Fault::Garbage,
                                                          Fault::Error, Fault::SessionExpired),
                                          testing::Bool()));

TEST_F(Sync, AnAnswerInAnyOtherFormFailsTheRunAndStoresNothing)
{
    connect();
    const QByteArray entity = "<entity><key>k</key><name>Intruder</name></entity>";
    // Most bodies carry a readable entity, so a lenient parser would store it before noticing the
    // fault around it. The long declaration would grow about 10 kB into 4000 x 2000 = 8,000,000
    // characters if its references were expanded.
    const QByteArray answers[] = {
        "<entities>" + entity,
        "<entities>" + entity + "</entities><more/>",
        "<!DOCTYPE entities [<!ENTITY a 'b'>]><entities>" + entity + "</entities>",
        // Declarations are refused wherever they stand, before a reference can expand them.
        "<entities><entity><key>k</key><name><!DOCTYPE x [<!ENTITY a 'AAAA'>]>&a;</name></entity></entities>",
        "<entities>" + entity + "<!DOCTYPE x [<!ENTITY a 'b'>]></entities>",
        "<entities>" + entity + "</entities><!DOCTYPE x [<!ENTITY a 'b'>]>",
        "<entities><entity><key>k</key><name><!DOCTYPE x [<!ENTITY a '" + QByteArray(4000, 'A') + "'>]>" +
            QByteArray("&a;").repeated(2000) + "</name></entity></entities>",
        "<entities>" + entity + QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000) +
            "</entities>",
        "<html>" + entity + "</html>",
        "<result type='UPDATE' kind='Goal' key='k'>" + entity + "</result>",
        "",
    };
    const QStringList before = contents(a);
    for (const QByteArray &body : answers) {
        server.setAnswers([&](const Request &request) {
            return request.path == u"goals.xml" ? std::optional(standin::Response{.body = body}) : std::nullopt;
        });
        EXPECT_FALSE(a.sync()) << body.left(60).constData();
        EXPECT_EQ(contents(a), before);
    }

    // Well formed, but without a key: as a download it is passed over and the run succeeds, while
    // as the answer to an upload it confirms nothing.
    server.setAnswers([](const Request &request) {
        const standin::Response keyless{.body = "<entities><entity><name>Keyless</name></entity></entities>"};
        return request.method == u"GET" || request.method == u"PUT" ? std::optional(keyless) : std::nullopt;
    });
    EXPECT_TRUE(a.sync());
    EXPECT_EQ(contents(a), before);
    offline(a, [&] { a.renameRitual(RUN, u"Jog"_s); });
    EXPECT_FALSE(a.sync()) << "The upload was left unconfirmed";
}

TEST_F(Sync, AHangingServerEndsTheRunAfterThirtySecondsAndATestDoesNotClearTheMark)
{
    connect();
    const QString syncTime = a.tables().user.getLastSyncTime();
    bool hangs = false;
    when(u"GET goals"_s, [&] {
        hangs = true;
        return Fault::Hang;
    });
    // Gives A something to miss: the final agreement needs this pearl to come down after the
    // broken run.
    b.mark(RUN, DAY, u".G"_s);
    b.settle();
    a.send(DatabaseSyncEvent{.type = DatabaseSyncEvent::STARTSYNC});
    // The clock may move only once the request has reached the server; advanced earlier, the
    // thirty seconds could pass before the wait began.
    ASSERT_TRUE(waitUntil([&] { return hangs; }));
    a.clock->advance(30s);
    a.send(DatabaseSyncEvent{.type = DatabaseSyncEvent::TESTCONNECTION});
    a.settle();
    EXPECT_EQ(a->mobile.nLatestConnectionResults(), ConnectionResult::SignedIn);
    EXPECT_EQ(a.tables().user.getLastSyncTime(), syncTime);
    expectAgreement();
}

TEST_F(Sync, ADownloadThatCannotBeStoredIsUndoneAndFailsTheRun)
{
    connect();
    b.mark(RUN, DAY.addDays(7), u"G......G"_s);
    b.settle();
    // RAISE(FAIL) stops the statement but keeps what the transaction stored before it, so taking
    // back the other rows is left to the run itself. The pearls lie a week apart, and the one
    // outside the refused week must be gone too.
    a.sql(u"CREATE TRIGGER full BEFORE INSERT ON goallogs WHEN new.week = 12 BEGIN SELECT RAISE(FAIL, 'full'); END"_s);
    EXPECT_FALSE(a.sync());
    EXPECT_EQ(a.pearls(RUN, DAY.addDays(7), 1), u"."_s);
    a.sql(u"DROP TRIGGER full"_s);
    expectAgreement();
}

TEST_F(Sync, LogsHeldToBeStoredTogetherAreKeptByAFailedRunAndNeverStoredBehindItsSyncTime)
{
    connect();
    const QString syncTime = a.tables().user.getLastSyncTime();
    // Weeks away from the shown one, whose answers wait to be stored with others. With one ritual, each pearl also
    // makes its day awesome, which comes in an answer after the ritual's.
    const QDate away = DAY.addDays(-28);
    const QDate further = DAY.addDays(-35);
    b.mark(RUN, away, u"G"_s);
    b.settle();
    // The ritual's log has arrived by the time this request fails. The pearl is kept, yet the sync
    // time stands still, so the following run starts from the old time again.
    when(u"GET awesomes"_s, [] { return Fault::Refused; });
    EXPECT_FALSE(a.sync());
    EXPECT_EQ(a.pearls(RUN, away, 1), u"G"_s);
    EXPECT_EQ(a.tables().user.getLastSyncTime(), syncTime);

    b.mark(RUN, further, u"B"_s);
    b.settle();
    // Now the storing fails instead, and only for the awesome log. The week is worked out with A's
    // own first day, because the number stored for a date depends on it.
    a.sql(u"CREATE TRIGGER full BEFORE INSERT ON goallogs WHEN new.week = %1 AND new.goalkey = '%2' "
          "BEGIN SELECT RAISE(FAIL, 'full'); END"_s.arg(DateDealings::recordOf(further, a->app.firstDay())->week)
              .arg(Keys::AWESOME_GOAL));
    EXPECT_FALSE(a.sync());
    EXPECT_EQ(a.tables().user.getLastSyncTime(), syncTime);
    a.sql(u"DROP TRIGGER full"_s);
    expectAgreement();
    EXPECT_EQ(a.pearls(RUN, further, 1), u"B"_s);
}

/// The ritual is deleted here while a pearl of it goes up: after the answer was lost, or before it comes.
struct DeletedWhileItsPearlGoesUp : testing::TestWithParam<bool>, TwoDevices {};

TEST_P(DeletedWhileItsPearlGoesUp, ThePearlComesBackWithTheRitualThatTheOtherDeviceKeeps)
{
    const bool answered = GetParam();
    connect();
    ASSERT_TRUE(b.sync());
    // When answered, the deletion happens inside the request, before the server's reply reaches A.
    // Otherwise the upload's answer is lost, and the deletion follows once A has settled.
    when(u"PUT goallogs"_s, [this, answered] {
        if (!answered)
            return Fault::Unanswered;
        a.deleteRitual(RUN);
        return Fault::None;
    });
    a.mark(RUN, DAY.addDays(2), Pearl::Blue);
    a.settle();
    if (!answered)
        a.deleteRitual(RUN);
    a.settle();
    b.renameRitual(RUN, u"Walk"_s); // Brings the ritual back, since the other device's edit came later.
    b.settle();
    ASSERT_TRUE(a.sync() && b.sync());
    // The 14 days start a week before DAY: G and B at 0 and 1, G at 7 for DAY itself, and at 9 the
    // blue pearl of DAY + 2 that was on its way during the deletion.
    for (const Device *device : {&a, &b})
        EXPECT_EQ(device->pearls(u"Walk"_s, DAY.addDays(-7), 14), u"GB.....G.B...."_s);
    expectAgreement();
}

INSTANTIATE_TEST_SUITE_P(, DeletedWhileItsPearlGoesUp, testing::Bool(),
                         [](const auto &info) { return info.param ? "BeforeItsAnswer" : "AfterItsAnswerWasLost"; });
