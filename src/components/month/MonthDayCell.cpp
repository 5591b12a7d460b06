#include "components/month/MonthDayCell.h"

#include "components/Viewport.h"

using namespace Qt::StringLiterals;

namespace {

QString markOf(const MonthCell &cell)
{
    if (cell.valstate != Pearl::None)
        return cell.valstate == Pearl::Gold ? u"done"_s : u"rest day"_s;
    return cell.dowtarget == Target::None ? u"no pearl"_s : u"target day, no pearl"_s;
}

} // namespace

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
    follow();
}

void MonthDayCell::follow()
{
    const MonthCell cell = _calendar->cellAt(_index);
    const bool inMonth = cell.day > 0;
    // Every cell changes at each page, and `QString::arg` costs more than the rest of the cell.
    const QString day = QString::number(cell.day);
    QString description = inMonth ? day + u", "_s + markOf(cell) : QString();
    setVisible(inMonth);
    if (cell.day == _day && description == _description)
        return;
    if (cell.day != _day)
        setObjectName(u"idDay"_s + day);
    _day = cell.day;
    _description = std::move(description);
    emit shownChanged();
}
