/*
 * Holds one ritual's month as a flat list of cells, seven to a week, and turns an index into a
 * place, a picture, spoken words or painting. The frame is painted apart from the days so that it
 * can be kept while days change, and paintDays counts on it being there: cells outside the month
 * get their ground from it alone.
 */
#include "components/month/MonthViewComponentMobile.h"

#include "components/SpokenMark.h"
#include "models/ApplicationDataModel.h"

#include <QLocale>

using namespace Qt::StringLiterals;

MonthViewComponentMobile::MonthViewComponentMobile(const ApplicationDataModel &app)
    : _app(app), _header(app.pearlSizeMonth), _cell(app)
{
}

void MonthViewComponentMobile::setMonthGoals(const MonthCellList &monthGoals, const QString &ritual, QDate month)
{
    _monthGoals = monthGoals;
    _ritual = ritual;
    _month = month;
    emit daysChanged();
}

QString MonthViewComponentMobile::spokenAt(int index) const
{
    const MonthCell cell = cellAt(index);
    const QDate date(_month.year(), _month.month(), cell.day);
    // Cells outside the month, and cells asked for before a month is set, make no valid date and
    // stay silent.
    if (cell.day <= 0 || !date.isValid())
        return {};
    // Every cell changes at each page, and `QString::arg` costs more than the rest of the cell.
    const QLocale words = QLocale::c();
    return _ritual + u", "_s + words.dayName(date.dayOfWeek()) + u' ' + words.monthName(date.month()) + u' ' +
           QString::number(cell.day) + u", "_s + spokenMark(cell.valstate, cell.dowtarget);
}

QSize MonthViewComponentMobile::sizeFor(int weeks) const
{
    return {DAYS_PER_WEEK * cellSize().width(), headerHeight() + weeks * cellSize().height()};
}

QPoint MonthViewComponentMobile::cornerOf(int index) const
{
    // The top is the height of a calendar with just the weeks above: index 9 lies in column 2, one
    // cell height below the header.
    return {index % DAYS_PER_WEEK * cellSize().width(), sizeFor(index / DAYS_PER_WEEK).height()};
}

void MonthViewComponentMobile::paintFrame(QPainter &painter, QPoint corner) const
{
    _header.paint(painter, corner, _app.firstDay());
    for (int index = 0; index < _monthGoals.size(); ++index)
        _cell.paintGround(painter, corner + cornerOf(index));
}

int MonthViewComponentMobile::frameVariant() const
{
    // The day letters are the only part of the frame that depends on more than its size.
    return static_cast<int>(_app.firstDay());
}

void MonthViewComponentMobile::paintDays(QPainter &painter, QPoint corner) const
{
    // The last column, as at index 6, has no cell on its right, so a wide ring may show past it.
    for (int index = 0; index < _monthGoals.size(); ++index)
        _cell.paint(painter, corner + cornerOf(index), _monthGoals[index], index % DAYS_PER_WEEK < DAYS_PER_WEEK - 1);
}
