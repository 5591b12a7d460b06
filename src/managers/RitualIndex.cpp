#include "managers/RitualIndex.h"

RitualIndex::RitualIndex(const GoalList &grouped, const GoalList &deactivated)
{
    for (const GoalVO &goal : deactivated)
        _byKey.insert(goal.key, NO_ROW);
    for (int row = 0; row < grouped.size(); ++row) {
        if (grouped[row].isHeader())
            continue;
        _byKey.insert(grouped[row].key, row);
        _byName.insert(grouped[row].name, row);
    }
}

int RitualIndex::rowOf(const GoalLogVO &log) const
{
    if (log.onserver == SyncState::Deleted)
        return NO_ROW;
    const auto keyed = _byKey.constFind(log.goalkey);
    return keyed != _byKey.cend() ? *keyed : _byName.value(log.goalname, NO_ROW);
}
