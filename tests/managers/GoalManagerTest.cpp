/*
 * Covers how rituals are grouped under categories and numbered, how the email status is taken in,
 * and which comments a day lists. A ritual's stored number is its category's place times 1000 plus
 * its own place, so sorting by it sorts by category first. The grouped rows hide inactive rituals,
 * which is why the tests also read the goals table, where those keep their numbers.
 */
#include "events/CommentEvent.h"
#include "events/GoalEvent.h"
#include "events/NotificationEvent.h"
#include "support/Device.h"

TEST(GoalManager, GroupsNumbersAndRenumbersRituals)
{
    Device device;
    for (const QString &name : {u"One"_s, u"Two"_s, u"Three"_s, u"Resting"_s})
        device.addRitual(name);
    device.addRitual(u"Swim"_s, 0, u"Health"_s);
    device.editRitual(u"Resting"_s, [](GoalVO &goal) { goal.deactive = 1; });
    device.deleteRitual(u"One"_s);
    device.deleteRitual(u"Two"_s);
    // Last takes the number after the highest in use, Resting's 4, and so gets 5. Counting the
    // rituals left in General would give it 3, which Three already has.
    device.addRitual(u"Last"_s);
    EXPECT_EQ(device.rows(), (QStringList{u"[General]"_s, u"Three"_s, u"Last"_s, u"[Health]"_s, u"Swim"_s}));

    device.editCategory(u"General"_s, [](CategoryVO &category) { category.myorder = 2; });
    device.editCategory(
        u"Health"_s, [](CategoryVO &category) { std::tie(category.name, category.myorder) = std::pair(u"Body"_s, 1); });
    // Reordering changes the thousands alone: Three goes from 1003 to 2003, and the gaps left by
    // One and Two stay.
    device.send(GoalEvent{.type = GoalEvent::GOALREORDER});
    EXPECT_EQ(device.rows(), (QStringList{u"[Body]"_s, u"Swim"_s, u"[General]"_s, u"Three"_s, u"Last"_s}));
    EXPECT_EQ(device.sql(u"SELECT name, myorder FROM goals ORDER BY myorder"_s),
              (QStringList{u"Swim|1001"_s, u"Three|2003"_s, u"Resting|2004"_s, u"Last|2005"_s}));
}

// The rituals of a deleted category are General's from then on, and come back among General's when reactivated.
TEST(GoalManager, RitualsOfADeletedCategoryTakeGeneralsNumbers)
{
    Device device;
    device.addRitual(u"Ann"_s);
    device.addRitual(u"Old"_s);
    device.addRitual(u"Gym"_s, 0, u"Health"_s);
    device.addRitual(u"Job"_s, 0, u"Work"_s);
    device.addRitual(u"Tax"_s, 0, u"Work"_s);
    // Inactive rituals still hold numbers: Old keeps 1002, so those coming from Work continue at
    // 1003.
    for (const QString &name : {u"Old"_s, u"Job"_s, u"Tax"_s})
        device.editRitual(name, [](GoalVO &goal) { goal.deactive = 1; });
    device.deleteCategory(u"Work"_s);
    // Reactivated in reverse, Job and Tax still end as 1003 and 1004, so the numbers do not follow
    // the order of reactivation.
    for (const QString &name : {u"Tax"_s, u"Job"_s})
        device.editRitual(name, [](GoalVO &goal) { goal.deactive = 0; });
    EXPECT_EQ(device.rows(), (QStringList{u"[General]"_s, u"Ann"_s, u"Job"_s, u"Tax"_s, u"[Health]"_s, u"Gym"_s}));
    EXPECT_EQ(device.sql(u"SELECT name, myorder FROM goals ORDER BY myorder"_s),
              (QStringList{u"Ann|1001"_s, u"Old|1002"_s, u"Job|1003"_s, u"Tax|1004"_s, u"Gym|2001"_s}));
}

