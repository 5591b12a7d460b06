#pragma once

#include "navigation/Destination.h"

class RecordKeys;

/// The place of the month screen in the ring of all rituals, where Awesomeness stands between the last and the first.
class RitualCycle {
public:
    /// `grouped` may change at any time; the place is held by key.
    RitualCycle(const GoalList &grouped, const RecordKeys &keys) : _grouped(grouped), _keys(keys) {}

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
    static constexpr qsizetype NO_ROW = -1;

    [[nodiscard]] qsizetype row() const;
    [[nodiscard]] qsizetype rowOf(const QString &key) const;
    [[nodiscard]] qsizetype rowWith(QString GoalVO::*field, const QString &value) const;
    void take(qsizetype row);

    const GoalList &_grouped;
    const RecordKeys &_keys;
    GoalVO _goalVO = GoalVO::awesomeness();
};
