#include "database/sync/TwoDevices.h"

// Two rituals may come to bear one name: one device renames a ritual to the name that the other has just given a new
// one. The server matches an upload under a key that it does not know by name, so such a pair must never be sent so
// that one takes the other's records.

namespace {

/// What the server does before the two devices sync again.
enum class Then { Nothing, LosesTheRecords };

struct SharedNames : testing::TestWithParam<Then>, TwoDevices {
    /// B adds "Jog" with pearls of its own and syncs; then A, which has not heard of it, renames "Run" to "Jog".
    void makeTwoJogs()
    {
        connect();
        a.editRitual(RUN, [](GoalVO &goal) { goal.reason = u"run"_s; });
        ASSERT_TRUE(a.sync() && b.sync());
        offline(a, [&] { a.renameRitual(RUN, u"Jog"_s); });
        b.addRitual(u"Jog"_s);
        b.editRitual(u"Jog"_s, [](GoalVO &goal) { goal.reason = u"jog"_s; });
        b.mark(u"Jog"_s, DAY, u"..BB"_s);
        ASSERT_TRUE(b.sync() && a.sync() && b.sync());
    }
};

} // namespace

TEST_P(SharedNames, TwoRitualsOfOneNameNeverTradePearls)
{
    makeTwoJogs();
    if (GetParam() == Then::LosesTheRecords) {
        when(u"GET goals"_s, [] { return Fault::RecordsLost; });
        EXPECT_FALSE(a.sync());
    }
    for (Device *device : {&a, &b, &a, &b})
        EXPECT_TRUE(device->sync());
    Device c{options()};
    c.signIn();
    for (const Device *device : {&a, &b, &c}) {
        const char *which = device == &a ? "A" : device == &b ? "B" : "C";
        const QMap<QString, QString> pearls = pearlsByReason(*device, DAY.addDays(-7), 11);
        EXPECT_EQ(pearls.value(u"run"_s), u"GB.....G..."_s) << which;
        EXPECT_EQ(pearls.value(u"jog"_s), u".........BB"_s) << which;
        // A repair sends every ritual under a key that the server no longer knows, so it tells the two apart first.
        QStringList names = device->rows();
        names.removeDuplicates();
        if (GetParam() == Then::LosesTheRecords) {
            EXPECT_EQ(names.size(), device->rows().size()) << which << " shows " << device->rows().join(u", ");
        }
    }
    EXPECT_EQ(server.rituals(Device::USER).size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Sync, SharedNames, testing::Values(Then::Nothing, Then::LosesTheRecords),
                         [](const auto &info) { return info.param == Then::Nothing ? "AsTheyAre" : "AfterALoss"; });