TEST(GoalManager, BuildsItsListsFromWhateverIsStored)
{
    Device device;
    GoalManager &goals = device->instances.goals;
    // The category key matches nothing in either round. Without categories the ritual stands under
    // a nameless header; otherwise it goes to a category that is not deleted, here Kept. In both
    // rounds it must stay visible.
    const GoalList stray{{.key = u"r"_s, .name = u"Run"_s, .reason = u"&lt;3"_s, .categorykey = u"gone"_s}};

    goals.setGoalCategories(CategoryList());
    goals.setGoals(stray);
    EXPECT_EQ(device.rows(), (QStringList{u"[]"_s, u"Run"_s}));

    goals.setGoalCategories(CategoryList{{.key = u"a"_s, .name = u"Deleted"_s, .onserver = SyncState::Deleted},
                                         {.key = u"b"_s, .name = u"Kept"_s, .description = u"a &gt; b"_s}});
    goals.setGoals(stray);
    EXPECT_EQ(device.rows(), (QStringList{u"[Kept]"_s, u"Run"_s}));
    // Entities in stored texts are decoded for the lists, in the category's description as well as
    // in the ritual's reason.
    EXPECT_EQ(device.category(u"Kept"_s).description + device.ritual(u"Run"_s).reason, u"a > b<3"_s);
}

TEST(GoalManager, TakesTheEmailStatusAndSendsAMissingTimeZone)
{
    using Mode = GoalManager::EmailAnswer;
    // St. John's is three and a half hours behind UTC in January. The hours are cut towards zero,
    // so -3 is sent; rounding down would give -4. The zone has to be set before the device starts.
    setTimeZone("America/St_Johns");
    Device device({.now = {QDate(2026, 1, 5), QTime(12, 0)}});
    QList<int> zones;
    const auto watch = device->dispatcher.addEventListener(NotificationEvent::SETTIMEZONE,
                                                           [&](auto &event) { zones.append(event.timezone); });
    const struct {
        QString verified;
        Mode mode;
        QString sentence;
    } cases[] = {
        {u"false"_s, Mode::Status, u"Email needs to be verified before it can be used for notifications"_s},
        {u"true"_s, Mode::Switched, u"Email has been verified and can be used for notifications."_s},
        {u"1"_s, Mode::Status, u"Email has been successfully verified for notifications."_s},
    };
    for (const auto &each : cases) {
        device->instances.goals.emailCodeReturned(
            {Entity{{u"emailcodeverified"_s, each.verified}, {u"timezone"_s, u"-1"_s}}}, each.mode);
        // An empty answer must leave the sentence of the previous one standing.
        device->instances.goals.emailCodeReturned({});
        EXPECT_EQ(device.presenter().notifyVO.emailstatusmsg, each.sentence);
    }
    // All three answers lack a time zone (-1), but it is sent once.
    EXPECT_EQ(zones, QList{-3});
    // The time zone belongs to the whole process, so later tests would otherwise run in this one.
    setTimeZone("America/New_York");
}

TEST(CommentManager, ListsADaysCommentsWithThoseOfTheWeekAndNoOther)
{
    Device device;
    const std::tuple<QString, int, int> comments[] = {
        {u"week"_s, 40, 0}, {u"first"_s, 40, 3}, {u"second"_s, 40, 3}, {u"fourth"_s, 40, 4}, {u"later"_s, 41, 3}};
    for (const auto &[text, week, dow] : comments)
        device.send(
            CommentEvent{CommentEvent::COMMENTEVENT, CRUD::CREATE, {.comment = text, .week = week, .dow = dow}});

    // Day 0 stands for the week as a whole, so asking for day 3 brings its comment too, but
    // neither day 4 nor the same day of week 41.
    device.send(CommentEvent{.type = CommentEvent::GETWEEK, .weeknum = 40, .dow = 3});
    QStringList listed;
    for (const CommentVO &comment : device->instances.comments.commentList())
        listed.append(comment.key + u' ' + comment.comment);
    // Without an identifier the key consists of week and day, so the second comment of a day needs
    // the suffix _2 to differ from the first.
    EXPECT_EQ(listed, (QStringList{u"__LOCAL__40__0 week"_s, u"__LOCAL__40__3 first"_s, u"__LOCAL__40__3_2 second"_s}));
}
