#pragma once

#include "records/CategoryVO.h"
#include "records/GoalVO.h"

/// The rituals as the screens list them, and the rules that number them.
struct RitualLists {
    /// The active rituals, with a header row before each run of one category.
    GoalList grouped;
    GoalList deactivated;

    /// `rows` come in the order of their numbers. A ritual whose category is not listed joins the first one.
    [[nodiscard]] static RitualLists build(const GoalList &rows, const CategoryList &categories);

    /// The number that puts a ritual last in its category.
    [[nodiscard]] int appendNumber(const GoalVO &goal, const CategoryList &categories) const;
    /// The rituals whose numbers no longer lie in their category's block, with the numbers that they need.
    [[nodiscard]] GoalList renumbered(const CategoryList &categories) const;
    [[nodiscard]] int activeIn(const QString &categoryKey) const;
};
