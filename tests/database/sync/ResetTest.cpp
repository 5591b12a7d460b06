#include "database/sync/TwoDevices.h"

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
