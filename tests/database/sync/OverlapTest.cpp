#include "database/sync/OneClock.h"
#include "database/sync/TwoDevices.h"
#include "views/settings/pages/AccountPages.h"

// Two devices whose uploads of one week overlap in time, against a server that takes its time over each request.
// Once the clocks have moved past any upload that could still overlap and both devices have synced twice more,
// every pearl that only one of them set is on both and on a fresh device, and a date that both set shows one of the
// two everywhere.

namespace {

using std::chrono::milliseconds;
using Latency = standin::Latency;

/// As the user's switch in the settings does it.
void allowNetwork(Device &device, bool allowed)
{
    AccountPages(device->context).setNetworkDisabled(!allowed);
}

class Overlap;

struct Pattern {
    const char *name;
    void (*play)(Overlap &);
};

void PrintTo(const Pattern &pattern, std::ostream *out)
{
    *out << pattern.name;
}

class Overlap : public testing::TestWithParam<Pattern>, public OneClock, public TwoDevices {
public:
    Overlap() : TwoDevices([this](DeviceOptions &options) { join(options); })
    {
        drive(server);
        connect();
    }

    Latency &latency() { return server.latency(); }

    /// A week of its own for each case, three apart, so that no upload reads another case's weeks.
    QDate nextSunday() { return DAY.addDays(qint64(DAYS_PER_WEEK) * 3 * ++_cases); }

    void tap(Device &device, QDate date, Pearl pearl)
    {
        device.mark(RUN, date, pearl);
        _set[date][&device] = u".GB"[static_cast<int>(pearl)];
    }

    /// The server applies the next reading of weeks at once, and answers it that late.
    void answerNextReadingLate(milliseconds delay)
    {
        latency().holdBackAnswer([](const Request &request) { return request.is(u"GET", u"goallogs.xml"); }, delay);
    }

    void untilBothRest()
    {
        EXPECT_TRUE(runUntil([this] { return idle(a) && idle(b); }, std::chrono::minutes(2)))
            << "The devices never come to rest";
    }

