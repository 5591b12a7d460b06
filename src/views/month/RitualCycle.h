#pragma once

#include "navigation/Destination.h"
#include "records/Rituals.h"

class RecordKeys;

/// The place of the month screen in the ring of all rituals, where Awesomeness stands between the last and the first.
class RitualCycle {
public:
    /// `rituals` may change at any time; the place is held by key.
    RitualCycle(const Rituals &rituals, const RecordKeys &keys) : _rituals(rituals), _keys(keys) {}

    [[nodiscard]] const GoalVO &goalVO() const { return _goalVO; }
    [[nodiscard]] bool bAwesome() const { return _goalVO.key.isEmpty(); }
    /// The rituals, and one for Awesomeness.
    [[nodiscard]] int count() const;

    /// Awesomeness when there is no such ritual.
    void setupGoal(const MonthData &wanted);
    void tourGoals(bool forward);
    /// Takes the same ritual from the list as it is now; Awesomeness when it has gone.
    void follow() { take(row()); }

private:
    [[nodiscard]] int row() const;
    [[nodiscard]] int rowOf(const QString &key) const;
    void take(qsizetype row);

    const Rituals &_rituals;
    const RecordKeys &_keys;
    GoalVO _goalVO = GoalVO::awesomeness();
};
