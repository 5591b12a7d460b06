#include "database/sync/TwoDevices.h"
#include "events/CommentEvent.h"
#include "services/SHA1.h"
#include "standins/Latency.h"

#include <QDir>

// Each account keeps its own records on a device that several people share.
namespace {

const QString BOB = u"bob@example.org"_s;
const QString CY = u"cy@example.org"_s;
const QString DAN = u"dan@example.org"_s;

struct AccountSwitch : testing::Test, TwoDevices {
    /// Ada has Run, made on A; Bob has Swim and Dive, made on B; Cy has Yoga, made on B after them.
    void SetUp() override
    {
        a.addRitual(RUN);
        a.mark(RUN, DAY.addDays(-7), u"GB.....G"_s);
        a.signUp();
        ASSERT_EQ(otherAccountWithAHistory(), BOB);
        b.addRitual(u"Dive"_s);
        b.settle();
        b.signUp(CY);
        b.addRitual(u"Yoga"_s);
        b.mark(u"Yoga"_s, DAY, u"GB"_s);
        b.settle();
    }

    /// Every record of the account bears its own identifier, and its logs belong to its own rituals.
    void expectKeysOf(const QString &user) const
    {
        const QString prefix = u"VAR_"_s + server.settings(user)->uniqueid + u"__"_s;
        QStringList keys;
        QSet<QString> rituals;
        for (const auto &each : server.categories(user))
            keys.append(each.key);
        for (const auto &each : server.rituals(user)) {
            keys << each.key << each.categorykey;
            rituals.insert(each.key);
        }
        for (const auto &each : server.weekLogs(user)) {
            keys << each.key;
            EXPECT_TRUE(rituals.contains(each.goalkey)) << user << " has a log of " << each.goalkey;
        }
        for (const auto &each : server.awesomeLogs(user))
            keys.append(each.key);
        for (const QString &key : std::as_const(keys))
            EXPECT_TRUE(key.isEmpty() || key.startsWith(prefix)) << user << " holds " << key;
    }

    /// What the device shows, and the file that it has open, are what the account holds on the server.
    static void expectShows(const TwoDevices &test, const Device &device, const QString &user)
    {
        EXPECT_EQ(device->app.username, user);
        EXPECT_THAT(contents(device), testing::ContainerEq(Snapshot::ofAccount(test.server, user).lines()));
        QStringList shown = device.rows().filter(QRegularExpression(u"^[^[]"_s));
        shown.sort();
        QStringList held;
        for (const standin::Ritual &ritual : test.server.rituals(user))
            held.append(ritual.name);
        held.sort();
        EXPECT_EQ(shown, held);
    }

    /// Bob's changes on A that wait for a sync: one of every kind.
    void changeAllOffline()
    {
        offline(a, [this] {
            a.addCategory(u"Private"_s);
            a.addRitual(u"Secret"_s, 0, u"Private"_s);
            for (const QString &name : {u"Swim"_s, u"Dive"_s, u"Secret"_s})
                a.mark(name, DAY.addDays(1), u"G"_s);
            a.deleteRitual(u"Dive"_s);
            a.send(
                CommentEvent{CommentEvent::COMMENTEVENT, CRUD::CREATE, {.comment = u"Cold"_s, .week = 10, .dow = 2}});
        });
        const QStringList unsent = a.sql(
            u"SELECT 'category' FROM categories WHERE onserver <> 0 UNION SELECT 'ritual ' || onserver FROM goals "
            "WHERE onserver <> 0 UNION SELECT iif(goalname = '__AWESOME__', 'awesome', 'log') FROM goallogs WHERE "
            "onserver IN (1, 2) UNION SELECT 'comment' FROM comments WHERE onserver <> 0 ORDER BY 1"_s);
        ASSERT_EQ(unsent,
                  (QStringList{u"awesome"_s, u"category"_s, u"comment"_s, u"log"_s, u"ritual 2"_s, u"ritual 3"_s}));
    }
};

} // namespace

