/*
 * Follows pearls from a tap to the stored week, the awesome days, the week's rows and the month's
 * grid. The tests send GoalLogEvents or use the Device's helpers, then read the result from the
 * presenter or straight from the goallogs table. A week is stored as one number with two bits for
 * each day, 1 for gold and 2 for blue, and the literal values below rest on that layout.
 */
#include "events/GoalLogEvent.h"
#include "managers/WeekRules.h"
#include "support/Device.h"

using enum FirstDay;

namespace {

const QString RUN = u"Run"_s;
const QString READ = u"Read"_s;

// The counts arrive through a signal and are returned right after send, so the answer has to come
// while send runs; otherwise the defaults are returned. The watcher ends the connection when the
// function returns, before the captured stats go.
MonthStats showMonth(const Device &device, QDate date, const std::optional<GoalVO> &goal, int step = 0)
{
    MonthStats stats;
    QObject watcher;
    QObject::connect(&device.presenter(), &MobileGoalsPresenter::monthDataChanged, &watcher,
                     [&stats](const MonthStats &arrived) { stats = arrived; });
    device.send(GoalLogEvent{.type = GoalLogEvent::GETMONTH,
                             .datevo = DateDealings::recordOf(date, device->app.firstDay()).value(),
                             .goalvo = goal,
                             .tour = step});
    return stats;
}

QString monthPearls(const Device &device)
{
    QString letters;
    // The pearl's state indexes the three letters, so it must be 0 for none, 1 for gold or 2 for
    // blue.
    for (const MonthCell &cell : std::as_const(device.presenter().monthDays))
        letters += cell.day == MonthCell::OUTSIDE ? u'-' : u".GB"[static_cast<int>(cell.valstate)];
    return letters;
}

} // namespace

TEST(FillUp, SpendsRestDaysAndSparesCommitments)
{
    // Bit 0 of the targets is Sunday, so 62 is Monday to Friday, and 128 marks commitments. In
    // 132, column 2 is gold (4) and column 4 blue (128). Filling up to column 4 turns the empty
    // columns 1 and 3 blue: 132 + 2 + 32 = 166. With commitments Tuesday stays empty, giving 134.
    // 127 leaves no rest day to spend. Weeks from Monday carry 196608 and keep Monday at 4 or 8,
    // so Sunday moves to the end, where blue is 32768.
    const struct {
        int targets;
        FirstDay firstDay;
        int before;
        int column;
        int after;
    } cases[] = {
        {62, Sunday, 4 + 128, 4, 166},
        {190, Sunday, 4 + 128, 4, 134},
        {127, Sunday, 0, 7, 0},
        {0, Sunday, 0, 1, 2},
        {128 + 1, Monday, 196608, 7, 196608 + 8 + 32 + 128 + 512 + 2048 + 8192},
        {128 + 2, Monday, 196608, 7, 196608 + 32 + 128 + 512 + 2048 + 8192 + 32768},
    };
    for (const auto &each : cases) {
        const GoalVO goal{.numperweek = TargetDays(each.targets).count(), .dowtarget = TargetDays(each.targets)};
        EXPECT_EQ(WeekRules::filledUp(WeekValue(each.before), goal, each.column, each.firstDay).bits(), each.after);
    }
}

TEST(GoalLogManager, ADayIsAwesomeWhileEveryRitualHasAPearl)
{
    // Gold on Monday is 4 whichever day starts the week; a week from Monday adds its mark, 196608
    // + 4 = 196612.
    for (const auto &[firstDay, stored] : {std::pair(Sunday, u"4"_s), {Monday, u"196612"_s}}) {
        Device device;
        device.setFirstDay(firstDay);
        device.addRitual(RUN);
        device.addRitual(READ, 0, u"Fun"_s);
        const QDate monday = SUNDAY.addDays(1);
        const auto awesomeLog = [&] {
            return device.sql(u"SELECT value FROM goallogs WHERE goalname = '__AWESOME__'"_s);
        };

        device.mark(RUN, monday, Pearl::Gold);
        EXPECT_EQ(awesomeLog(), QStringList());
        device.mark(READ, monday, Pearl::Blue);
        EXPECT_EQ(awesomeLog(), QStringList{stored});
        device.mark(READ, monday, Pearl::None);
        EXPECT_EQ(device.pearls(Keys::AWESOME_NAME, monday, 1), u"."_s);
        EXPECT_EQ(device.sounds->played, QList{Sound::Awesome});

        // Filling up to Tuesday gives both rituals their missing pearls, so two days become
        // awesome at once, yet just one more sound is played.
        device.send(GoalLogEvent{.type = GoalLogEvent::NEWPEARLUP, .colnum = device.show(monday.addDays(1))});
        EXPECT_EQ(device.pearls(Keys::AWESOME_NAME, monday, 3), u"GG."_s);
        EXPECT_EQ(device.sounds->played.size(), 2);
    }
}

