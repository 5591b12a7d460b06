#include "views/month/RitualCycle.h"

#include "models/RecordKeys.h"

int RitualCycle::count() const
{
    return static_cast<int>(_grouped.size() - std::ranges::count_if(_grouped, &GoalVO::isHeader)) + 1;
}

void RitualCycle::setupGoal(const MonthData &wanted)
{
    if (wanted.nrow != MonthData::BY_NAME)
        take(wanted.nrow - 1);
    else
        take(wanted.key.isEmpty() ? rowWith(&GoalVO::name, wanted.name) : rowOf(wanted.key));
}

void RitualCycle::tourGoals(bool forward)
{
    qsizetype next = row();
    if (next == NO_ROW && !forward)
        next = _grouped.size();
    do {
        next += forward ? 1 : -1;
    } while (_grouped.value(next).isHeader());
    take(next);
}

qsizetype RitualCycle::row() const
{
    return bAwesome() ? NO_ROW : rowOf(_goalVO.key);
}

qsizetype RitualCycle::rowOf(const QString &key) const
{
    return rowWith(&GoalVO::key, _keys.current(RecordKind::Goal, key));
}

qsizetype RitualCycle::rowWith(QString GoalVO::*field, const QString &value) const
{
    const auto found =
        std::ranges::find_if(_grouped, [&](const GoalVO &goal) { return !goal.isHeader() && goal.*field == value; });
    return found == _grouped.end() ? NO_ROW : found - _grouped.begin();
}

void RitualCycle::take(qsizetype row)
{
    _goalVO = _grouped.value(row, GoalVO::awesomeness());
}
