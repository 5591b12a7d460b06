#include "database/sync/ClockedPair.h"
#include "views/settings/pages/AccountPages.h"

/// When the other device sends its pending change: before the repaired device's history goes up, while it does, or
/// after.
enum class Other { First, Between, After };

struct RecordsLost : testing::TestWithParam<Other>, TwoDevices {};

/// The server really lost the account's records: the device that hears of it sends its whole history again, and a
/// change that the other device had not sent yet survives it.
TEST_P(RecordsLost, AFreshDeviceGetsTheWholeHistoryAndNoPendingChangeIsLost)
{
    connect();
    a.addCategory(u"Health"_s);
    a.addRitual(u"Swim"_s, 0, u"Health"_s);
    a.mark(u"Swim"_s, DAY, u"GB"_s);
    ASSERT_TRUE(a.sync() && b.sync());
    offline(b, [&] { b.mark(RUN, DAY.addDays(1), u"B"_s); });

    when(u"GET goals"_s, [] { return Fault::RecordsLost; });
    EXPECT_FALSE(a.sync());
    ASSERT_TRUE(server.rituals(Device::USER).isEmpty());
    if (GetParam() == Other::First) {
        EXPECT_TRUE(b.sync());
    } else if (GetParam() == Other::Between) {
        when(u"PUT goallogs"_s, [this] {
            EXPECT_TRUE(b.sync());
            return Fault::None;
        });
    }
    server.clearRequests();
    EXPECT_TRUE(a.sync());
    // Each log goes up once, after the one look at the server's weeks around it that the merge by day needs.
    const QString session = server.requests().first().session;
    const auto sentByA = [&](const QString &method, const QStringList &paths) {
        return std::ranges::count_if(server.requests(), [&](const Request &request) {
            return request.session == session && request.method == method &&
                   std::ranges::any_of(paths, [&](const QString &path) { return request.path.startsWith(path); });
        });
    };
    const qsizetype logs = a.sql(u"SELECT 1 FROM goallogs"_s).size();
    EXPECT_EQ(sentByA(u"PUT"_s, {u"goallogs/"_s, u"awesomes/"_s}), logs);
    EXPECT_EQ(sentByA(u"GET"_s, {u"goallogs.xml"_s, u"awesomes.xml"_s}), logs + 2) << "with the run's two downloads";

    EXPECT_TRUE(b.sync() && a.sync() && b.sync());
    Device c{options()};
    c.signIn();
    expectSameOnEveryDate(&c, DAY.addDays(-7), 14);
    EXPECT_EQ(c.pearls(RUN, DAY.addDays(-7), 9), u"GB.....GB"_s);
    EXPECT_EQ(c.pearls(u"Swim"_s, DAY, 2), u"GB"_s);
    EXPECT_EQ(c.categories(), a.categories());
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, RecordsLost, testing::Values(Other::First, Other::Between, Other::After));

/// When the other device's pearls are made, or, when they wait for the network, when that comes back: at the arrival
/// of a request of the run that hears of the loss, or of the one after it, which repairs.
struct Meanwhile {
    const char *request;
    bool pending = false;
    bool firstRun = false;
};

void PrintTo(const Meanwhile &meanwhile, std::ostream *out)
{
    *out << meanwhile.request << (meanwhile.pending ? ", pending" : "") << (meanwhile.firstRun ? ", first run" : "");
}

struct DuringRepair : testing::TestWithParam<Meanwhile>, ClockedPair {
    /// At the arrival of that request, `act`, once.
    void onArrival(const char *request, std::function<void()> act)
    {
        server.setFaults([this, request, act = std::move(act)](const Request &arrived) {
            if ((arrived.method + u' ' + arrived.path).startsWith(QString::fromLatin1(request))) {
                server.setFaults({});
                act();
            }
            return Fault::None;
        });
    }
};

/// The server really lost the records, and while one device sends its history again, against a slow server, the
/// other makes pearls: once the windows have ended, every device has them.
TEST_P(DuringRepair, APearlThatTheOtherDeviceMakesMeanwhileReachesEveryDevice)
{
    const Meanwhile &meanwhile = GetParam();
    ASSERT_TRUE(syncs(b));
    const auto tap = [this] {
        b.mark(RUN, DAY.addDays(-7), Pearl::Blue);
        b.mark(RUN, DAY.addDays(2), Pearl::Blue);
        b.mark(RUN, DAY.addDays(9), Pearl::Gold);
    };
    if (meanwhile.pending) {
        AccountPages(b->context).setNetworkDisabled(true);
        tap();
        untilBothRest();
    }
    const auto meanwhileOnB = [&] {
        onArrival(meanwhile.request, [&] {
            if (meanwhile.pending)
                AccountPages(b->context).setNetworkDisabled(false);
            else
                tap();
        });
    };
    server.latency().setDelays(std::chrono::milliseconds(100), std::chrono::milliseconds(300), 3);
    server.setFaults([&](const Request &request) {
        if (!request.is(u"GET", u"goals.xml"))
            return Fault::None;
        if (meanwhile.firstRun)
            meanwhileOnB();
        else
            server.setFaults({});
        return Fault::RecordsLost;
    });
    EXPECT_FALSE(syncs(a));
    if (!meanwhile.firstRun)
        meanwhileOnB();
    EXPECT_TRUE(syncs(a));
    untilBothRest();
    server.setFaults({});
    pastEveryWindow();
    for (Device *device : {&a, &b, &a, &b})
        EXPECT_TRUE(syncs(*device));
    Device c{options()};
    c.signIn();
    for (const Device *device : {&a, &b, &c}) {
        EXPECT_EQ(device->pearls(RUN, DAY.addDays(-7), 17), u"BB.....G.B......G"_s) << (device == &a   ? "A"
                                                                                        : device == &b ? "B"
                                                                                                       : "C");
    }
}

INSTANTIATE_TEST_SUITE_P(Sync, DuringRepair,
                         testing::Values(Meanwhile{"PUT goals"}, Meanwhile{"GET goallogs"}, Meanwhile{"PUT goallogs"},
                                         Meanwhile{"POST sync/finish"}, Meanwhile{"PUT goals", true},
                                         Meanwhile{"PUT goallogs", true}, Meanwhile{"GET goallogs", false, true},
                                         Meanwhile{"GET awesomes", false, true}, Meanwhile{"GET goallogs", true, true},
                                         Meanwhile{"POST sync/finish", true, true}));