TEST(GoalLogManager, TheAwesomeDaysOfThisWeekFollowTheListAndPastWeeksKeepTheirs)
{
    Device device;
    const QDate monday = SUNDAY.addDays(1);
    device.addRitual(RUN);
    device.mark(RUN, monday.addDays(-7), Pearl::Gold);
    device.mark(RUN, monday, Pearl::Gold);
    device.sounds->played.clear();

    // The steps build on each other, so their order matters. Read has no pearl on Monday: while it
    // is active the day is not awesome, and once it is inactive or deleted Run's pearl is enough
    // again.
    const auto active = [](bool on) { return [on](GoalVO &goal) { goal.deactive = on ? 0 : 1; }; };
    const std::pair<std::function<void()>, QString> steps[] = {
        {[&] { device.addRitual(READ); }, u"."_s},
        {[&] { device.editRitual(READ, active(false)); }, u"G"_s},
        {[&] { device.editRitual(READ, active(true)); }, u"."_s},
        {[&] { device.deleteRitual(READ); }, u"G"_s},
    };
    for (const auto &[step, awesome] : steps) {
        // While another week is shown.
        device.show(monday.addDays(-7));
        step();
        EXPECT_EQ(device.pearls(Keys::AWESOME_NAME, monday, 1), awesome);
        EXPECT_EQ(device.pearls(Keys::AWESOME_NAME, monday.addDays(-7), 1), u"G"_s);
    }
    // Recounting after a change of the list is silent; the sounds of the marks above were cleared
    // for this check.
    EXPECT_THAT(device.sounds->played, testing::IsEmpty());
}

TEST(GoalLogManager, RowsFollowEveryChangeOfTheList)
{
    Device device;
    // Whoever hears of new rituals finds the rows of the week made for them.
    int announced = 0;
    QObject watcher;
    QObject::connect(&device.presenter(), &MobileGoalsPresenter::goalListGroupedChange, &watcher, [&] {
        ++announced;
        const MobileGoalsPresenter &presenter = device.presenter();
        // The rows are matched by index below, so unequal lengths have to end the handler first.
        ASSERT_EQ(presenter.dayGoals.size(), presenter.goalListGrouped.size());
        for (qsizetype row = 0; row < presenter.dayGoals.size(); ++row) {
            EXPECT_EQ(presenter.dayGoals[row].isHeader(), presenter.goalListGrouped[row].isHeader());
            EXPECT_EQ(presenter.dayGoals[row].dowtarget, presenter.goalListGrouped[row].dowtarget);
        }
    });
    device.addRitual(RUN, 0, u"Health"_s);
    device.mark(RUN, SUNDAY, u"GB"_s);
    // Named like the category below it, and put above the ritual that has pearls.
    device.addRitual(u"Health"_s);
    device.mark(u"Health"_s, SUNDAY, u"..G"_s);
    device.editRitual(RUN, [](GoalVO &goal) { goal.myorder = 1; });
    // Dots leave days as they are: this adds a pearl on Wednesday and keeps the G and B from
    // before the move.
    device.mark(RUN, SUNDAY, u"...G"_s);

    EXPECT_EQ(device.rows(), (QStringList{u"[Health]"_s, RUN, u"[General]"_s, u"Health"_s}));
    EXPECT_EQ(device.pearls(RUN, SUNDAY), u"GB.G..."_s);
    EXPECT_EQ(device.pearls(u"Health"_s, SUNDAY), u"..G...."_s);

    device.deleteRitual(RUN);
    device.deleteRitual(u"Health"_s);
    EXPECT_TRUE(device.presenter().dayGoals.isEmpty());
    EXPECT_FALSE(device.presenter().bGotGoals());
    // Two additions, one edit and two deletions make at least five announcements; more are
    // allowed.
    EXPECT_GE(announced, 5);
}

