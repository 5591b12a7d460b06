#pragma once

#include "records/CategoryVO.h"
#include "records/Rituals.h"

/// How the rituals are grouped for the screens, and the rules that number them.
namespace RitualLists {
/// `rows` come in the order of their numbers. A ritual whose category is not listed joins the first one.
[[nodiscard]] Rituals build(const GoalList &rows, const CategoryList &categories);

/// The number that puts a ritual last in its category.
[[nodiscard]] int appendNumber(const Rituals &rituals, const GoalVO &goal, const CategoryList &categories);
/// The rituals whose numbers no longer lie in their category's block, with the numbers that they need.
[[nodiscard]] GoalList renumbered(const Rituals &rituals, const CategoryList &categories);
[[nodiscard]] int activeIn(const Rituals &rituals, const QString &categoryKey);
} // namespace RitualLists
