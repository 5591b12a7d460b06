/*
 * Takes edits of rituals and categories from the screens, brings their keys up to date, prepares
 * the records and sends them for storing. The raw rituals stay in _rows, and regroup builds the
 * grouped list from them and the categories, with a signal before and after. Stored rituals come
 * back through setGoals, whereas an edited category is put into the list at once. New categories
 * reach the grouped list only with the next regroup, so they should be set before the rituals.
 */
#include "managers/GoalManager.h"

#include "events/GoalEvent.h"
#include "records/Lookup.h"
#include "services/StaticUtils.h"

namespace {

using StaticUtils::carriable;

// What the user typed is stored and sent only as the server's answers can bring it back, before a key is made of it.
void makeCarriable(GoalVO &goal)
{
    for (QString *text : {&goal.name, &goal.shortname, &goal.categoryname, &goal.description, &goal.reason})
        *text = carriable(*text);
}

void makeCarriable(CategoryVO &category)
{
    category.name = carriable(category.name);
    category.description = carriable(category.description);
}

} // namespace

/// Gives a new record its key and every record its state. A record with a server-form key travels as an update.
template <class Record>
CRUD GoalManager::prepareForStoring(Record &record, RecordKind kind, CRUD operation) const
{
    // A key already present is kept. Otherwise the server form is preferred, and a free local key
    // is taken only when there is none, which leaves a creation a creation.
    if (record.key.isEmpty()) {
        const auto serverKey = _context.app.getUniqueKeyByString(record.name, kind);
        record.key = serverKey ? *serverKey : _context.app.freeLocalKey(Keys::local(record.name), kind);
        if (serverKey)
            operation = CRUD::UPDATE;
    }
    record.dbkey = record.key;
    record.onserver = operation == CRUD::CREATE ? SyncState::Created : SyncState::Changed;
    return operation;
}

void GoalManager::goalCRUD(CRUD operation, GoalVO goal, bool moreFollow)
{
    // A sync may have changed the keys while the dialog that sends this copy was open.
    goal.key = _context.app.current(RecordKind::Goal, goal.key);
    goal.categorykey = _context.app.current(RecordKind::Category, goal.categorykey);

    if (operation == CRUD::CREATE || operation == CRUD::UPDATE) {
        if (goal.myorder == Order::APPEND)
            goal.myorder = RitualLists::appendNumber(_lists, goal, _categories);
        makeCarriable(goal);
        // Follows makeCarriable, so the conversion works on the text that can really be carried.
        goal.description = StaticUtils::serverText(goal.description);
        goal.reason = StaticUtils::serverText(goal.reason);
        operation = prepareForStoring(goal, RecordKind::Goal, operation);
        _context.send(
            GoalEvent{.type = GoalEvent::DBPOSTGOAL, .nType = operation, .nType2 = moreFollow, .goalvo = goal});
    } else if (operation == CRUD::READ) {
        _context.send(GoalEvent{.type = GoalEvent::GETDATABASEGOALS, .nType = operation});
    } else if (operation == CRUD::DELETE && !goal.key.isEmpty()) {
        // An empty key is ignored, as it would match every row that has none.
        goal.onserver = SyncState::Deleted;
        _context.send(GoalEvent{.type = GoalEvent::DBDELETEGOAL, .goalvo = goal});
        // The raw row goes as well, or the next regroup would bring the ritual back.
        _rows.removeIf([&](const GoalVO &row) { return row.key == goal.key; });
        regroup();
    }
}

void GoalManager::categoryCRUD(CRUD operation, CategoryVO category)
{
    category.key = _context.app.current(RecordKind::Category, category.key);

    if (operation == CRUD::CREATE || operation == CRUD::UPDATE) {
        makeCarriable(category);
        storeCategory(operation, category);
    } else if (operation == CRUD::READ) {
        _context.send(GoalEvent{.type = GoalEvent::GETDATABASECATEGORIES, .nType = operation, .categoryvo = category});
    } else if (operation == CRUD::DELETE && RitualLists::activeIn(_lists, category.key) == 0) {
        _categories.removeIf([&](const CategoryVO &listed) { return listed.key == category.key; });
        emit goalCategoriesChange();
        category.onserver = SyncState::Deleted;
        _context.send(GoalEvent{.type = GoalEvent::DBDELETECATEGORY, .categoryvo = category});
    }
}

void GoalManager::storeCategory(CRUD operation, CategoryVO category)
{
    // The result is one above both the count and the highest number in use. With two categories
    // numbered 1 and 3, the count gives 3, which is taken; the loop raises it to 4.
    if (category.myorder == Order::APPEND) {
        // Deletes leave gaps, so the count alone could repeat a number.
        category.myorder = static_cast<int>(_categories.size()) + 1;
        for (const CategoryVO &listed : std::as_const(_categories))
            category.myorder = std::max(category.myorder - 1, listed.myorder) + 1;
    }
    // The key must exist before the lookup below, or a new category could not be told from a
    // listed one.
    operation = prepareForStoring(category, RecordKind::Category, operation);

    CategoryVO *listed = findBy(_categories, &CategoryVO::key, category.key);
    // Compared before the assignment below overwrites the old name.
    const bool renamed = listed && listed->name != category.name;
    (listed ? *listed : _categories.emplaceBack()) = category;
    // From here on the pointer may refer to another category, because sorting moves the values.
    // Equal numbers keep their order.
    std::ranges::stable_sort(_categories, {}, &CategoryVO::myorder);
    emit goalCategoriesChange();
    if (renamed)
        regroup();
    // Only the copy that is sent takes the server's form; the list keeps the text as typed, as
    // setGoalCategories does with typedText.
    category.description = StaticUtils::serverText(category.description);
    _context.send(GoalEvent{.type = GoalEvent::DBPOSTCATEGORY, .nType = operation, .categoryvo = category});
}

void GoalManager::goalReorder()
{
    // The loop runs over a list of its own, so it is not disturbed if storing a ritual leads to
    // new lists.
    const GoalList changed = RitualLists::renumbered(_lists, _categories);
    // Three changed rituals go out with moreFollow true, true and false, which marks the last of
    // the batch.
    for (const GoalVO &goal : changed)
        goalCRUD(CRUD::UPDATE, goal, &goal != &changed.last());
}

void GoalManager::setGoalCategories(const std::optional<CategoryList> &rows)
{
    if (!rows)
        return;
    _categories.clear();
    for (CategoryVO category : *rows) {
        if (category.deleted || category.onserver == SyncState::Deleted)
            continue;
        category.dbkey = category.key;
        category.description = StaticUtils::typedText(category.description);
        _categories.append(category);
    }
    emit goalCategoriesChange();
}

void GoalManager::setGoals(const GoalList &rows)
{
    _rows = rows;
    regroup();
}

void GoalManager::regroup()
{
    // Listeners may still use the old row numbers here; once the lists are replaced, those can
    // mean other rituals.
    emit ritualsAboutToChange();
    _lists = RitualLists::build(_rows, _categories);
    emit goalListGroupedChange();
}
