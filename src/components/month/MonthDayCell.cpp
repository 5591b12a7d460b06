/*
 * Mirrors one calendar cell as an invisible item: its place is set once, and its day and
 * description are fetched again whenever the calendar's days change.
 */
#include "components/month/MonthDayCell.h"

#include "components/Viewport.h"

using namespace Qt::StringLiterals;

QUrl MonthDayCell::picture() const
{
    return assetUrl(_calendar->pictureOf(_index));
}

void MonthDayCell::componentComplete()
{
    QQuickItem::componentComplete();
    setPosition(_calendar->cornerOf(_index));
    setSize(_calendar->cellSize());
    connect(_calendar, &MonthViewComponentMobile::daysChanged, this, &MonthDayCell::follow);
    // The calendar may have had its days before this cell was connected, so the first state is
    // fetched here.
    follow();
}

void MonthDayCell::follow()
{
    const MonthCell cell = _calendar->cellAt(_index);
    const bool inMonth = cell.day > 0;
    QString description = _calendar->spokenAt(_index);
    // Set before the early return: a cell that starts without a day and description has nothing to
    // announce, yet must be hidden.
    setVisible(inMonth);
    if (cell.day == _day && description == _description)
        return;
    if (cell.day != _day)
        setObjectName(u"idDay"_s + QString::number(cell.day));
    _day = cell.day;
    _description = std::move(description);
    emit shownChanged();
}
