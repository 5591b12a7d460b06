/*
 * Computes week numbers and columns by counting days from a fixed Sunday, and keeps a current date
 * together with its record. `recordOf` does the computing without any state; `getDateVO` stores
 * its result, and both `getTodayVO` and `getShiftedVO` go through it, so date and record change
 * together. The text methods only format the current date. `getTodayVO` has to run before shifts
 * are answered.
 */
#include "services/DateDealings.h"

#include "platform/Clock.h"

#include <QLocale>

namespace {

constexpr int MONTHS_PER_YEAR = 12;

QDate epoch()
{
    return {2010, 1, 3};
}

/// The last day of `LAST_WEEK`, so that no screen pages out of the weeks that a log can have.
QDate lastDay()
{
    return {9999, 12, 31};
}

struct Place {
    int week;
    int column;
};

/// Counts calendar days, so that daylight-saving time moves nothing. It also places the two days before week 1.
Place placeOf(QDate date, FirstDay firstDay)
{
    // Counting starts two weeks early because integer division rounds towards zero and a negative
    // remainder would give no column. With Sunday first, the origin is 20 December 2009: 1 January
    // 2010 is 12 days on, which gives week 12 / 7 - 2 + 1 = 0 and column 12 % 7 + 1 = 6.
    constexpr int WEEKS_BEFORE = 2;
    const QDate origin = epoch().addDays(slotOf(1, firstDay) - WEEKS_BEFORE * DAYS_PER_WEEK);
    const auto days = static_cast<int>(origin.daysTo(date));
    return {days / DAYS_PER_WEEK - WEEKS_BEFORE + 1, days % DAYS_PER_WEEK + 1};
}

// The C locale keeps the names of months and days English, whatever the system's language.
QString inEnglish(QDate date, QStringView format)
{
    return QLocale::c().toString(date, format);
}

QDate shifted(QDate date, DateDealings::Shift shift)
{
    switch (shift) {
    case DateDealings::PREVIOUS_DAY:
        return date.addDays(-1);
    case DateDealings::NEXT_DAY:
        return date.addDays(1);
    case DateDealings::PREVIOUS_WEEK:
        return date.addDays(-DAYS_PER_WEEK);
    case DateDealings::NEXT_WEEK:
        return date.addDays(DAYS_PER_WEEK);
    // `addMonths` shortens the day where the month is too short: 31 January 2011 moves to 28
    // February, and a step back from there gives 28 January.
    case DateDealings::PREVIOUS_MONTH:
        return date.addMonths(-1);
    case DateDealings::NEXT_MONTH:
        return date.addMonths(1);
    }
    return {};
}

} // namespace

DateDealings::DateDealings(const Clock &clock, bool startMonday) : _clock(&clock), _firstDay(firstDayOf(startMonday)) {}

std::optional<DateVO> DateDealings::recordOf(QDate date, FirstDay firstDay)
{
    if (!date.isValid() || date < epoch() || date > lastDay())
        return std::nullopt;
    const QDate firstOfMonth(date.year(), date.month(), 1);
    const Place day = placeOf(date, firstDay);
    const Place first = placeOf(firstOfMonth, firstDay);
    const Place last = placeOf(firstOfMonth.addDays(date.daysInMonth() - 1), firstDay);
    // From Monday the very first month reports week -1, which tells the month grid that it cannot be laid out.
    const bool beforeAnyWeek = firstDay == FirstDay::Monday && firstOfMonth < epoch();
    return DateVO{
        .week = day.week,
        .dayofweek = day.column,
        .weekMonthStart = beforeAnyWeek ? DateVO::NO_WEEK : first.week,
        .weekMonthDay = first.column,
        .numDaysMonth = date.daysInMonth(),
        .weekMonthEnd = last.week,
        .weekMonthDayEnd = last.column,
    };
}

DateDealings::WeekMonthYear DateDealings::getWeekMonthYear(int dayNumber)
{
    const QDate date = epoch().addDays(dayNumber - 1);
    // Months count on through the years, so February 2011 is 1 * 12 + 2 = 14. Days that fall
    // before 2010 are given month 1.
    const int years = date.year() - epoch().year();
    return {.week = qCeil(dayNumber / double(DAYS_PER_WEEK)) + 1,
            .month = years < 0 ? 1 : years * MONTHS_PER_YEAR + date.month(),
            .year = date.year()};
}

std::optional<DateVO> DateDealings::getTodayVO()
{
    const auto today = getDateVO(_clock->now().date());
    _knowsToday = today.has_value();
    return today;
}

std::optional<DateVO> DateDealings::getDateVO(QDate date)
{
    // On a date without a record, the caller gets the record of the date that was current before,
    // or none if there has not been one.
    if (const auto record = recordOf(date, _firstDay)) {
        _currentDate = date;
        _currentDateVO = record;
    }
    return _currentDateVO;
}

std::optional<DateVO> DateDealings::getCurrentDateVO()
{
    return _currentDateVO ? _currentDateVO : getTodayVO();
}

std::optional<DateVO> DateDealings::getShiftedVO(Shift shift)
{
    // Before today has been asked for, the answer is none, even if another date was made current.
    // A step that is refused gives the unchanged record instead.
    const QDate target = shifted(_currentDate, shift);
    if (!_knowsToday || !target.isValid())
        return std::nullopt;
    return mayShift(shift) ? getDateVO(target) : _currentDateVO;
}

bool DateDealings::mayShift(Shift shift) const
{
    // Steps back are limited here for January 2010 only. In later months `getDateVO` decides: a
    // month back from 1 February 2010 gives 1 January, which has no record, so the current date
    // stays.
    const bool inFirstMonth = _currentDate.year() == epoch().year() && _currentDate.month() == epoch().month();
    const bool goesBack = shift == PREVIOUS_WEEK || shift == PREVIOUS_MONTH ||
                          (shift == PREVIOUS_DAY && _currentDate.dayOfWeek() == Qt::Sunday);
    return !(inFirstMonth && goesBack);
}

QString DateDealings::getWeekString() const
{
    if (!_currentDateVO)
        return {};
    // Columns start at 1. With Sunday first, Wednesday 3 February 2010 is column 4, so the week
    // starts 3 days earlier, on 31 January. The second month is named only when it differs, and
    // the year is that of the last day.
    const QDate first = _currentDate.addDays(1 - _currentDateVO->dayofweek);
    const QDate last = first.addDays(DAYS_PER_WEEK - 1);
    return inEnglish(first, u"MMMM d - ") + inEnglish(last, first.month() == last.month() ? u"d yyyy" : u"MMMM d yyyy");
}

QString DateDealings::getDayOfWeekString() const
{
    return inEnglish(_currentDate, u"dddd MMM d");
}

QString DateDealings::getMonthString(std::optional<QDate> date, bool nameOnly) const
{
    return nameOnly ? inEnglish(date.value_or(_currentDate), u"MMMM") : inEnglish(_currentDate, u"MMMM yyyy");
}

QString DateDealings::getMonthDayString() const
{
    return inEnglish(_currentDate, u"MMMM d");
}

QString DateDealings::getYearString() const
{
    return inEnglish(_currentDate, u"yyyy");
}
