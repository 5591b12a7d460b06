#include "support/Device.h"

using enum FirstDay;
using enum Pearl;

TEST(WeekValue, PacksPearlsIntoTheStoredLayout)
{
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
    EXPECT_EQ(cluttered.with(2, Gold, Sunday).bits(), 16 + 4 + 1);
    EXPECT_EQ(cluttered.with(1, Gold, Monday).bits(), 196608 + 16384 + 16 + 4);
}

TEST(TargetDays, FollowTheWeekdayNotTheColumn)
{
    const TargetDays sundays = TargetDays().with(Weekday::Sunday, true);
    EXPECT_EQ(sundays.at(1, Sunday), Target::Targeted);
    EXPECT_EQ(sundays.at(1, Monday), Target::None);
    EXPECT_EQ(sundays.withCommitment(true).at(7, Monday), Target::Committed);
    EXPECT_EQ(TargetDays(170).count(), 3);
    EXPECT_EQ(TargetDays(128).count(), 0);
}
