/*
 * Checks a category's name and sends the request to create, update or delete it. Requests start
 * from the record as it is listed now, so that fields the form does not show keep their current
 * values.
 */
#include "views/editing/EditCategoryDialog.h"

#include "events/GoalEvent.h"
#include "presenter/MobileGoalsPresenter.h"
#include "views/editing/NameRules.h"

EditCategoryDialog::EditCategoryDialog(const ScreenSetup &setup, MobileGoalsPresenter &viewadapter)
    : DialogScreen(setup, Tour::CATEGORY_DIALOG), _categoryList(viewadapter.categoryList),
      _handedOver(data<CategoryVO>() ? *data<CategoryVO>() : CategoryVO{.myorder = Order::APPEND})
{
    fill(_handedOver.name, _handedOver.description);
}

std::optional<QString> EditCategoryDialog::check()
{
    // Tested on a trimmed copy, so a name refused here stays in the field as it was typed.
    if (auto fault = NameRules::categoryFault(name().trimmed()))
        return fault;
    trimName();
    // Two live categories of one name could not be told apart, in the week or in the ritual's picker.
    const QString own = isAdding() ? QString() : workingCopy().key;
    // The record's own key is left out, or saving an unchanged name would be refused. The
    // comparison minds case: "Health" and "health" count as two names.
    const bool taken = std::ranges::any_of(
        _categoryList, [&](const CategoryVO &other) { return other.name == name() && other.key != own; });
    if (taken)
        return NameRules::categoryTaken(name());
    return std::nullopt;
}

void EditCategoryDialog::sendSave()
{
    CategoryVO category = workingCopy();
    category.name = name();
    category.description = description();
    // The dialog's opening data decides between the two: with no record it creates, else it
    // updates.
    send(GoalEvent{
        .type = GoalEvent::CATEGORYEVENT, .nType = isAdding() ? CRUD::CREATE : CRUD::UPDATE, .categoryvo = category});
}

void EditCategoryDialog::sendDelete()
{
    send(GoalEvent{.type = GoalEvent::CATEGORYEVENT, .nType = CRUD::DELETE, .categoryvo = workingCopy()});
}

CategoryVO EditCategoryDialog::workingCopy() const
{
    return DialogScreen::workingCopy(_categoryList, RecordKind::Category, _handedOver);
}