namespace {

/// Switches back and forth between accounts on A, with and without changes that wait; after each switch every account
/// on the server holds just what was made under it, and A shows only the signed-in account's.
void playSwitches(AccountSwitch &test)
{
    const struct {
        const char *what;
        std::function<void(AccountSwitch &)> act;
        QString shown; ///< The account signed in on A afterwards.
        QMap<QString, QStringList> held;
    } steps[] = {
        {"a switch with nothing unsent",
         [](auto &t) { t.a.signIn(BOB); },
         BOB,
         {{Device::USER, {TwoDevices::RUN}}, {BOB, {u"Dive"_s, u"Swim"_s}}, {CY, {u"Yoga"_s}}}},
        {"a switch with unsent changes of every kind",
         [](auto &t) {
             t.changeAllOffline();
             t.a.signIn(Device::USER);
         },
         Device::USER,
         {{Device::USER, {TwoDevices::RUN}}, {BOB, {u"Dive"_s, u"Swim"_s}}, {CY, {u"Yoga"_s}}}},
        {"back again, where the changes go up",
         [](auto &t) { t.a.signIn(BOB); },
         BOB,
         {{Device::USER, {TwoDevices::RUN}}, {BOB, {u"Secret"_s, u"Swim"_s}}, {CY, {u"Yoga"_s}}}},
        {"a third account",
         [](auto &t) { t.a.signIn(CY); },
         CY,
         {{Device::USER, {TwoDevices::RUN}}, {BOB, {u"Secret"_s, u"Swim"_s}}, {CY, {u"Yoga"_s}}}},
    };
    Device &a = test.a;
    for (const auto &step : steps) {
        SCOPED_TRACE(step.what);
        step.act(test);
        for (const auto &[user, rituals] : step.held.asKeyValueRange()) {
            EXPECT_EQ(test.ritualsOf(user), rituals) << user;
            test.expectKeysOf(user);
        }
        AccountSwitch::expectShows(test, a, step.shown);
    }
    // Bob's comment stayed in Bob's file, and the device knows nothing of the others' categories.
    EXPECT_EQ(a.sql(u"SELECT comment FROM comments"_s), QStringList());
    a.signIn(BOB);
    EXPECT_EQ(a.sql(u"SELECT comment FROM comments"_s), QStringList{u"Cold"_s});
    EXPECT_THAT(a.categories(), testing::Contains(u"Private"_s));
    AccountSwitch::expectShows(test, a, BOB);
    a.signIn(Device::USER);
    EXPECT_THAT(a.categories(), testing::Not(testing::Contains(u"Private"_s)));
    AccountSwitch::expectShows(test, a, Device::USER);
}

} // namespace

TEST_F(AccountSwitch, EachAccountHoldsWhatWasMadeUnderItAndTheDeviceShowsOnlyItsOwn)
{
    playSwitches(*this);
}

TEST_F(AccountSwitch, AServerThatTakesItsTimeChangesNothingOfWhatEachAccountHolds)
{
    // Each request takes as long as on a phone network, so that every answer comes on a later turn than its request.
    const quint32 seed = QRandomGenerator::global()->generate();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    server.latency().setDelays(std::chrono::milliseconds(100), std::chrono::milliseconds(300), seed);
    playSwitches(*this);
}

TEST_F(AccountSwitch, ADeviceUsedWithoutAnAccountGivesItsRecordsToTheFirstThatSignsUp)
{
    Device c{options()};
    c.addRitual(u"Walk"_s);
    c.mark(u"Walk"_s, DAY, u"G.G"_s);
    c.signUp(DAN);
    EXPECT_EQ(ritualsOf(DAN), QStringList{u"Walk"_s});
    expectKeysOf(DAN);
    expectShows(*this, c, DAN);
    EXPECT_EQ(c->instances.database.path(), c.path(Schema::FILE_NAME));

    c.signIn(BOB);
    expectShows(*this, c, BOB);
    EXPECT_EQ(ritualsOf(DAN), QStringList{u"Walk"_s});
    EXPECT_EQ(ritualsOf(BOB), (QStringList{u"Dive"_s, u"Swim"_s}));
}

