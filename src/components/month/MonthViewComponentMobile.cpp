#include "components/month/MonthViewComponentMobile.h"

#include "models/ApplicationDataModel.h"

MonthViewComponentMobile::MonthViewComponentMobile(const ApplicationDataModel &app)
    : _app(app), _header(app.pearlSizeMonth), _cell(app)
{
}

void MonthViewComponentMobile::setMonthGoals(const MonthCellList &monthGoals)
{
    _monthGoals = monthGoals;
    emit daysChanged();
}

QSize MonthViewComponentMobile::sizeFor(int weeks) const
{
    return {DAYS_PER_WEEK * cellSize().width(), headerHeight() + weeks * cellSize().height()};
}

QPoint MonthViewComponentMobile::cornerOf(int index) const
{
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
    return static_cast<int>(_app.firstDay());
}

void MonthViewComponentMobile::paintDays(QPainter &painter, QPoint corner) const
{
    for (int index = 0; index < _monthGoals.size(); ++index)
        _cell.paint(painter, corner + cornerOf(index), _monthGoals[index], index % DAYS_PER_WEEK < DAYS_PER_WEEK - 1);
}
