#pragma once

#include <QChar>

inline constexpr int DAYS_PER_WEEK = 7;

/// The day that stands in column 1 of the week.
enum class FirstDay { Sunday, Monday };

constexpr FirstDay firstDayOf(bool startsMonday)
{
    return startsMonday ? FirstDay::Monday : FirstDay::Sunday;
}

constexpr FirstDay otherThan(FirstDay firstDay)
{
    return firstDayOf(firstDay == FirstDay::Sunday);
}

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

constexpr bool isColumn(int column)
{
    return column >= 1 && column <= DAYS_PER_WEEK;
}

/// How many days after the week number's own Sunday a column lies: 0 to 6, or 1 to 7 from Monday.
constexpr int slotOf(int column, FirstDay firstDay)
{
    return firstDay == FirstDay::Monday ? column : column - 1;
}

constexpr Weekday weekdayOf(int column, FirstDay firstDay)
{
    return static_cast<Weekday>(slotOf(column, firstDay) % DAYS_PER_WEEK);
}

constexpr int sundayColumn(FirstDay firstDay)
{
    return firstDay == FirstDay::Monday ? DAYS_PER_WEEK : 1;
}

constexpr QChar letterOf(Weekday day)
{
    return u"SMTWTFS"[static_cast<int>(day)];
}
