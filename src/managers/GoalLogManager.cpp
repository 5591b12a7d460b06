/*
 * Loads a week in two steps, first the logs for the rows and then the awesome days, and turns each
 * tap or fill-up into logs to store. A row has the same index as its ritual in the grouped list,
 * and its nref points into _goalLogs; both hold only until the rituals or the week change, which
 * rowsAboutToChange announces beforehand. An edit changes the row first, then works out the
 * awesome days from the rows, and posts the log with the value shown before. The layout is taken
 * when the rows are made and used for every column until they are made again.
 */
#include "managers/GoalLogManager.h"

#include "events/AwesomeEvent.h"
#include "events/GoalLogEvent.h"
#include "managers/GoalManager.h"
#include "managers/WeekRules.h"

GoalLogManager::GoalLogManager(const Context &context, const GoalManager &goals) : MonthLogs(context, goals.rituals())
{
    // Taps that wait are reported while their rows still mean what they meant.
    connect(&goals, &GoalManager::ritualsAboutToChange, this, &GoalLogManager::rowsAboutToChange);
    connect(&goals, &GoalManager::goalListGroupedChange, this, &GoalLogManager::followRituals);
}

void GoalLogManager::followRituals()
{
    // The rows must match the new list even if no week is fetched below.
    makeEmptyRows();
    // The awesome days of the current week follow the rituals, also while another week is shown.
    _listChanged = true;
    const auto shown = _context.app.dateDealings().getCurrentDateVO();
    if (const auto today = thisWeek(); today && (!shown || shown->week != today->week))
        setupWeekGoalLogs(*today);
    // Comes after the current week, so that the rows end up holding the week that is shown.
    flushCache();
    emit ritualsFollowed();
}

std::optional<DateVO> GoalLogManager::thisWeek() const
{
    return DateDealings::recordOf(_context.clock().now().date(), _context.app.firstDay());
}

void GoalLogManager::flushCache()
{
    if (const auto date = _context.app.dateDealings().getCurrentDateVO())
        setupWeekGoalLogs(*date);
}

void GoalLogManager::setupWeekGoalLogs(const DateVO &date)
{
    // Has to come before the send, whose answer replaces the rows.
    emit rowsAboutToChange();
    _context.send(GoalLogEvent{.type = GoalLogEvent::GETDATABASEWEEK, .datevo = date});
}

void GoalLogManager::setupFetchedWeekGoalLogs(const GoalLogList &logs, const DateVO &date)
{
    if (date.week == DateVO::NO_WEEK)
        return;
    _currentWeek = date.week;
    _goalLogs = logs;
    makeEmptyRows();
    // When two logs belong to the same row, the later one wins. Logs of rituals that are no longer
    // listed are passed over.
    for (int index = 0; index < logs.size(); ++index) {
        const int row = _rituals.rowOf(logs[index]);
        if (row == Rituals::NO_ROW)
            continue;
        _rows[row].nref = index;
        // A damaged value must not turn a ritual's row into a header.
        if (logs[index].value != WeekValue::header())
            _rows[row].value = logs[index].value;
    }
    emit weekLogsArrayChange();
    // Comes last, because the awesome days may be worked out again from the rows just filled.
    setupWeekAwesome(date);
}

void GoalLogManager::makeEmptyRows()
{
    // Kept with the rows, so that a first day changed later cannot shift the columns of values
    // already fetched.
    _layout = _context.app.firstDay();
    _rows.clear();
    for (const GoalVO &goal : _rituals.grouped())
        _rows.append(
            {.value = goal.isHeader() ? WeekValue::header() : WeekValue::empty(_layout), .dowtarget = goal.dowtarget});
}

void GoalLogManager::setupWeekAwesome(const DateVO &date)
{
    _context.send(AwesomeEvent{.type = AwesomeEvent::GETDATABASEWEEK, .datevo = date});
}

void GoalLogManager::setupFetchedWeekAwesome(const GoalLogList &logs, const DateVO &date)
{
    if (date.week == DateVO::NO_WEEK)
        return;
    // The last log counts if there are several. An empty key makes setupSuperManWeek ask for one
    // when it stores.
    _superManWeek = logs.isEmpty() ? WeekValue::empty(_layout) : logs.last().value;
    _currentWeekAwesomeKey = logs.isEmpty() ? QString() : logs.last().key;
    refreshAwesomeView();
    // The rituals, or the logs that a sync has stored, may make other days awesome; past weeks keep theirs. A run
    // reloads the lists again when it has ended, and only then can the change go to the server at once.
    const auto today = thisWeek();
    // The flag stays set while a sync runs or another week arrives, so a later fetch of the
    // current week still does the work.
    if (_listChanged && !_context.app.bSyncInProgress() && today && today->week == date.week) {
        _listChanged = false;
        // No sound here, since the user has not tapped anything.
        setupSuperManWeek(1, DAYS_PER_WEEK, std::nullopt);
    }
    _context.app.uiFeedback(false);
}

