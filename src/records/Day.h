#pragma once

#include "records/WeekValue.h"

#include <QtGlobal>

/// The weeks that the app can show: from week 0, which Sunday 3 January 2010 closes from Monday, to the week that holds
/// 31 December 9999. A week number from outside, of the server or of a file, names no date here, and the days of a
/// week far beyond them would not even fit the day numbers.
inline constexpr int FIRST_WEEK = 0;
inline constexpr int LAST_WEEK = 416898;

[[nodiscard]] constexpr bool isShownWeek(qint64 week)
{
    return week >= FIRST_WEEK && week <= LAST_WEEK;
}

/// A calendar date as the days since the Sunday that opens week 0, which is the same in either layout.
///
/// A week value's slot s of week w holds day 7w + s, so the Sunday 7w stands in two values: in slot 0 of week w and
/// in slot 7 of week w - 1. Each layout shows one of the two. This is the one place that hands a Sunday from one
/// layout to the other: whatever moves a day between values goes by `weekIn` and `slotIn`.
struct Day {
    int number = 0;

    [[nodiscard]] static constexpr Day of(int week, int slot) { return {week * DAYS_PER_WEEK + slot}; }
    /// The Sunday that a week's value shows in the layout.
    [[nodiscard]] static constexpr Day sundayOf(int week, FirstDay layout)
    {
        return of(week, slotOf(sundayColumn(layout), layout));
    }
    [[nodiscard]] constexpr bool isSunday() const { return number % DAYS_PER_WEEK == 0; }
    /// The week whose value the layout shows this day in, and the slot there.
    [[nodiscard]] constexpr int weekIn(FirstDay firstDay) const
    {
        const int days = number - (firstDay == FirstDay::Monday ? 1 : 0);
        // Rounded down, also before week 0.
        return days / DAYS_PER_WEEK - (days % DAYS_PER_WEEK < 0 ? 1 : 0);
    }
    [[nodiscard]] constexpr int slotIn(FirstDay firstDay) const { return number - weekIn(firstDay) * DAYS_PER_WEEK; }

    constexpr auto operator<=>(const Day &) const = default;
};

/// The pearl that the server's values give a day; none where it holds no value there.
///
/// Where the two values that hold a Sunday differ, the one whose layout shows it wins over one that hides it, a pearl
/// over none, and the week that the Sunday opens over the week that it closes. Every device so reads the same,
/// whatever the order in which it heard of the two.
[[nodiscard]] Pearl pearlOn(Day day, const std::optional<WeekValue> &opening, const std::optional<WeekValue> &closing);
