#pragma once

#include "records/DateVO.h"
#include "records/Week.h"

#include <QDate>

#include <optional>

class Clock;

/// Turns dates into weeks and columns, and keeps the current date that the screens page through.
///
/// Day 1 and week 1 begin on Sunday 3 January 2010. Week numbers always count from Sunday; when the week starts on
/// Monday, a Sunday is column 7 of the week number before.
class DateDealings {
public:
    enum Shift { PREVIOUS_WEEK = 1, PREVIOUS_MONTH, PREVIOUS_DAY, NEXT_WEEK, NEXT_MONTH, NEXT_DAY };

    struct WeekMonthYear {
        int week = 0;
        int month = 0; ///< January 2010 is 1.
        int year = 0;
    };

    explicit DateDealings(const Clock &clock, bool startMonday = false);

    /// None for a date before week 1 or after 31 December 9999.
    [[nodiscard]] static std::optional<DateVO> recordOf(QDate date, FirstDay firstDay);
    [[nodiscard]] static int daysInMonth(QDate date) { return date.daysInMonth(); }
    [[nodiscard]] static WeekMonthYear getWeekMonthYear(int dayNumber);

    [[nodiscard]] bool startMonday() const { return _firstDay == FirstDay::Monday; }
    [[nodiscard]] QDate currentDate() const { return _currentDate; }

    /// Makes today the current date.
    std::optional<DateVO> getTodayVO();
    /// Makes the date the current one. A date outside the weeks that can be shown changes nothing.
    std::optional<DateVO> getDateVO(QDate date);
    std::optional<DateVO> getCurrentDateVO();
    /// Moves the current date, unless that would take it out of the weeks that can be shown.
    std::optional<DateVO> getShiftedVO(Shift shift);

    /// "January 31 - February 6 2010"
    [[nodiscard]] QString getWeekString() const;
    /// "Sunday Jan 3"
    [[nodiscard]] QString getDayOfWeekString() const;
    /// The month's name alone, or else the current date's month with its year.
    [[nodiscard]] QString getMonthString(std::optional<QDate> date = {}, bool nameOnly = true) const;
    /// "January 3"
    [[nodiscard]] QString getMonthDayString() const;
    [[nodiscard]] QString getYearString() const;

private:
    [[nodiscard]] bool mayShift(Shift shift) const;

    const Clock *_clock;
    FirstDay _firstDay;
    bool _knowsToday = false;
    QDate _currentDate;
    std::optional<DateVO> _currentDateVO;
};
