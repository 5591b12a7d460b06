#include "database/sync/ClockedPair.h"
#include "views/settings/pages/AccountPages.h"

// One device changes a day, and the other sets it back after having seen the change. However the two devices go on,
// once every window has ended and both have synced twice more, the later choice, the set-back, stands on both.

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

struct SetBack {
    const char *name;
    int after = 0;           ///< Seconds between seeing the change and setting it back.
    bool aChooses = true;    ///< A changes the day and B sets it back, or the other way.
    bool offline = false;    ///< The set-back waits for the network, which comes back 20 s later.
    bool sunday = false;     ///< The day is a Sunday, and the device that sets it back lays its weeks out from Monday.
    bool busy = false;       ///< The device that changed the day taps other days of its week meanwhile.
    bool setterLast = false; ///< In the quiet syncs at the end, the device that set the day back goes first.
};

void PrintTo(const SetBack &row, std::ostream *out)
{
    *out << row.name;
}

struct SetBackDay : testing::TestWithParam<SetBack>, ClockedPair {};

/// How many other days of the week the device that changed the day taps when it is busy, one every 15 s.
constexpr int BUSY_TAPS = 5;

} // namespace

TEST_P(SetBackDay, TheLaterChoiceStandsOnBothDevices)
{
    const SetBack &row = GetParam();
    Device &chooser = row.aChooses ? a : b;
    Device &setter = row.aChooses ? b : a;
    if (row.sunday) {
        setter.setFirstDay(FirstDay::Monday);
        untilBothRest();
    }
    server.latency().setDelays(milliseconds(100), milliseconds(300), 1);
    const QDate sunday = DAY.addDays(7);
    const QDate day = row.sunday ? sunday : sunday.addDays(2);
    QList<QDate> others;
    for (int offset = 1; others.size() < BUSY_TAPS; ++offset) {
        if (sunday.addDays(offset) != day)
            others.append(sunday.addDays(offset));
    }

    chooser.mark(RUN, day, Pearl::Gold);
    untilBothRest();
    ASSERT_TRUE(syncs(setter));
    ASSERT_EQ(setter.pearls(RUN, day, 1), u"G"_s) << "The other device has seen the change";

    // What happens when, in seconds from the moment the change was seen.
    QMultiMap<int, std::function<void()>> timeline;
    if (row.busy) {
        for (int tap = 0; tap < BUSY_TAPS; ++tap)
            timeline.insert(5 + 15 * tap, [&chooser, date = others[tap]] { chooser.mark(RUN, date, Pearl::Gold); });
    }
    timeline.insert(row.after, [&] {
        if (row.offline)
            AccountPages(setter->context).setNetworkDisabled(true);
        setter.mark(RUN, day, Pearl::None);
    });
    if (row.offline)
        timeline.insert(row.after + 20, [&] { AccountPages(setter->context).setNetworkDisabled(false); });
    int now = 0;
    for (auto event = timeline.cbegin(); event != timeline.cend(); ++event) {
        wait(seconds(event.key() - now));
        now = event.key();
        (*event)();
    }
    untilBothRest();

    pastEveryWindow();
    for (Device *device : row.setterLast ? std::array{&chooser, &setter} : std::array{&setter, &chooser}) {
        EXPECT_TRUE(device->sync());
    }
    for (Device *device : row.setterLast ? std::array{&chooser, &setter} : std::array{&setter, &chooser}) {
        EXPECT_TRUE(device->sync());
    }
    const QString due = u"."_s + QString(BUSY_TAPS, row.busy ? u'G' : u'.');
    for (const Device *device : {&a, &b}) {
        QString shown = device->pearls(RUN, day, 1);
        for (const QDate &date : std::as_const(others))
            shown += device->pearls(RUN, date, 1);
        EXPECT_EQ(shown, due) << (device == &a ? "A" : "B") << ": the set-back day, then the other days";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sync, SetBackDay,
    testing::Values(
        SetBack{.name = "After0s", .after = 0}, SetBack{.name = "After10s", .after = 10},
        SetBack{.name = "After30s", .after = 30}, SetBack{.name = "After55s", .after = 55},
        SetBack{.name = "After10sWhileTheOtherTaps", .after = 10, .busy = true},
        SetBack{.name = "After30sWhileTheOtherTaps", .after = 30, .busy = true},
        SetBack{.name = "After55sWhileTheOtherTaps", .after = 55, .busy = true},
        SetBack{.name = "After30sWhileTheOtherTapsSetterLast", .after = 30, .busy = true, .setterLast = true},
        SetBack{.name = "BChoosesAndASetsBack", .after = 30, .aChooses = false, .busy = true},
        SetBack{.name = "SetBackOffline", .after = 10, .offline = true, .busy = true},
        SetBack{.name = "SundayOfTwoLayouts", .after = 30, .sunday = true, .busy = true},
        SetBack{.name = "SundayOfTwoLayoutsBChooses", .after = 30, .aChooses = false, .sunday = true, .busy = true}),
    [](const auto &info) { return std::string(info.param.name); });