    void expectEveryPearlKept()
    {
        latency().setDelays(milliseconds(0), milliseconds(0), 0);
        wait(ServerCopy::LONGEST_OVERLAP + std::chrono::seconds(1));
        for (Device *device : {&a, &b, &a, &b})
            EXPECT_TRUE(device->sync()) << "A clean run fails";
        Device c(options());
        c.signIn();
        for (const auto &[date, byDevice] : _set.asKeyValueRange()) {
            const QString shown = a.pearls(RUN, date, 1);
            EXPECT_TRUE(shown.size() == 1 && byDevice.values().contains(shown.front()))
                << date.toString(Qt::ISODate) << " shows " << shown << " on A";
            EXPECT_EQ(b.pearls(RUN, date, 1), shown) << date.toString(Qt::ISODate) << " on B";
            EXPECT_EQ(c.pearls(RUN, date, 1), shown) << date.toString(Qt::ISODate) << " on C";
        }
    }

private:
    int _cases = 0;
    QMap<QDate, QMap<const Device *, QChar>> _set; ///< The last pearl that each device set on a date.
};

/// A taps a day online, and B another day of that week a moment later.
void sweptOffsets(Overlap &test)
{
    for (const int perRequest : {100, 200, 300}) {
        test.latency().setDelays(milliseconds(perRequest), milliseconds(perRequest), 1);
        for (int offset = 0; offset <= perRequest + 100; offset += 25) {
            const QDate sunday = test.nextSunday();
            test.tap(test.a, sunday.addDays(2), Pearl::Gold);
            test.wait(milliseconds(offset));
            test.tap(test.b, sunday.addDays(4), Pearl::Blue);
            test.untilBothRest();
        }
    }
}

/// B starts its weeks on Monday, so a Sunday stands in A's week that it opens and in B's that it closes. The weeks
/// around a Sunday are the other device's, in its layout: the week in which the Sunday's device holds it hides it, and
/// the day goes up in the neighbour that shows it. The other device taps another day of that neighbour, and the
/// server answers its reading late, though not so late that it reads again.
void sundayOfTwoLayouts(Overlap &test)
{
    test.b.setFirstDay(FirstDay::Monday);
    test.untilBothRest();
    for (const int late : {300, 800}) {
        for (Device *sundays : {&test.b, &test.a}) {
            Device &other = sundays == &test.a ? test.b : test.a;
            const QDate sunday = test.nextSunday();
            test.tap(other, sunday.addDays(-2), Pearl::Gold);
            test.tap(other, sunday.addDays(1), Pearl::Gold);
            test.untilBothRest();
            test.answerNextReadingLate(milliseconds(late));
            test.tap(other, sunday.addDays(&other == &test.a ? 3 : -4), Pearl::Blue);
            test.wait(milliseconds(100));
            test.tap(*sundays, sunday, Pearl::Blue);
            test.untilBothRest();
        }
    }
}

/// B reads a week before A's pearl goes up, and sends the week back without it; A keeps its pearl and sends it again,
/// and B, having read again just before, sends the week back without it once more.
void twiceReadBefore(Overlap &test)
{
    const auto laterReading = [&test](Device &device, QDate date) {
        test.answerNextReadingLate(milliseconds(800));
        test.tap(device, date, Pearl::Gold);
        test.wait(milliseconds(50));
    };
    for (const Pearl pearl : {Pearl::Blue, Pearl::None}) {
        const QDate sunday = test.nextSunday();
        test.tap(test.a, sunday.addDays(3), Pearl::Gold);
        test.untilBothRest();
        laterReading(test.b, sunday.addDays(1));
        test.tap(test.a, sunday.addDays(3), pearl);
        test.untilBothRest();
        laterReading(test.b, sunday.addDays(5));
        test.tap(test.a, sunday.addDays(6), Pearl::Gold); // Its reading shows B's upload.
        test.untilBothRest();
        EXPECT_TRUE(test.a.sync());
    }
}

/// A changes a day, and B sets it back once it has seen the change. Until the window ends each device keeps its own
/// pearl whenever it syncs, since neither can tell that from an overlapping upload; then the two agree on one.
void setBackOnPurpose(Overlap &test)
{
    const QDate day = test.nextSunday().addDays(2);
    test.tap(test.a, day, Pearl::Gold);
    test.untilBothRest();
    test.tap(test.a, day, Pearl::Blue);
    test.untilBothRest();
    EXPECT_TRUE(test.b.sync());
    test.tap(test.b, day, Pearl::Gold);
    test.untilBothRest();
    for (int turn = 0; turn < 3; ++turn) {
        for (Device *device : {&test.a, &test.b})
            EXPECT_TRUE(device->sync());
    }
}

/// Both come back online together, with taps made offline on other days of one week.
void concurrentRunsAfterOfflineTaps(Overlap &test)
{
    QRandomGenerator random(7);
    for (quint32 pair = 0; pair < 50; ++pair) {
        const QDate sunday = test.nextSunday();
        QList<int> days{0, 1, 2, 3, 4, 5, 6};
        std::shuffle(days.begin(), days.end(), random);
        int next = 0;
        for (Device *device : {&test.a, &test.b}) {
            allowNetwork(*device, false);
            for (int taps = 1 + random.bounded(3); taps > 0; --taps)
                test.tap(*device, sunday.addDays(days[next++]), static_cast<Pearl>(1 + random.bounded(2)));
        }
        test.untilBothRest();
        test.latency().setDelays(milliseconds(100), milliseconds(300), pair);
        allowNetwork(test.a, true);
        test.wait(milliseconds(random.bounded(1500)));
        allowNetwork(test.b, true);
        test.untilBothRest();
    }
}

/// The server applies A's reading of its week at once, but answers late; B taps another day a second after A.
void oneSlowAnswer(Overlap &test)
{
    for (const int seconds : {2, 5, 10, 25}) {
        const QDate sunday = test.nextSunday();
        test.answerNextReadingLate(std::chrono::seconds(seconds));
        test.tap(test.a, sunday.addDays(2), Pearl::Gold);
        test.wait(std::chrono::seconds(1));
        test.tap(test.b, sunday.addDays(4), Pearl::Blue);
        test.untilBothRest();
    }
}

struct NetworkComesBack : testing::Test, OneClock, TwoDevices {
    NetworkComesBack() : TwoDevices([this](DeviceOptions &options) { join(options); })
    {
        drive(server);
        connect();
    }
};

} // namespace

