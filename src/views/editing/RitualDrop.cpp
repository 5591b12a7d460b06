#include "views/editing/RitualDrop.h"

#include <limits>
#include <optional>

namespace {

int numberAfter(int number)
{
    // A damaged number must not overflow.
    return std::min(number, std::numeric_limits<int>::max() - 1) + 1;
}

int numberAt(const GoalList &rows, int dropped)
{
    const auto isKin = [&](int row) {
        return row >= 0 && row < rows.size() && rows[row].categorykey == rows[dropped].categorykey;
    };
    const bool takesPlaceBelow = dropped == 0 || (!isKin(dropped - 1) && isKin(dropped + 1));
    return takesPlaceBelow ? rows[dropped + 1].myorder : numberAfter(rows[dropped - 1].myorder);
}

} // namespace

GoalList renumberedByDrop(const GoalList &rows, int dropped)
{
    if (rows.size() < 2)
        return {};
    const int taken = numberAt(rows, dropped);
    const int block = taken / Order::BLOCK;
    GoalList changed{rows[dropped]};

    // The rows below make room; and down the whole list the block's numbers rise at every row, so that no two are
    // alike, and the deactivated rituals, which follow the active ones whatever their numbers, keep their places too.
    std::optional<int> previous;
    for (int row = 0; row < rows.size(); ++row) {
        const int own = rows[row].myorder;
        if (row != dropped && own / Order::BLOCK != block)
            continue;
        int number = row == dropped ? taken : row > dropped ? numberAfter(own) : own;
        if (previous && number <= *previous)
            number = numberAfter(*previous);
        if (row == dropped)
            changed.first().myorder = number;
        else if (number != own)
            changed.emplaceBack(rows[row]).myorder = number;
        previous = number;
    }
    return changed;
}
