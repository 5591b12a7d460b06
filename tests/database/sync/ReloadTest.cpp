#include "TwoDevices.h"

#include "events/GoalEvent.h"

TEST_F(Sync, ARunReloadsTheListsOnceAndTheShownWeekAsSoonAsItsLogsArrive)
{
    connect();
    a.mark(RUN, DAY.addDays(1), Pearl::Gold);
    ASSERT_TRUE(a.sync());

    // A tap works on the week as shown, so that must not wait for the end of the run.
    const auto shownMonday = [this] {
        return b.presenter().dayGoals.value(b.rows().indexOf(RUN)).value.at(2, FirstDay::Sunday);
    };
    std::optional<Pearl> beforeTheEnd;
    when(u"POST sync/finish"_s, [&] {
        beforeTheEnd = shownMonday();
        return Fault::None;
    });
    int changes = 0;
    const QObject counter;
    QObject::connect(&b.presenter(), &MobileGoalsPresenter::goalListGroupedChange, &counter, [&] { ++changes; });
    b.send(GoalEvent{.type = GoalEvent::GETDATABASECATEGORIES});
    const int ofOneReload = std::exchange(changes, 0);
    ASSERT_TRUE(b.sync());
    EXPECT_EQ(beforeTheEnd, Pearl::Gold);
    EXPECT_EQ(changes, ofOneReload);
    EXPECT_EQ(shownMonday(), Pearl::Gold);
}

// Until the run's end reloads the lists, the week screen still shows the names that its download has just changed.
TEST_F(Sync, ATapDuringARunLandsOnTheRitualOfItsRowAndOnlyOnTheTappedDay)
{
    connect();
    ASSERT_TRUE(b.sync());
    a.renameRitual(RUN, u"Walk"_s);
    a.addRitual(RUN);
    a.mark(RUN, DAY.addDays(2), Pearl::Blue);
    ASSERT_TRUE(a.sync());

    when(u"POST sync/finish"_s, [&] {
        b.mark(RUN, DAY.addDays(3), Pearl::Gold); // Still the row of the ritual that is now "Walk".
        return Fault::None;
    });
    ASSERT_TRUE(b.sync() && b.sync() && a.sync());
    for (const Device *device : {&a, &b}) {
        EXPECT_EQ(device->pearls(u"Walk"_s, DAY.addDays(-7), 14), u"GB.....G..G..."_s);
        EXPECT_EQ(device->pearls(RUN, DAY.addDays(-7), 14), u".........B...."_s);
    }
    expectAgreement();
}
