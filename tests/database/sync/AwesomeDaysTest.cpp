#include "database/sync/TwoDevices.h"

// An awesome day is a choice like a pearl: however a run is cut and whatever day each device starts its weeks on,
// every device ends with the same awesome days.

namespace {

struct AwesomeCase {
    const char *name;
    FirstDay aFirstDay = FirstDay::Sunday;
    FirstDay bFirstDay = FirstDay::Sunday;
    const char *cutAt = nullptr; ///< The request of B's run that is cut, and how.
    Fault cut = Fault::None;
    bool online = false; ///< B's pearls go up at once.
};

void PrintTo(const AwesomeCase &row, std::ostream *out)
{
    *out << row.name;
}

struct AwesomeDays : testing::TestWithParam<AwesomeCase>, TwoDevices {};

} // namespace

/// B marks the only ritual on a Sunday and a Wednesday, which makes both awesome, while offline; then its run may be
/// cut.
TEST_P(AwesomeDays, EveryDeviceEndsWithTheSameAwesomeDays)
{
    const AwesomeCase &row = GetParam();
    connect();
    a.setFirstDay(row.aFirstDay);
    b.setFirstDay(row.bFirstDay);
    ASSERT_TRUE(a.sync() && b.sync() && a.sync());
    const QDate sunday = DAY.addDays(7);
    // Each of the two weeks that hold the Sunday has an awesome day already.
    a.mark(RUN, sunday.addDays(-3), u"G"_s);
    a.mark(RUN, sunday.addDays(5), u"G"_s);
    ASSERT_TRUE(a.sync() && b.sync());
    if (row.online) {
        b.mark(RUN, sunday, u"G..B"_s);
        b.settle();
    } else {
        offline(b, [&] { b.mark(RUN, sunday, u"G..B"_s); });
    }
    if (row.cutAt) {
        when(QString::fromLatin1(row.cutAt), [&] { return row.cut; });
        EXPECT_FALSE(b.sync());
    }
    for (Device *device : {&b, &a, &b, &a})
        EXPECT_TRUE(device->sync());
    Device c{options()};
    c.signIn();
    for (const Device *device : {&a, &b, &c}) {
        const char *which = device == &a ? "A" : device == &b ? "B" : "C";
        EXPECT_EQ(device->pearls(RUN, sunday.addDays(-3), 9), u"G..G..B.G"_s) << which;
        EXPECT_EQ(device->pearls(Keys::AWESOME_NAME, sunday.addDays(-3), 9), u"G..G..G.G"_s) << which;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sync, AwesomeDays,
    testing::Values(
        AwesomeCase{.name = "BothFromSunday"}, AwesomeCase{.name = "AFromMonday", .aFirstDay = FirstDay::Monday},
        AwesomeCase{.name = "BFromMonday", .bFirstDay = FirstDay::Monday},
        AwesomeCase{.name = "StatusAnswerLost", .cutAt = "POST sync/start", .cut = Fault::Unanswered},
        AwesomeCase{.name = "FirstUploadRefused", .cutAt = "PUT", .cut = Fault::Refused},
        AwesomeCase{.name = "FirstUploadAppliedAndItsAnswerLost", .cutAt = "PUT", .cut = Fault::Unanswered},
        AwesomeCase{.name = "AwesomeUploadAppliedAndItsAnswerLost", .cutAt = "PUT awesomes", .cut = Fault::Unanswered},
        AwesomeCase{.name = "AFromMondayOnline", .aFirstDay = FirstDay::Monday, .online = true},
        AwesomeCase{.name = "BFromMondayOnline", .bFirstDay = FirstDay::Monday, .online = true},
        AwesomeCase{.name = "AFromMondayAndTheFirstUploadLost",
                    .aFirstDay = FirstDay::Monday,
                    .cutAt = "PUT",
                    .cut = Fault::Unanswered}),
    [](const auto &info) { return std::string(info.param.name); });