TEST_F(AccountSwitch, WhatBelongsToAnAccountFollowsItAndTheDevicesOwnSettingsStay)
{
    a.setFirstDay(FirstDay::Monday);
    a.settle();
    a->platform.settings->saveValue(u"nosounds"_s, true);
    a->platform.settings->saveValue(u"pearltype"_s, 5);
    const QString adaTime = a.tables().user.getLastSyncTime();
    ASSERT_TRUE(a->mobile.b2WaySync());

    // Bob turned two-way sync off on B, and his history comes down as a first sync.
    server.clearRequests();
    a.signIn(BOB);
    EXPECT_FALSE(a->mobile.b2WaySync());
    EXPECT_TRUE(a->mobile.bLoggedInBefore());
    EXPECT_EQ(a->app.uniqueID(), server.settings(BOB)->uniqueid);
    EXPECT_TRUE(sent(u"GET"_s).contains(u"GET goallogs.xml"_s));
    EXPECT_NE(a.tables().user.getLastSyncTime(), adaTime);

    a.restart();
    EXPECT_EQ(a->app.username, BOB);
    EXPECT_EQ(a->app.uniqueID(), server.settings(BOB)->uniqueid);
    EXPECT_FALSE(a->mobile.b2WaySync());
    EXPECT_TRUE(a->app.bMuteSounds);
    EXPECT_EQ(a->platform.settings->value(u"pearltype"_s).toInt(), 5);
    expectShows(*this, a, BOB);

    a.signIn(Device::USER);
    EXPECT_TRUE(a->mobile.b2WaySync());
    EXPECT_EQ(a->app.uniqueID(), server.settings(Device::USER)->uniqueid);
    expectShows(*this, a, Device::USER);
    // Two accounts, two files, in the data folder.
    EXPECT_EQ(QDir(a.path()).entryList({u"*.db"_s}).size(), 2);
}

TEST_F(AccountSwitch, ASignInDuringAnotherAccountsRunLetsNothingMoreOfThatRunThrough)
{
    offline(a, [this] { a.mark(RUN, DAY.addDays(2), u"B"_s); });
    // Ada's run has its downloads under way when Bob's sign-in goes out, and its answers come while he signs in.
    when(u"GET categories"_s, [this] {
        a.send(LoginEvent{.type = LoginEvent::SIGNIN, .user1 = BOB, .pass1 = SHA1::hash(u"secret"_s)});
        return Fault::None;
    });
    a.sync();
    EXPECT_EQ(ritualsOf(BOB), (QStringList{u"Dive"_s, u"Swim"_s}));
    expectKeysOf(BOB);
    expectShows(*this, a, BOB);
    EXPECT_EQ(ritualsOf(Device::USER), QStringList{RUN});

    a.signIn(Device::USER);
    expectShows(*this, a, Device::USER);
    EXPECT_EQ(a.pearls(RUN, DAY.addDays(2), 1), u"B"_s);
}

TEST_F(AccountSwitch, ATapThatWaitsStaysWithTheAccountItWasMadeUnder)
{
    Device c({.window = true, .baseUrl = server.baseUrl(), .now = {DAY.addDays(3), {12, 0}}});
    c.signIn(Device::USER);
    c.window().tap(u"idPearl:Run, Wednesday"_s);
    c.signIn(BOB);
    expectShows(*this, c, BOB);

    c.signIn(Device::USER);
    EXPECT_EQ(c.pearls(RUN, DAY, 4), u"G..G"_s);
    expectShows(*this, c, Device::USER);
}
