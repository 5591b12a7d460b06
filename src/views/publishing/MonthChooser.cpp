/*
 * Holds the chosen month as a date and offers the texts to choose from, with month names in the
 * user's locale.
 */
#include "views/publishing/MonthChooser.h"

#include "export/NoteContent.h"

#include <QLocale>

namespace {
constexpr int MID_MONTH = 15;
constexpr int MONTHS_PER_YEAR = 12;
} // namespace

void MonthChooser::setMonthOf(QDate date)
{
    // Only year and month count: 31 March becomes 15 March, a day that every month has.
    _date = QDate(date.year(), date.month(), MID_MONTH);
    emit changed();
}

QStringList MonthChooser::months()
{
    QStringList names;
    for (int month = 1; month <= MONTHS_PER_YEAR; ++month)
        names.append(QLocale().standaloneMonthName(month));
    return names;
}

QStringList MonthChooser::years() const
{
    QStringList numbers;
    // The last year is included.
    for (int year = FIRST_YEAR; year <= _lastYear; ++year)
        numbers.append(QString::number(year));
    return numbers;
}

QString MonthChooser::label() const
{
    return NoteContent::monthText(_date);
}
