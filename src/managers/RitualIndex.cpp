#include "managers/RitualIndex.h"

RitualIndex::RitualIndex(const GoalList &grouped, const GoalList &deactivated)
{
    for (const GoalVO &goal : deactivated)
        _byKey.insert(goal.key, NO_ROW);
    for (int row = 0; row < grouped.size(); ++row) {
        if (grouped[row].isHeader())
            continue;
        _byKey.insert(grouped[row].key, row);
        _byName.insert(grouped[row].name, {row, grouped[row].key});
    }
}

int RitualIndex::rowOf(const GoalLogVO &log) const
{
    if (log.onserver == SyncState::Deleted)
        return NO_ROW;
    if (const auto keyed = _byKey.constFind(log.goalkey); keyed != _byKey.cend())
        return *keyed;
    const auto named = _byName.constFind(log.goalname);
    if (named == _byName.cend())
        return NO_ROW;
    // Two server keys are two rituals, whatever their names: within a run the list can still bear names that the
    // download has just changed, and a ritual that the server has deleted can leave a namesake.
    const bool oneIsLocal = log.goalkey.isEmpty() || Keys::isLocal(log.goalkey) || Keys::isLocal(named->second);
    return oneIsLocal ? named->first : NO_ROW;
}
