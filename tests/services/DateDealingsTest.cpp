/*
 * Checks how dates become week numbers, weekdays, month bounds and labels, for weeks that open on
 * Sunday and on Monday. Most tests are tables: a fake clock is set to a date, a helper is made on
 * it, and its answer is compared with the row. The helper holds on to the clock it was given, so
 * the clock has to outlive it, and moving the clock changes what the helper calls today.
 */
#include "records/Day.h"
#include "support/Device.h"

using enum FirstDay;

namespace {

// Asks for today once and drops the answer: the call is made for its effect on the helper, which
// then has a current date for shifts and labels to start from.
DateDealings helperOn(const FakeClock &clock, FirstDay firstDay)
{
    DateDealings dates(clock, firstDay == Monday);
    dates.getTodayVO();
    return dates;
}

// Noon is far enough from midnight that an hour's change of the clocks cannot move it to another
// date.
FakeClock noonOf(QDate date)
{
    return FakeClock({date, QTime(12, 0)});
}

} // namespace

TEST(DateDealings, PlacesDatesAndTheirMonths)
{
    // Each record holds the week and weekday of the date, the same pair for the first of its
    // month, the number of days in the month, and the pair for its last day. 15 February 2010 is
    // 43 days after Sunday 3 January: 43 / 7 is 6, remainder 1, so week 7, day 2. Counted from
    // Monday 4 January it is 42 days, so week 7, day 1.
    const struct {
        QDate date;
        FirstDay firstDay;
        DateVO record;
    } cases[] = {
        {{2010, 2, 15}, Sunday, {7, 2, 5, 2, 28, 9, 1}},       {{2010, 2, 15}, Monday, {7, 1, 5, 1, 28, 8, 7}},
        {{2010, 8, 1}, Sunday, {31, 1, 31, 1, 31, 35, 3}},     {{2010, 8, 1}, Monday, {30, 7, 30, 7, 31, 35, 2}},
        {{2010, 1, 3}, Sunday, {1, 1, 0, 6, 31, 5, 1}},        {{2010, 1, 3}, Monday, {0, 7, -1, 5, 31, 4, 7}},
        {{2010, 1, 9}, Sunday, {1, 7, 0, 6, 31, 5, 1}},        {{2010, 1, 10}, Monday, {1, 7, -1, 5, 31, 4, 7}},
        {{2014, 3, 15}, Sunday, {219, 7, 217, 7, 31, 222, 2}}, {{2014, 3, 15}, Monday, {219, 6, 217, 6, 31, 222, 1}},
    };
    for (const auto &each : cases)
        EXPECT_EQ(DateDealings::recordOf(each.date, each.firstDay), each.record) << each.date.toString();
    // The day before week 1 opens has no record.
    EXPECT_EQ(DateDealings::recordOf({2010, 1, 2}, Sunday), std::nullopt);
}

TEST(DateDealings, CountsCalendarDaysAcrossDaylightSavingTime)
{
    // Counting elapsed hours would go wrong here. From midnight on 3 January 2010 to 0:30 on 5
    // July 2026 in New York are 6027 calendar days, but summer time takes an hour off, so whole
    // spans of 24 hours number 6026 and would give week 861, day 7 instead of week 862, day 1. In
    // Sydney winter adds the hour, so 23:30 is the risky time there.
    const struct {
        const char *zone;
        QDate date;
        QTime time;
        std::pair<int, int> fromSunday;
        std::pair<int, int> fromMonday;
    } cases[] = {
        {"America/New_York", {2026, 7, 5}, {0, 30}, {862, 1}, {861, 7}},
        {"America/New_York", {2026, 7, 6}, {0, 30}, {862, 2}, {862, 1}},
        {"America/New_York", {2026, 3, 8}, {3, 0}, {845, 1}, {844, 7}},
        {"America/New_York", {2026, 11, 1}, {23, 59}, {879, 1}, {878, 7}},
        {"Australia/Sydney", {2026, 7, 4}, {23, 30}, {861, 7}, {861, 6}},
        {"Australia/Sydney", {2026, 4, 5}, {23, 30}, {849, 1}, {848, 7}},
        {"Australia/Sydney", {2026, 10, 4}, {0, 0}, {875, 1}, {874, 7}},
    };
    for (const auto &each : cases) {
        setTimeZone(each.zone);
        const FakeClock clock({each.date, each.time});
        for (const FirstDay firstDay : {Sunday, Monday}) {
            const DateVO today = helperOn(clock, firstDay).getTodayVO().value();
            EXPECT_EQ(std::pair(today.week, today.dayofweek), firstDay == Sunday ? each.fromSunday : each.fromMonday)
                << each.zone << ' ' << each.date.toString();
        }
    }
    // The time zone holds for the whole process; without this, later tests would run in Sydney's.
    setTimeZone("America/New_York");
}

