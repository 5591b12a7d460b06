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
