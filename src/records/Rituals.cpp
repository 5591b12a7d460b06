#include "records/Rituals.h"

Rituals::Rituals(GoalList grouped, GoalList deactivated)
    : _grouped(std::move(grouped)), _deactivated(std::move(deactivated))
{
    for (const GoalVO &goal : std::as_const(_deactivated))
        _byKey.insert(goal.key, NO_ROW);
    for (int row = 0; row < _grouped.size(); ++row) {
        if (_grouped[row].isHeader())
            continue;
        _byKey.insert(_grouped[row].key, row);
        if (!_byName.contains(_grouped[row].name))
            _byName.insert(_grouped[row].name, row);
    }
}

GoalList Rituals::all() const
{
    GoalList rituals = _grouped + _deactivated;
    rituals.removeIf(std::mem_fn(&GoalVO::isHeader));
    return rituals;
}

int Rituals::rowOf(const GoalLogVO &log) const
{
    if (log.onserver == SyncState::Deleted)
        return NO_ROW;
    const auto keyed = _byKey.constFind(log.goalkey);
    return keyed != _byKey.cend() ? *keyed : rowOfName(log.goalname);
}

bool Rituals::any() const
{
    return !_deactivated.isEmpty() || std::ranges::any_of(_grouped, std::not_fn(&GoalVO::isHeader));
}

const GoalVO *Rituals::byKey(const QString &key) const
{
    const int row = rowOfKey(key);
    return row == NO_ROW ? nullptr : &_grouped[row];
}