TEST(GoalLogManager, ATapOutOfRangeChangesNothing)
{
    Device device;
    device.addRitual(RUN);
    // Each tuple has one wrong part: column 0 or 8, row 1 (the category's header), 3 or -1, or
    // pearl 3, which does not exist.
    for (const auto &[column, row, state] :
         {std::tuple(0, 2, 1), {8, 2, 1}, {1, 1, 1}, {1, 3, 1}, {1, -1, 1}, {1, 2, 3}})
        device.send(
            GoalLogEvent{.type = GoalLogEvent::LOGCLICK, .colnum = column, .rownum = row, .value = Pearl(state)});
    device.send(GoalLogEvent{.type = GoalLogEvent::NEWPEARLUP, .colnum = 8});
    EXPECT_EQ(device.sql(u"SELECT * FROM goallogs"_s), QStringList());
}

TEST(GoalLogManager, WeekAndMonthShowTheSameLog)
{
    Device device;
    device.addRitual(RUN);
    // The next week's log bears the name that the ritual had before: its key still makes it the ritual's.
    device.sql(u"INSERT INTO goallogs VALUES ('a', '__LOCAL__Run', 'Run', 1, 862, 0), "
               "('b', 'VAR_lost', 'Run', 8, 862, 0), ('deleted', '__LOCAL__Run', 'Run', 16, 862, 3), "
               "('renamed', '__LOCAL__Run', 'Jog', 1, 863, 0), ('other', 'VAR_other', 'Jog', 2, 864, 0)"_s);
    // Week 862 has three rows for Run. The one marked deleted is left out, and of the other two
    // the later one shows: its 8 is blue on the second day.
    EXPECT_EQ(device.pearls(RUN, SUNDAY.addDays(7), 3), u".B."_s);
    EXPECT_EQ(device.pearls(RUN, SUNDAY.addDays(14), 1), u"G"_s);
    showMonth(device, {2026, 7, 1}, device.ritual(RUN));
    // Skipping the first row of the grid starts at Sunday, July 5. Fifteen cells reach the first
    // day of week 864, where the other ritual's blue pearl would show if logs were matched by the
    // name Jog.
    EXPECT_EQ(monthPearls(device).mid(7, 15), u".B.....G......."_s);
}

TEST(GoalLogManager, LaysOutAndCountsAMonth)
{
    Device device;
    device.addRitual(RUN, 62);
    device.addRitual(READ, 0, u"Fun"_s);
    const QString february = u"GGGGGB.GGGG.B..............B"_s;
    // February 2010 begins on a Monday. The extra G falls on Sunday, January 31, which shares the
    // first row but must be neither shown nor counted: 9 gold, 3 blue and 16 empty make 28, and
    // four weeks of Monday to Friday make 20 targets.
    device.mark(RUN, QDate(2010, 1, 31), u'G' + february);
    device.mark(READ, QDate(2010, 2, 28), Pearl::Gold);

    const MonthStats stats = showMonth(device, {2010, 2, 15}, device.ritual(RUN));
    EXPECT_EQ(monthPearls(device), u'-' + february + u"------"_s);
    EXPECT_EQ(std::tuple(stats.daysInMonth, stats.yellowDays, stats.blueDays, stats.missedDays, stats.targets),
              std::tuple(28, 9, 3, 16, 20));

    // The logs were written in weeks from Sunday, yet each pearl keeps its date. The month now
    // fills four rows exactly, with no outside cells.
    device.setFirstDay(Monday);
    showMonth(device, {2010, 2, 15}, device.ritual(RUN));
    EXPECT_EQ(monthPearls(device), february);
    EXPECT_EQ(device.presenter().monthDays.first().dowtarget, Target::Targeted);
    EXPECT_EQ(device.presenter().monthDays.last().dowtarget, Target::None);

    // Stepping on from Run leads to Read, stepping back to Awesomeness. Only on February 28 do
    // both rituals have a pearl, hence the single awesome day.
    EXPECT_EQ(showMonth(device, {2010, 2, 15}, device.ritual(RUN), 1).goalName, READ);
    const MonthStats awesome = showMonth(device, {2010, 2, 15}, device.ritual(RUN), -1);
    EXPECT_EQ(std::tuple(awesome.goalName, awesome.yellowDays, awesome.targets), std::tuple(u"Awesomeness"_s, 1, 0));

    // August 1, 2010 is a Sunday, the last column of a week from Monday, so six outside cells come
    // first.
    showMonth(device, {2010, 8, 15}, device.ritual(RUN));
    EXPECT_TRUE(monthPearls(device).startsWith(u"------."));
}
