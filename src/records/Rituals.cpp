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
    if (const auto keyed = _byKey.constFind(log.goalkey); keyed != _byKey.cend())
        return *keyed;
    const int named = rowOfName(log.goalname);
    if (named == NO_ROW)
        return NO_ROW;
    // Two server keys are two rituals, whatever their names: within a run the list can still bear names that the
    // download has just changed, and a ritual that the server has deleted can leave a namesake.
    const bool oneIsLocal = log.goalkey.isEmpty() || Keys::isLocal(log.goalkey) || Keys::isLocal(_grouped[named].key);
    return oneIsLocal ? named : NO_ROW;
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
