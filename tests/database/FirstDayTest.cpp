/*
 * Switches the first day of the week between Sunday and Monday and checks that each date keeps its
 * pearl. A log holds a week's days as two bits each in one number. With Monday first, the Sunday
 * that ends the week takes bits 14 and 15, and 196608 marks the layout. A switch therefore moves
 * Sundays between the rows of neighbouring weeks. Some tests go through the device, others write
 * rows by SQL to fix exact numbers, and a restart converts rows left in the other layout.
 */
#include "support/Device.h"

using enum FirstDay;

namespace {
const QString RUN = u"Run"_s;
}

TEST(FirstDay, EveryDateKeepsItsPearlThroughSwitchesAndEdits)
{
    constexpr int DAYS = 70;
    Device device;
    device.addRitual(RUN);
    device.addRitual(u"Idle"_s);
    // The fixed seed gives the same edits in each run, so a failing round can be repeated.
    QRandomGenerator random(7);
    QString expected(DAYS, u'.');
    for (int round = 0; round < 12; ++round) {
        // Few enough to leave gaps, and half of them on the Sundays that move.
        for (int edit = 0; edit < 4; ++edit) {
            // An odd edit takes any of the 70 days, an even one a Sunday: a draw of 3 out of 10
            // gives day 21.
            const int day = edit % 2 ? random.bounded(DAYS) : random.bounded(DAYS / 7) * 7;
            const int pearl = random.bounded(3);
            device.mark(RUN, SUNDAY.addDays(day), static_cast<Pearl>(pearl));
            expected[day] = u".GB"[pearl];
        }
        // Even rounds go to Monday and odd ones back, so each round is a real switch.
        device.setFirstDay(round % 2 ? Sunday : Monday);
        ASSERT_EQ(device.pearls(RUN, SUNDAY, DAYS), expected) << "round " << round;
    }
    EXPECT_EQ(device.pearls(u"Idle"_s, SUNDAY, DAYS), QString(DAYS, u'.'));
}

TEST(FirstDay, AClearedSundayStaysCleared)
{
    Device device;
    device.addRitual(RUN);
    device.mark(RUN, SUNDAY, u"GG"_s);
    device.setFirstDay(Monday);
    EXPECT_EQ(device.pearls(Keys::AWESOME_NAME, SUNDAY, 2), u"GG"_s);
    // With Monday first, this Sunday is stored in the week before, while its own week can still
    // hold the old pearl in its lowest bits. The switch back must not revive that one.
    device.mark(RUN, SUNDAY, Pearl::None);
    device.setFirstDay(Sunday);
    EXPECT_EQ(device.pearls(RUN, SUNDAY, 2) + device.pearls(Keys::AWESOME_NAME, SUNDAY, 2), u".G.G"_s);
}

TEST(FirstDay, ConvertsLiveRowsOnlyAndTakesNoKeyThatIsHeld)
{
    Device device;
    device.addRitual(RUN);
    // Week 300 holds 5, gold on Sunday (1) and Monday (4). It gains the Sunday of week 301 as
    // 16384, so 196608 + 16384 + 5 = 212997. Its own Sunday goes to a new row for week 299, 196608
    // + 16384 = 212992, whose usual key the deleted row holds. 70000 has only one of the two
    // marker bits, so it stays.
    device.sql(u"INSERT INTO goallogs VALUES ('a', '__LOCAL__Run', 'Run', 5, 300, 0), "
               "('b', '__LOCAL__Run', 'Run', 1, 301, 0), ('__LOCAL__299_Run', 'deleted', 'Run', 2, 299, 3), "
               "('odd', '__LOCAL__Run', 'Run', 70000, 400, 0)"_s);
    device.setFirstDay(Monday);
    EXPECT_EQ(device.sql(u"SELECT week, value, onserver FROM goallogs ORDER BY rowid"_s),
              (QStringList{u"300|212997|2"_s, u"301|196609|0"_s, u"299|2|3"_s, u"400|70000|0"_s, u"299|212992|1"_s}));
}

TEST(FirstDay, ValuesInTheOtherLayoutAreConvertedAtStartAndKeepTheirState)
{
    Device device;
    device.addRitual(RUN);
    device.sql(u"INSERT INTO goallogs VALUES ('a', '__LOCAL__Run', 'Run', 196608 + 16384 + 8, 860, 0)"_s);
    // As in a file of an earlier version, which knows nothing of what the server holds.
    device.sql(u"DROP TABLE serverlogs"_s);
    device.restart();
    // The 8 is a 2 in Monday's bits, a B, and 16384 is a 1 in the bits of the closing Sunday, a G
    // on SUNDAY itself.
    EXPECT_EQ(device.pearls(RUN, SUNDAY.addDays(-7), 8), u".B.....G"_s);
    // The awesome day that the converted Sunday makes is new, and waits for the server.
    EXPECT_EQ(device.sql(u"SELECT DISTINCT onserver FROM goallogs WHERE goalname = 'Run'"_s), QStringList{u"0"_s});
}

TEST(FirstDay, ALogOfNoWeekThatCanBeShownIsLeftAsItIs)
{
    Device device;
    device.addRitual(RUN);
    // From Monday, then from Sunday, in weeks whose days would not fit the day numbers, and in week -1.
    device.sql(u"INSERT INTO goallogs VALUES ('m1', '__LOCAL__Run', 'Run', 213000, -2147483648, 0), "
               "('m2', '__LOCAL__Run', 'Run', 213000, 2147483647, 0), ('m3', '__LOCAL__Run', 'Run', 213000, -1, 0), "
               "('s1', '__LOCAL__Run', 'Run', 8, 400000000, 0), ('s2', '__LOCAL__Run', 'Run', 8, 416899, 0)"_s);
    const QString odd = u"SELECT week, value, onserver FROM goallogs WHERE dbkey IN ('m1', 'm2', 'm3', 's1', 's2')"_s;
    const QStringList stored = device.sql(odd);
    // An ordinary log of the same value shows that the odd rows do not keep the others from being
    // converted.
    device.sql(u"INSERT INTO goallogs VALUES ('t', '__LOCAL__Run', 'Run', 213000, 860, 0)"_s);

    device.restart();
    EXPECT_EQ(device.pearls(RUN, SUNDAY.addDays(-7), 8), u".B.....G"_s);
    device.setFirstDay(Monday);
    EXPECT_EQ(device.pearls(RUN, SUNDAY.addDays(-7), 8), u".B.....G"_s);
    EXPECT_EQ(device.sql(odd), stored);
}
