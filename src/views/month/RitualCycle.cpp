/*
 * Steps through the grouped rituals, passing over headers, and falls back to Awesomeness wherever
 * a row is not in the list.
 */
#include "views/month/RitualCycle.h"

#include "models/RecordKeys.h"

int RitualCycle::count() const
{
    const GoalList &grouped = _rituals.grouped();
    return static_cast<int>(grouped.size() - std::ranges::count_if(grouped, &GoalVO::isHeader)) + 1;
}

void RitualCycle::setupGoal(const MonthData &wanted)
{
    // The wanted row counts from one; otherwise the key decides, and the name only when there is
    // no key.
    if (wanted.nrow != MonthData::BY_NAME)
        take(wanted.nrow - 1);
    else
        take(wanted.key.isEmpty() ? _rituals.rowOfName(wanted.name) : rowOf(wanted.key));
}

void RitualCycle::tourGoals(bool forward)
{
    qsizetype next = row();
    // Stepping back from Awesomeness starts past the end: with three rows, 3 becomes 2, the last
    // ritual.
    if (next == Rituals::NO_ROW && !forward)
        next = _rituals.grouped().size();
    do {
        next += forward ? 1 : -1;
    } while (_rituals.grouped().value(next).isHeader());
    take(next);
}

int RitualCycle::row() const
{
    return bAwesome() ? Rituals::NO_ROW : rowOf(_goalVO.key);
}

int RitualCycle::rowOf(const QString &key) const
{
    return _rituals.rowOfKey(_keys.current(RecordKind::Goal, key));
}

void RitualCycle::take(qsizetype row)
{
    _goalVO = _rituals.grouped().value(row, GoalVO::awesomeness());
}
