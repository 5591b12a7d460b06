/*
 * Turns the stored ritual rows into the lists that the screens show, and keeps the rituals'
 * numbers inside their category's block. A category's block starts at its order times
 * Order::BLOCK, so rows sorted by number are also sorted by category. The grouping relies on that,
 * as it goes through the rows once and compares neighbours only. Appending and renumbering start
 * from the lists already built, not from the rows.
 */
#include "managers/RitualLists.h"

#include "records/Lookup.h"
#include "services/StaticUtils.h"

#include <QSet>

namespace {

const CategoryVO *categoryOf(const GoalVO &goal, const CategoryList &categories)
{
    return goal.categorykey.isEmpty() ? findBy(categories, &CategoryVO::name, goal.categoryname)
                                      : findBy(categories, &CategoryVO::key, goal.categorykey);
}

// Without a category the answer is the first block, as if the order were 1.
int blockOf(const CategoryVO *category)
{
    // A damaged number must not overflow.
    constexpr int HIGHEST = 1'000'000;
    return (category ? std::clamp(category->myorder, -HIGHEST, HIGHEST) : 1) * Order::BLOCK;
}

GoalVO listedForm(GoalVO goal)
{
    goal.dbkey.clear();
    goal.onserver = SyncState::InStep;
    goal.description = StaticUtils::typedText(goal.description);
    goal.reason = StaticUtils::typedText(goal.reason);
    return goal;
}

} // namespace

Rituals RitualLists::build(const GoalList &rows, const CategoryList &categories)
{
    GoalList grouped;
    GoalList deactivated;
    for (const GoalVO &row : rows) {
        if (row.deleted)
            continue;
        GoalVO goal = listedForm(row);
        const CategoryVO *category = categoryOf(goal, categories);
        if (!category && !categories.isEmpty())
            category = &categories.first();
        if (category) {
            goal.categorykey = category->key;
            goal.categoryname = category->name;
        }

        // Deactivated rituals leave before a header is made, so a category that has no others gets
        // no header.
        if (goal.deactive == 1) {
            deactivated.append(goal);
            continue;
        }
        // Only the last row is compared, so the rows of a category must arrive together, or its
        // header would appear twice.
        if (grouped.isEmpty() || grouped.last().categoryname != goal.categoryname) {
            grouped.append({.key = Keys::HEADER,
                            .name = goal.categoryname,
                            .categorykey = goal.categorykey,
                            .categoryname = goal.categoryname,
                            .myorder = blockOf(category)});
        }
        grouped.append(goal);
    }
    return {std::move(grouped), std::move(deactivated)};
}

int RitualLists::appendNumber(const Rituals &rituals, const GoalVO &goal, const CategoryList &categories)
{
    const int block = blockOf(findBy(categories, &CategoryVO::key, goal.categorykey));
    int number = (block == 0 ? Order::BLOCK : block) + activeIn(rituals, goal.categorykey) + 1;
    // Deletes and drags leave gaps, so the count alone can fall short of the category's last number. A deactivated
    // ritual keeps its place for when it comes back.
    for (const GoalVO &row : rituals.grouped() + rituals.deactivated()) {
        // With order 2 and rituals at 2 * BLOCK + 1 and + 5, the count gives + 3 and this raises
        // it to + 6. The ritual's own old number does not count.
        if (row.categorykey == goal.categorykey && row.key != goal.key &&
            row.myorder / Order::BLOCK == number / Order::BLOCK)
            number = std::max(number, row.myorder + 1);
    }
    return number;
}

GoalList RitualLists::renumbered(const Rituals &rituals, const CategoryList &categories)
{
    GoalList changed;
    QSet<std::pair<QString, int>> taken;
    for (const GoalVO &row : rituals.grouped() + rituals.deactivated()) {
        const CategoryVO *category = categoryOf(row, categories);
        if (row.isHeader() || !category)
            continue;
        // The place within the block is kept: 3 * BLOCK + 4 becomes 2 * BLOCK + 4 in a category of
        // order 2. The second remainder brings a negative number into range.
        int number = blockOf(category) + (row.myorder % Order::BLOCK + Order::BLOCK) % Order::BLOCK;
        // On a clash the later row moves up. The active rituals come first, so they keep their
        // numbers against deactivated ones.
        while (taken.contains({category->key, number}))
            ++number;
        taken.insert({category->key, number});
        if (number != row.myorder) {
            changed.emplaceBack().Clone(row);
            changed.last().myorder = number;
        }
    }
    return changed;
}

int RitualLists::activeIn(const Rituals &rituals, const QString &categoryKey)
{
    return static_cast<int>(std::ranges::count_if(
        rituals.grouped(), [&](const GoalVO &row) { return !row.isHeader() && row.categorykey == categoryKey; }));
}
