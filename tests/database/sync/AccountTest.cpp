/*
 * Checks how a device gets, loses and regains its session, and what leaves it or stays on it
 * meanwhile. The tests script the server's answers with setFaults or when, drive device A through
 * runs, restarts and sign-ins, and then count the requests sent or compare stored records.
 * Clearing the requests first makes such counts start from zero.
 */
#include "database/sync/TwoDevices.h"
#include "events/CommentEvent.h"
#include "events/NotificationEvent.h"
#include "services/SHA1.h"

#include <QDirIterator>

TEST_F(Sync, ALostSessionSignsInAgainOnceUntilARunSucceeds)
{
    connect();
    // Downloads keep failing as expired even after a good sign-in, so a device without a limit
    // would sign in over and over. One sign-in and a failed run are expected.
    server.setFaults(
        [](const Request &request) { return request.method == u"GET" ? Fault::SessionExpired : Fault::None; });
    server.clearRequests();
    EXPECT_FALSE(a.sync());
    EXPECT_EQ(sent().count(u"POST signin"_s), 1);

    // Two days on, the app signs in by itself; so it does when the sign-in seems to lie ahead of a corrected clock.
    server.setFaults({});
    server.clearRequests();
    const QDateTime signedIn = QDateTime::fromMSecsSinceEpoch(a->platform.settings->value(u"loginTime"_s).toLongLong());
    // The counts are running totals since the requests were cleared. Exactly 48 hours after the
    // sign-in gives 0, one millisecond more gives 1, and a clock 60 seconds before the sign-in
    // adds the second.
    const struct {
        QDateTime now;
        qsizetype signIns;
    } activations[] = {{signedIn.addSecs(qint64(48) * 3600), 0},
                       {signedIn.addSecs(qint64(48) * 3600).addMSecs(1), 1},
                       {signedIn.addSecs(-60), 2}};
    for (const auto &[now, signIns] : activations) {
        a.clock->set(now);
        a->activate();
        a.settle();
        EXPECT_EQ(sent().count(u"POST signin"_s), signIns) << now.toString(Qt::ISODateWithMs);
    }

    // The second round shows that a successful run allows a new sign-in: were the one attempt not
    // given back, the second expiry would fail the run.
    for (int time = 0; time < 2; ++time) {
        server.expireSessions();
        EXPECT_TRUE(a.sync());
    }
}

TEST_F(Sync, AStoredSignInTimeOfZeroOrBelowSignsNothingInOnActivation)
{
    connect();
    server.clearRequests();
    // The lowest qint64 is among them because subtracting it from the present time would overflow.
    for (const qint64 stored : {std::numeric_limits<qint64>::min(), qint64(-1), qint64(0)}) {
        a->platform.settings->saveValue(u"loginTime"_s, stored);
        a->activate();
        a.settle();
    }
    EXPECT_EQ(sent().count(u"POST signin"_s), 0);
}

TEST_F(Sync, ASignInThatFailedAfterALostSessionIsTriedAgainByTheNextRun)
{
    connect();
    a.mark(RUN, DAY, u"..G"_s);
    int signIns = 0;
    // The counter steers the script: downloads are expired until a sign-in has been tried, the
    // first sign-in is refused, and the second goes through.
    server.setFaults([&signIns](const Request &request) {
        if (request.method == u"GET")
            return signIns ? Fault::None : Fault::SessionExpired;
        if (request.path == u"signin")
            return ++signIns == 1 ? Fault::Refused : Fault::None;
        return Fault::None;
    });
    EXPECT_FALSE(a.sync());
    EXPECT_EQ(signIns, 1);

    // The result is left open here; what counts is that this run brings the second sign-in.
    a.sync();
    a.settle();
    EXPECT_EQ(signIns, 2);
    EXPECT_TRUE(a.sync());
    expectAgreement();
}

TEST_F(Sync, AResetAnswerToAnyRequestRepairsOnce)
{
    connect();
    for (const bool repairs : {true, false}) {
        when(u"GET goals"_s, [] { return Fault::DatabaseReset; });
        EXPECT_FALSE(a.sync());
        // After the first reset the device holds logs marked as local only; after the second it
        // holds none, though the run fails both times.
        EXPECT_EQ(!a.tables().logs.getGoalLogsLocalOnly(true).isEmpty(), repairs);
        expectAgreement();
    }
}

TEST_F(Sync, AnotherAccountsHistoryComesDownWhole)
{
    // This account's history was made on B, so B's contents are the measure for A below.
    const QString other = otherAccountWithAHistory();
    a.signUp();

    a.signIn(other);
    EXPECT_EQ(a->app.uniqueID(), server.settings(other)->uniqueid);
    EXPECT_EQ(contents(a), contents(b));
}

TEST_F(Sync, WithoutNetworkAccessNothingLeavesTheDevice)
{
    connect();
    a->platform.settings->saveValue(u"disablenetwork"_s, true);
    server.clearRequests();
    a.restart();
    EXPECT_EQ(a->app.username, Device::USER);
    a.deleteRitual(RUN);
    a.setFirstDay(FirstDay::Monday);
    EXPECT_FALSE(a.sync());
    a.signIn();
    // Covers the restart, the deletion, the changed first day, the run and the explicit sign-in
    // together.
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_FALSE(a->mobile.loggedIn);
}

TEST_F(Sync, NoSecretReachesTheDataFolder)
{
    a.options.adjust = [](Platform &platform) { platform.deployment.MOBILE_SECRET = u"the-access-code"_s; };
    connect();
    when(u"POST signin"_s, [] { return Fault::Refused; });
    a.restart();
    EXPECT_EQ(server.requests().last().fields.value(u"mcode1"_s), u"the-access-code"_s);
    a.signIn();
    when(u"GET goals"_s, [] { return Fault::Garbage; });
    a.sync();
    // The refused sign-in and the garbled answer are there to fill the error log; with an empty
    // one the search below would prove little.
    ASSERT_FALSE(a.errorLog().isEmpty());

    const QStringList secrets{SHA1::hash(u"secret"_s), u"the-access-code"_s, server.requests().last().session};
    for (QDirIterator files(a.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        for (const QString &secret : secrets)
            EXPECT_FALSE(bytes.contains(secret.toUtf8())) << file.fileName();
    }

    // A user name whose digest is gone is no way to sign in.
    a.keyring->secrets.clear();
    server.clearRequests();
    a.restart();
    EXPECT_EQ(sent(), QStringList());
    EXPECT_EQ(a->app.username, Device::USER);
}

TEST_F(Sync, EachCommentTakesTheServersKeyOfItsOwnAndCanBeDownloaded)
{
    connect();
    // Both comments share week and day, so those cannot tell them apart.
    for (const QString &text : {u"Rain"_s, u"Sun"_s})
        a.send(CommentEvent{CommentEvent::COMMENTEVENT, CRUD::CREATE, {.comment = text, .week = 10, .dow = 2}});
    a.settle();
    b.send(DatabaseSyncEvent{.type = DatabaseSyncEvent::GETALLCOMMENTS});
    b.settle();
    // The last two columns show that nothing waits for upload (0) and that the key has the
    // server's form (1).
    const QStringList stored = a.sql(u"SELECT comment, week, dow, onserver, dbkey LIKE 'VAR%' FROM comments"_s);
    EXPECT_EQ(stored, (QStringList{u"Rain|10|2|0|1"_s, u"Sun|10|2|0|1"_s}));
    const QString all = u"SELECT * FROM comments ORDER BY dbkey"_s;
    EXPECT_EQ(b.sql(all), a.sql(all));
}
