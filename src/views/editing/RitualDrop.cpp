#include "views/editing/RitualDrop.h"

#include <limits>

namespace {

int numberAfter(const GoalVO &goal)
{
    // A damaged number must not overflow.
    return std::min(goal.myorder, std::numeric_limits<int>::max() - 1) + 1;
}

int numberAt(const GoalList &rows, int dropped)
{
    const auto isKin = [&](int row) {
        return row >= 0 && row < rows.size() && rows[row].categorykey == rows[dropped].categorykey;
    };
    const bool takesPlaceBelow = dropped == 0 || (!isKin(dropped - 1) && isKin(dropped + 1));
    return takesPlaceBelow ? rows[dropped + 1].myorder : numberAfter(rows[dropped - 1]);
}

} // namespace

GoalList renumberedByDrop(const GoalList &rows, int dropped)
{
    if (rows.size() < 2)
        return {};
    const int number = numberAt(rows, dropped);
    GoalList changed{rows[dropped]};
    changed.first().myorder = number;
    for (const GoalVO &below : rows.mid(dropped + 1)) {
        if (below.myorder / Order::BLOCK == number / Order::BLOCK)
            changed.emplaceBack(below).myorder = numberAfter(below);
    }
    return changed;
}