void GoalLogManager::refreshAwesomeView()
{
    emit superManWeekChange();
}

void GoalLogManager::goalLogStatusChange(int column, int row, Pearl pearl)
{
    // Row 1 is index 0. The header test below reads the row and so has to follow the range tests.
    const int index = row - 1;
    const bool isPearl = pearl == Pearl::None || pearl == Pearl::Gold || pearl == Pearl::Blue;
    if (_currentWeek == DateVO::NO_WEEK || !isColumn(column) || !isPearl || row < 1 || row > _rows.size() ||
        _rows[index].isHeader())
        return;
    // The row has its new value before the awesome days are worked out from it, and the old one is
    // kept for postRow.
    const WeekValue shown = std::exchange(_rows[index].value, _rows[index].value.with(column, pearl, _layout));
    setupSuperManWeek(column, column);
    postRow(index, shown);
    emit weekLogsArrayChange();
}

void GoalLogManager::pearlUp(int column)
{
    if (_currentWeek == DateVO::NO_WEEK || !isColumn(column))
        return;
    bool changed = false;
    for (int index = 0; index < _rows.size(); ++index) {
        if (_rows[index].isHeader())
            continue;
        // Rows that come back unchanged are not posted, so a second fill-up to the same column
        // stores nothing.
        const WeekValue filled = WeekRules::filledUp(_rows[index].value, _rituals.grouped().at(index), column, _layout);
        if (const WeekValue shown = std::exchange(_rows[index].value, filled); shown != filled) {
            postRow(index, shown);
            changed = true;
        }
    }
    if (changed) {
        // Filling up can change any day as far as the column, so all of those are worked out
        // again, once for all rows.
        setupSuperManWeek(1, column);
        emit weekLogsArrayChange();
    }
}

void GoalLogManager::postRow(int index, WeekValue shown)
{
    DayItemVO &row = _rows[index];
    const GoalVO &goal = _rituals.grouped().at(index);
    // A row without a log has no key yet and gets one made from the week and the ritual's name.
    QString key = row.nref == DayItemVO::NO_LOG ? QString() : _goalLogs.at(row.nref).key;
    const bool isNew = key.isEmpty();
    if (isNew)
        key = _context.app.newLogKey(_currentWeek, goal.name);
    // Only a new log with a local key is a creation; a new log whose key is not local travels as
    // an update.
    const bool creates = isNew && Keys::isLocal(key);

    const GoalLogVO log{
        .dbkey = key,
        .key = key,
        .week = _currentWeek,
        .goalkey = goal.key,
        .goalname = goal.name,
        .value = row.value,
        .nrow = index + 1,
        .onserver = creates ? SyncState::Created : SyncState::Changed,
    };
    if (isNew) {
        // With five logs held, the new one gets index 5. The next tap on the row then finds its
        // key instead of making another. Later taps do not refresh the value held here, of which
        // only the key is read again.
        row.nref = static_cast<int>(_goalLogs.size());
        _goalLogs.append(log);
    }
    _context.send(GoalLogEvent{.type = GoalLogEvent::DBPOSTGOALLOG,
                               .nType = creates ? CRUD::CREATE : CRUD::UPDATE,
                               .goallogvo = log,
                               .shown = shown});
}

void GoalLogManager::setupSuperManWeek(int firstColumn, int lastColumn, std::optional<Sound> gain)
{
    // Without the leftovers of another layout, which are neither a change nor a gain.
    const WeekValue before = _superManWeek.with(firstColumn, _superManWeek.at(firstColumn, _layout), _layout);
    const WeekValue after = WeekRules::awesomeDays(before, _rows, firstColumn, lastColumn, _layout);
    // Nothing is stored or announced when the days come out as before.
    if (after == before)
        return;
    _superManWeek = after;
    refreshAwesomeView();

    const QString key = _currentWeekAwesomeKey.isEmpty()
                            ? _context.app.getUniqueKeyGoalLog(_currentWeek, {}, true).value_or(QString())
                            : _currentWeekAwesomeKey;
    const GoalLogVO log{.dbkey = key,
                        .key = key,
                        .week = _currentWeek,
                        .goalkey = Keys::AWESOME_GOAL,
                        .goalname = Keys::AWESOME_NAME,
                        .value = after};
    _context.send(GoalLogEvent{.type = GoalLogEvent::DBPOSTGOALLOG, .nType = CRUD::AWESOME, .goallogvo = log});
    // The sound needs both a caller that wants one and a value whose bits have grown; taking a
    // pearl away stays silent.
    if (after.bits() > before.bits() && gain)
        _context.app.play(*gain);
}
