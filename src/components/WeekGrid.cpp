#include "components/WeekGrid.h"

#include "components/TargetRings.h"
#include "components/Viewport.h"
#include "presenter/MobileGoalsPresenter.h"

#include <QLocale>

namespace {

QString weekdayName(int column, FirstDay firstDay)
{
    const int day = static_cast<int>(weekdayOf(column, firstDay));
    return QLocale::c().dayName(day == 0 ? Qt::Sunday : day);
}

int ritualHeight(const ApplicationDataModel &app)
{
    return static_cast<int>(app.pearlSizeWeek * app.pearlAspectRatio());
}

QUrl pictureOf(const ApplicationDataModel &app, Pearl pearl)
{
    return assetUrl(app.getPearl(static_cast<int>(pearl), true));
}

} // namespace

WeekGrid::WeekGrid(const Context &context, MobileGoalsPresenter &presenter)
    : _context(context), _presenter(presenter), _pending(context)
{
    // With a parent, or the layout that asks for a column would take it for its own.
    for (int position = 1; position <= DAYS_PER_WEEK; ++position)
        _columns.emplace_back(GridCell::staticMetaObject).setParent(this);
    connect(&presenter, &MobileGoalsPresenter::rowsAboutToChange, this, &WeekGrid::reportPendingTaps);
    connect(&presenter, &MobileGoalsPresenter::superManWeekChange, this, &WeekGrid::refreshAwesomeDays);
}

RowModel *WeekGrid::dayColumn(int position)
{
    return isColumn(position) ? &_columns[position - 1] : nullptr;
}

QStringList WeekGrid::letters() const
{
    QStringList letters;
    for (int column = 1; column <= DAYS_PER_WEEK; ++column)
        letters.append(letterOf(weekdayOf(column, _context.app.firstDay())));
    return letters;
}

void WeekGrid::show(int singleDay)
{
    _singleDay = singleDay;
    refreshRows();
    refreshAwesomeDays();
    emit layoutChanged();
}

void WeekGrid::tap(int row, int position)
{
    if (row < 0 || row >= _presenter.dayGoals.size() || _presenter.dayGoals.at(row).isHeader() || !isColumn(position))
        return;
    const int column = columnAt(position);
    const Pearl pearl = nextPearl(pearlAt(row, column));
    _pending.add({row + 1, column}, pearl);
    refreshColumn(position);
    if (pearl == Pearl::Gold)
        _context.app.play(Sound::Ritual);
}

void WeekGrid::fillUp(int column) const
{
    _context.send(GoalLogEvent{.type = GoalLogEvent::NEWPEARLUP, .colnum = column});
}

void WeekGrid::openRitual(int row) const
{
    _context.app.uiFeedback(true);
    _context.send(NavigationEvent{NavigationEvent::GO_MONTH_EVENT, _presenter.goalListGrouped.value(row).name});
}

void WeekGrid::openAwesomeness() const
{
    _context.send(NavigationEvent{NavigationEvent::GO_MONTH_EVENT, Keys::AWESOME_NAME});
}

Pearl WeekGrid::pearlAt(int row, int column) const
{
    return _pending.at({row + 1, column})
        .value_or(_presenter.dayGoals.at(row).value.at(column, _context.app.firstDay()));
}

int WeekGrid::rowHeight(int row) const
{
    const ApplicationDataModel &app = _context.app;
    const DayItemVO &item = _presenter.dayGoals.at(row);
    if (app.showCommitmentRitualsOnly && item.dowtarget.at(_singleDay, app.firstDay()) == Target::None)
        return 0;
    return item.isHeader() ? HEADER_HEIGHT : ritualHeight(app);
}

void WeekGrid::refreshRows()
{
    QList<GridCell> cells;
    for (int row = 0; row < _presenter.dayGoals.size(); ++row) {
        const GoalVO &goal = _presenter.goalListGrouped.at(row);
        cells.append({.label = goal.name, .heading = goal.isHeader(), .rowHeight = rowHeight(row)});
    }
    _names.setRows(cells);
    for (int position = 1; position <= (_singleDay ? 1 : DAYS_PER_WEEK); ++position)
        refreshColumn(position);
}

void WeekGrid::refreshColumn(int position)
{
    const ApplicationDataModel &app = _context.app;
    const int column = columnAt(position);
    const QString day = QStringLiteral(", ") + weekdayName(column, app.firstDay());
    const QUrl header = assetUrl(app.getPearl(PearlImages::HEADER, true));
    const std::array pictures{QUrl(), pictureOf(app, Pearl::Gold), pictureOf(app, Pearl::Blue)};
    const std::array rings{QUrl(), TargetRings::urlOf(Target::Targeted, ritualHeight(app)),
                           TargetRings::urlOf(Target::Committed, ritualHeight(app))};

    QList<GridCell> cells;
    for (int row = 0; row < _presenter.dayGoals.size(); ++row) {
        const DayItemVO &item = _presenter.dayGoals.at(row);
        cells.append({.label = _presenter.goalListGrouped.at(row).name + day,
                      .heading = item.isHeader(),
                      .rowHeight = rowHeight(row),
                      .picture = item.isHeader() ? header : pictures.at(static_cast<size_t>(pearlAt(row, column))),
                      .rings = rings.at(static_cast<size_t>(item.dowtarget.at(column, app.firstDay())))});
    }
    dayColumn(position)->setRows(cells);
}

void WeekGrid::refreshAwesomeDays()
{
    const ApplicationDataModel &app = _context.app;
    QList<GridCell> cells;
    for (int position = 1; position <= (_singleDay ? 1 : DAYS_PER_WEEK); ++position) {
        const Pearl pearl = _presenter.superManWeek.at(columnAt(position), app.firstDay());
        const bool awesome = _singleDay ? pearl == Pearl::Gold : pearl != Pearl::None;
        cells.append({.label = weekdayName(columnAt(position), app.firstDay()),
                      .picture = pictureOf(app, awesome ? Pearl::Gold : Pearl::None)});
    }
    _awesomeDays.setRows(cells);
}