TEST(DateDealings, TodayMovesOnAtMidnight)
{
    FakeClock clock({QDate(2026, 7, 4), QTime(23, 59)});
    DateDealings dates = helperOn(clock, Sunday);
    // From 23:59 to 0:01 on the next day. The same helper has to notice, without being made anew.
    clock.advance(2min);
    EXPECT_EQ(dates.getTodayVO(), DateDealings::recordOf({2026, 7, 5}, Sunday));
    EXPECT_EQ(dates.getDayOfWeekString(), u"Sunday Jul 5"_s);
}

TEST(DateDealings, ShiftsWithinItsLimits)
{
    using enum DateDealings::Shift;
    // A shift by a month keeps the day where it can and otherwise takes the last one: 31 January
    // goes to 28 February, and 31 March 2012 to the 29th of a leap year. A shift that is refused
    // at either end of the range leaves the date alone and gives its record, not an empty answer.
    const struct {
        QDate from;
        DateDealings::Shift shift;
        QDate to;
    } cases[] = {
        {{2010, 12, 31}, NEXT_DAY, {2011, 1, 1}},      {{2010, 2, 1}, PREVIOUS_WEEK, {2010, 1, 25}},
        {{2010, 1, 31}, NEXT_MONTH, {2010, 2, 28}},    {{2012, 3, 31}, PREVIOUS_MONTH, {2012, 2, 29}},
        {{2010, 1, 12}, PREVIOUS_DAY, {2010, 1, 11}},  {{2010, 1, 10}, PREVIOUS_DAY, {2010, 1, 10}},
        {{2010, 1, 20}, PREVIOUS_WEEK, {2010, 1, 20}}, {{2010, 2, 2}, PREVIOUS_MONTH, {2010, 2, 2}},
        {{9999, 12, 31}, NEXT_DAY, {9999, 12, 31}},    {{9999, 12, 20}, NEXT_MONTH, {9999, 12, 20}},
        {{9999, 12, 24}, NEXT_WEEK, {9999, 12, 31}},
    };
    for (const auto &each : cases) {
        const FakeClock clock = noonOf(each.from);
        DateDealings dates = helperOn(clock, Sunday);
        EXPECT_EQ(dates.getShiftedVO(each.shift), DateDealings::recordOf(each.to, Sunday)) << each.from.toString();
        EXPECT_EQ(dates.currentDate(), each.to);
    }

    const FakeClock tooEarly = noonOf({2009, 5, 5});
    // A current date before the first week has no record to shift from, so here the answer is
    // empty.
    EXPECT_EQ(helperOn(tooEarly, Sunday).getShiftedVO(NEXT_DAY), std::nullopt);
    // The last month that can be shown ends in the last week that a log can have.
    for (const FirstDay firstDay : {Sunday, Monday})
        EXPECT_EQ(DateDealings::recordOf({9999, 12, 31}, firstDay)->weekMonthEnd, LAST_WEEK);
}

TEST(DateDealings, LabelsWeeksAndMonths)
{
    // The month is named twice only when the week spans two, and the year is that of the week's
    // last day: the week from 27 December 2010 is labelled 2011.
    const struct {
        QDate date;
        FirstDay firstDay;
        QString week;
        QString month;
    } cases[] = {
        {{2010, 1, 6}, Sunday, u"January 3 - 9 2010"_s, u"January 2010"_s},
        {{2010, 2, 1}, Sunday, u"January 31 - February 6 2010"_s, u"February 2010"_s},
        {{2011, 1, 2}, Monday, u"December 27 - January 2 2011"_s, u"January 2011"_s},
    };
    for (const auto &each : cases) {
        const FakeClock clock = noonOf(each.date);
        EXPECT_EQ(helperOn(clock, each.firstDay).getWeekString(), each.week);
        EXPECT_EQ(helperOn(clock, each.firstDay).getMonthString({}, false), each.month);
    }
}
