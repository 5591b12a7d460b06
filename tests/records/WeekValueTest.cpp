/*
 * Checks the bit arithmetic of a stored week: two bits a slot, Gold as 1 and Blue as 2, with slot
 * 0 for the Sunday that opens the week and slot 7 for the one that closes it. Weeks from Sunday
 * show slots 0 to 6; weeks from Monday show slots 1 to 7 and carry 196608 as their mark. The last
 * test settles which of two week values decides when both hold the same Sunday.
 */
#include "records/Day.h"
#include "support/Device.h"

using enum FirstDay;
using enum Pearl;

TEST(WeekValue, PacksPearlsIntoTheStoredLayout)
{
    // From Sunday, column 3 is slot 2, so Blue adds 2 << 4 = 32, and 1 + 32 + 4096 gives 4129.
    // From Monday, column 7 is slot 7, and 2 << 14 = 32768 on top of 196608 gives 229376.
    const struct {
        FirstDay firstDay;
        QList<std::pair<int, Pearl>> pearls;
        int bits;
    } cases[] = {
        {Sunday, {{2, Gold}}, 4},
        {Sunday, {{1, Gold}, {3, Blue}, {7, Gold}}, 4129},
        {Sunday, {{3, Gold}, {3, Blue}, {3, None}}, 0},
        {Monday, {{1, Gold}}, 196612},
        {Monday, {{7, Blue}}, 229376},
        {Monday, {{1, Gold}, {3, Gold}, {7, Blue}}, 229444},
    };
    for (const auto &each : cases) {
        WeekValue value;
        for (const auto &[column, pearl] : each.pearls) {
            value = value.with(column, pearl, each.firstDay);
            EXPECT_EQ(value.at(column, each.firstDay), pearl);
        }
        EXPECT_EQ(value.bits(), each.bits);
    }
}

TEST(WeekValue, AWriteDropsWhatTheLayoutDoesNotShow)
{
    const WeekValue cluttered(196608 + 16384 + 48 + 1); // Flags, the next Sunday, and a Tuesday with both bits.
    EXPECT_EQ(cluttered.at(3, Sunday), Gold);
    // Written from Sunday, the value loses the flags and slot 7, and the Tuesday's 48 becomes a
    // plain Gold, 16. Written from Monday, it keeps both and loses the 1 of slot 0 instead.
    EXPECT_EQ(cluttered.with(2, Gold, Sunday).bits(), 16 + 4 + 1);
    EXPECT_EQ(cluttered.with(1, Gold, Monday).bits(), 196608 + 16384 + 16 + 4);
}

TEST(TargetDays, FollowTheWeekdayNotTheColumn)
{
    const TargetDays sundays = TargetDays().with(Weekday::Sunday, true);
    EXPECT_EQ(sundays.at(1, Sunday), Target::Targeted);
    EXPECT_EQ(sundays.at(1, Monday), Target::None);
    EXPECT_EQ(sundays.withCommitment(true).at(7, Monday), Target::Committed);
    // 170 sets bits 1, 3, 5 and 7; bit 7 is not counted as a day, so 3 remain, and 128 alone gives
    // 0.
    EXPECT_EQ(TargetDays(170).count(), 3);
    EXPECT_EQ(TargetDays(128).count(), 0);
}

// The two week values that hold a Sunday must give it one pearl on every device, whichever it heard of first.
TEST(WeekValue, ASundayThatTwoWeeksHoldIsReadTheSameWhateverTheOrder)
{
    const WeekValue fromSunday = WeekValue::empty(Sunday);
    const WeekValue fromMonday = WeekValue::empty(Monday);
    // Unlike with(), withSlot() leaves a pearl standing in a slot that the value's layout hides,
    // which the cases with hidden Sundays need.
    const auto opening = [](WeekValue layout, Pearl pearl) { return std::optional(layout.withSlot(0, pearl)); };
    const auto closing = [](WeekValue layout, Pearl pearl) { return std::optional(layout.withSlot(7, pearl)); };
    const std::optional<WeekValue> absent;
    const struct {
        const char *name;
        std::optional<WeekValue> opening;
        std::optional<WeekValue> closing;
        Pearl expected;
    } cases[] = {
        {"neither week is held", absent, absent, None},
        {"only the opening week", opening(fromMonday, Gold), absent, Gold},
        {"only the closing week", absent, closing(fromSunday, Blue), Blue},
        {"the shown one beats a hidden one", opening(fromSunday, None), closing(fromSunday, Gold), None},
        {"and the other way", opening(fromMonday, Gold), closing(fromMonday, Blue), Blue},
        {"both shown: a pearl beats none", opening(fromSunday, None), closing(fromMonday, Gold), Gold},
        {"both shown: the opening week beats", opening(fromSunday, Blue), closing(fromMonday, Gold), Blue},
        {"both hidden: a pearl beats none", opening(fromMonday, None), closing(fromSunday, Blue), Blue},
    };
    const Day sunday = Day::of(861, 0);
    for (const auto &each : cases)
        EXPECT_EQ(pearlOn(sunday, each.opening, each.closing), each.expected) << each.name;

    // A weekday stands in one week only.
    EXPECT_EQ(pearlOn(Day::of(861, 3), WeekValue(0b11 << 6), closing(fromMonday, Blue)), Gold);
    EXPECT_EQ(Day::of(861, 7).weekIn(Monday), 861);
    EXPECT_EQ(Day::of(861, 7).weekIn(Sunday), 862);
    EXPECT_EQ(Day::of(861, 7).slotIn(Sunday), 0);
    // The first Sunday closes the week before it from Monday, also when that week is number -1.
    EXPECT_EQ(Day::of(0, 0).weekIn(Monday), -1);
    EXPECT_EQ(Day::of(0, 0).slotIn(Monday), 7);
}