TEST_F(NetworkComesBack, EachDeviceWaitsARandomMomentBeforeItSignsInAndSyncs)
{
    a->platform.random.seed(1);
    b->platform.random.seed(2);
    for (Device *device : {&a, &b})
        allowNetwork(*device, false);
    const QDateTime back = clock->now();
    QList<QDateTime> signIns;
    int runs = 0;
    server.setFaults([&](const Request &request) {
        if (request.is(u"POST", u"signin"))
            signIns.append(clock->now());
        runs += request.is(u"POST", u"sync/start") ? 1 : 0;
        return Fault::None;
    });
    for (Device *device : {&a, &b})
        allowNetwork(*device, true);
    ASSERT_TRUE(runUntil([&] { return runs == 2 && idle(a) && idle(b); }, std::chrono::seconds(10)));
    ASSERT_EQ(signIns.size(), 2);
    EXPECT_NE(signIns[0], signIns[1]);
    for (const QDateTime &signIn : std::as_const(signIns))
        EXPECT_LT(back.msecsTo(signIn), 3000);
}

TEST_P(Overlap, EveryPearlThatOneDeviceSetIsKeptEverywhere)
{
    GetParam().play(*this);
    expectEveryPearlKept();
}

INSTANTIATE_TEST_SUITE_P(Sync, Overlap,
                         testing::Values(Pattern{"SweptOffsets", sweptOffsets},
                                         Pattern{"SundayOfTwoLayouts", sundayOfTwoLayouts},
                                         Pattern{"TwiceReadBefore", twiceReadBefore},
                                         Pattern{"SetBackOnPurpose", setBackOnPurpose},
                                         Pattern{"ConcurrentRunsAfterOfflineTaps", concurrentRunsAfterOfflineTaps},
                                         Pattern{"OneSlowAnswer", oneSlowAnswer}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SentLogs, AFileFromBeforeGetsTheDaysOfItsUploadsAndKeepsWhatWaitsForAnAnswer)
{
    Device device;
    device.sql(u"DROP TABLE sentlogs"_s);
    device.sql(u"CREATE TABLE sentlogs (goalkey TEXT NOT NULL, week INTEGER NOT NULL, value INTEGER, "
               "PRIMARY KEY (goalkey, week)) WITHOUT ROWID"_s);
    device.sql(u"INSERT INTO sentlogs VALUES ('VAR_u7__Run_12', 860, 5)"_s);
    device.restart();
    ASSERT_TRUE(device.tables().sqlConnection.awaitCheck());
    EXPECT_EQ(device.sql(u"SELECT goalkey, week, value, earlier, IFNULL(until, 'none') FROM sentlogs"_s),
              QStringList{u"VAR_u7__Run_12|860|5|0|none"_s});
}

/// Without two-way sync a device has no runs that download, and so its uploads' readings end what it remembers.
TEST_F(Sync, ADeviceWithoutTwoWaySyncTakesASetBackThatComesAfterItsWindow)
{
    connect();
    AccountPages(a->context).setTwoWaySync(false);
    a.settle();
    a.mark(RUN, DAY.addDays(2), Pearl::Blue);
    ASSERT_TRUE(a.sync());
    for (Device *device : {&a, &b})
        device->clock->advance(ServerCopy::LONGEST_OVERLAP + std::chrono::seconds(1));
    a.mark(RUN, DAY.addDays(3), Pearl::Gold); // Its upload reads the week first, past the window.
    ASSERT_TRUE(a.sync() && b.sync());
    b.mark(RUN, DAY.addDays(2), Pearl::None); // On purpose, long after A's change.
    ASSERT_TRUE(b.sync());
    a.mark(RUN, DAY.addDays(4), Pearl::Gold);
    ASSERT_TRUE(a.sync() && b.sync());
    for (const Device *device : {&a, &b})
        EXPECT_EQ(device->pearls(RUN, DAY.addDays(2), 3), u".GG"_s);
}
