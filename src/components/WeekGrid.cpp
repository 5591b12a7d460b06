/*
 * Turns the presenter's week into rows, pearls and day pictures, and turns taps into events for
 * the rest of the app. A tap is first kept as pending and laid over the presenter's value whenever
 * a cell is read, so the grid shows it at once. Rows count from 0, but pending taps are keyed by
 * row + 1; positions count from 1 and become columns through `columnAt`. The models get new rows
 * just when these differ from the last ones they were given.
 */
#include "components/WeekGrid.h"

#include "components/SpokenMark.h"
#include "components/Viewport.h"
#include "presenter/MobileGoalsPresenter.h"

#include <QAccessible>
#include <QLocale>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

QString weekdayName(int column, FirstDay firstDay)
{
    // Qt counts the days from Monday as 1 to Sunday as 7, so a 0 has to become `Qt::Sunday`. The C
    // locale gives English names whatever the device's language.
    const int day = static_cast<int>(weekdayOf(column, firstDay));
    return QLocale::c().dayName(day == 0 ? Qt::Sunday : day);
}

int ritualHeight(const ApplicationDataModel &app)
{
    return static_cast<int>(app.pearlSizeWeek * app.pearlAspectRatio());
}

QUrl awesomePicture(const ApplicationDataModel &app, Pearl pearl)
{
    return assetUrl(app.getPearl(static_cast<int>(pearl), true));
}

} // namespace

WeekGrid::WeekGrid(const Context &context, MobileGoalsPresenter &presenter)
    : _context(context), _presenter(presenter), _pending(context)
{
    // Pending taps know their ritual by its row number alone, so they have to be reported while
    // the old rows still stand.
    connect(&presenter, &MobileGoalsPresenter::rowsAboutToChange, this, &WeekGrid::reportPendingTaps);
    connect(&presenter, &MobileGoalsPresenter::superManWeekChange, this, &WeekGrid::refreshAwesomeDays);
}

PearlLook WeekGrid::lookAt(int row, int position) const
{
    // Checked before any `at`, which must not be called outside the list; such a cell gets the
    // default look, without heading, pearl or rings.
    if (row < 0 || row >= _presenter.dayGoals.size() || !isColumn(position))
        return {};
    const ApplicationDataModel &app = _context.app;
    const int column = columnAt(position);
    const DayItemVO &item = _presenter.dayGoals.at(row);
    return {.heading = item.isHeader(),
            .pearl = item.isHeader() ? Pearl::None : pearlAt(row, column),
            .rings = item.dowtarget.at(column, app.firstDay())};
}

int WeekGrid::rowCount() const
{
    return static_cast<int>(_presenter.dayGoals.size());
}

QString WeekGrid::spokenAt(int row, int position) const
{
    const PearlLook look = lookAt(row, position);
    const QString day = weekdayName(columnAt(position), _context.app.firstDay());
    // `value` falls back to a default item, so a row outside the list does not fail here as it
    // would with `at`.
    return _presenter.goalListGrouped.value(row).name + u", "_s + day + u", "_s + spokenMark(look.pearl, look.rings);
}

QString WeekGrid::pictureOf(PearlLook look) const
{
    return _context.app.getPearl(look.heading ? PearlImages::HEADER : static_cast<int>(look.pearl), true);
}

QStringList WeekGrid::dayNames() const
{
    QStringList names;
    // With 3 as the single day, the names are those of columns 3, 2, 3, 4 and so on: the first
    // entry is the day on show.
    for (int position = 1; position <= DAYS_PER_WEEK; ++position)
        names.append(weekdayName(columnAt(position), _context.app.firstDay()));
    return names;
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
    // Set first, because the row heights, the awesome days and the day names below all depend on
    // it.
    _singleDay = singleDay;
    refreshRows();
    refreshAwesomeDays();
    // A page to another week keeps the columns; telling every cell of the grid that they changed would rebind them all.
    QStringList columns = dayNames() + letters();
    if (columns != _toldColumns) {
        _toldColumns = std::move(columns);
        emit layoutChanged();
    }
    _keys.follow();
}

void WeekGrid::tap(int row, int position)
{
    if (row < 0 || row >= _presenter.dayGoals.size() || _presenter.dayGoals.at(row).isHeader() || !isColumn(position))
        return;
    const int column = columnAt(position);
    // The step starts from the pearl on show, pending taps included, so two quick taps move on by
    // two steps rather than making the first one twice.
    const Pearl pearl = nextPearl(pearlAt(row, column));
    // Added before the redraw, since the cells read their pearls back through `pearlAt`.
    _pending.add({row + 1, column}, pearl);
    redrawPearls(row);
    if (pearl == Pearl::Gold)
        _context.app.play(Sound::Ritual);
}

// Takes a column as it is; unlike `tap`, it does not translate a position.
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
    // A pending tap wins over the presenter's pearl. The argument of `value_or` is worked out even
    // when it is not needed, so the row must be within `dayGoals` in either case.
    return _pending.at({row + 1, column})
        .value_or(_presenter.dayGoals.at(row).value.at(column, _context.app.firstDay()));
}

int WeekGrid::rowHeight(int row) const
{
    const ApplicationDataModel &app = _context.app;
    const DayItemVO &item = _presenter.dayGoals.at(row);
    // Stands before the header's test, so that a header without a target is hidden by the same
    // rule.
    if (app.showCommitmentRitualsOnly && item.dowtarget.at(_singleDay, app.firstDay()) == Target::None)
        return 0;
    return item.isHeader() ? HEADER_HEIGHT : ritualHeight(app);
}

void WeekGrid::refreshRows()
{
    QList<GridCell> cells;
    for (int row = 0; row < _presenter.dayGoals.size(); ++row) {
        // Both lists are read at the same index, so `goalListGrouped` must hold at least as many
        // rows as `dayGoals`, in the same order.
        const GoalVO &goal = _presenter.goalListGrouped.at(row);
        cells.append({.label = goal.name, .heading = goal.isHeader(), .rowHeight = rowHeight(row)});
    }
    if (cells != _toldRows)
        _names.setRows(_toldRows = std::move(cells));
    // Pearls are no part of a `GridCell`, so they may have changed even when the rows compare
    // equal.
    redrawPearls(-1);
}

void WeekGrid::redrawPearls(int row)
{
    emit pearlsChanged(row);
    if (QAccessible::isActive())
        emit spokenChanged(row);
}

void WeekGrid::refreshAwesomeDays()
{
    const ApplicationDataModel &app = _context.app;
    QList<GridCell> cells;
    for (int position = 1; position <= (_singleDay ? 1 : DAYS_PER_WEEK); ++position) {
        const Pearl pearl = _presenter.superManWeek.at(columnAt(position), app.firstDay());
        // A single day is awesome with a gold pearl alone, while in the week's row any pearl will
        // do; either way the picture is the gold one or the one for none.
        const bool awesome = _singleDay ? pearl == Pearl::Gold : pearl != Pearl::None;
        cells.append({.label = weekdayName(columnAt(position), app.firstDay()),
                      .picture = awesomePicture(app, awesome ? Pearl::Gold : Pearl::None)});
    }
    if (cells != _toldAwesomeDays)
        _awesomeDays.setRows(_toldAwesomeDays = std::move(cells));
}
