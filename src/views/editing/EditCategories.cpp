/*
 * Mirrors the category list into the drag rows, and turns a drop back into update requests.
 */
#include "views/editing/EditCategories.h"

#include "events/GoalEvent.h"
#include "presenter/MobileGoalsPresenter.h"
#include "records/Lookup.h"

EditCategories::EditCategories(const ScreenSetup &setup, MobileGoalsPresenter &viewadapter)
    : ListScreen(setup, RecordKind::Category, ScreenId::EditCategoryDialog), _categoryList(viewadapter.categoryList)
{
    showCategories();
    connect(&viewadapter, &MobileGoalsPresenter::categoryListChange, this, &EditCategories::showCategories);
}

void EditCategories::showCategories()
{
    QList<DragRow> shown;
    for (const CategoryVO &category : _categoryList)
        shown.append({.key = category.key, .label = category.name});
    rows()->follow(shown);
}

void EditCategories::openDialog(const QString &key)
{
    if (const CategoryVO *category = findBy(_categoryList, &CategoryVO::key, key))
        push({ScreenId::EditCategoryDialog, *category});
}

// Numbers the whole list from 1, so the dropped row does not matter: keys C, A, B store C as 1, A
// as 2 and B as 3. A key missing from the list would sort first, as its index is -1.
void EditCategories::storeOrder(const QStringList &keys, int /*dropped*/)
{
    int position = 0;
    // The sorted list is a copy, so renumbering leaves the presenter's own records alone.
    for (CategoryVO &category : inOrderOf(keys, _categoryList)) {
        category.myorder = ++position;
        send(GoalEvent{.type = GoalEvent::CATEGORYEVENT, .nType = CRUD::UPDATE, .categoryvo = category});
    }
    send(GoalEvent{.type = GoalEvent::GOALREORDER});
}
