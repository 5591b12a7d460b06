/*
 * Holds a ritual's form, checks it and sends the result as one request. The form fields are filled
 * once from the record handed over, while saving and deleting start from the record as it is
 * listed now. Days and commitment live together in one target value, and the category comes from
 * the picker.
 */
#include "views/editing/EditGoalDialog.h"

#include "events/GoalEvent.h"
#include "presenter/MobileGoalsPresenter.h"
#include "views/editing/NameRules.h"

using namespace Qt::StringLiterals;

EditGoalDialog::EditGoalDialog(const ScreenSetup &setup, MobileGoalsPresenter &viewadapter)
    : DialogScreen(setup, Tour::RITUAL_DIALOG), _viewadapter(viewadapter),
      _handedOver(data<GoalVO>() ? *data<GoalVO>() : GoalVO()), _category(viewadapter, app(), _handedOver.categorykey),
      _deactivated(_handedOver.deactive != 0), _reason(_handedOver.reason)
{
    fill(_handedOver.name, _handedOver.description);
    // Flag by flag, so that a damaged mask is saved clean.
    _target = _target.withCommitment(_handedOver.dowtarget.isCommitment());
    // toggleDay flips a day, so this relies on the target starting with no day ticked.
    for (int day = 0; day < DAYS_PER_WEEK; ++day) {
        if (_handedOver.dowtarget.has(static_cast<Weekday>(day)))
            toggleDay(day);
    }
}

QList<bool> EditGoalDialog::days() const
{
    QList<bool> ticked;
    for (int day = 0; day < DAYS_PER_WEEK; ++day)
        ticked.append(_target.has(static_cast<Weekday>(day)));
    return ticked;
}

void EditGoalDialog::toggleDay(int daysFromSunday)
{
    const auto day = static_cast<Weekday>(daysFromSunday);
    _target = _target.with(day, !_target.has(day));
    emit targetChanged();
}

void EditGoalDialog::toggleCommitment()
{
    _target = _target.withCommitment(!isCommitment());
    emit targetChanged();
}

std::optional<QString> EditGoalDialog::check()
{
    // Comes first, since isNameTaken compares the tidied name with the stored ones.
    trimName();
    if (auto fault = NameRules::ritualFault(name(), isNameTaken()))
        return fault;
    if (!_category.selected())
        return u"A ritual needs a category.\n\nPlease add one on the Categories tab first."_s;
    return std::nullopt;
}

void EditGoalDialog::sendSave()
{
    GoalVO goal = workingCopy();
    // Has to run before the new name is set, while the record still has the old one. Renaming
    // "Run" to "Jog" stores "Run" as the old name; a new ritual has none.
    if (!isAdding() && goal.name != name()) {
        goal.oldgoalname = goal.name;
        goal.goalnamechange = NameChange::ByUser;
    }
    goal.name = name();
    goal.dowtarget = _target;
    // Derived from the target, so the two cannot disagree.
    goal.numperweek = _target.count();
    goal.deactive = _deactivated ? 1 : 0;
    goal.description = description();
    goal.reason = _reason;

    const CategoryVO category = _category.selected().value_or(CategoryVO());
    // Compared before the key is overwritten below. A ritual goes to the end when it changes
    // category, also when its own category is gone and the picker stands on the first. Picking
    // another category and then the old one again counts as a change too.
    if (isAdding() || _category.wasChanged() || goal.categorykey != category.key)
        goal.myorder = Order::APPEND;
    goal.categorykey = category.key;
    goal.categoryname = category.name;
    send(GoalEvent{.type = GoalEvent::GOALEVENT, .nType = isAdding() ? CRUD::CREATE : CRUD::UPDATE, .goalvo = goal});
}

void EditGoalDialog::sendDelete()
{
    send(GoalEvent{.type = GoalEvent::GOALEVENT, .nType = CRUD::DELETE, .goalvo = workingCopy()});
}

GoalVO EditGoalDialog::workingCopy() const
{
    return DialogScreen::workingCopy(_viewadapter.allRituals(), RecordKind::Goal, _handedOver);
}

// With two rituals named "Read", either may be saved under that name, but a third that is renamed
// to "Read" is refused.
bool EditGoalDialog::isNameTaken() const
{
    QStringList bearers;
    for (const GoalVO &goal : _viewadapter.allRituals()) {
        if (goal.name == name())
            bearers.append(goal.key);
    }
    // A ritual may keep its own name, even where a sync has brought a namesake.
    return !bearers.isEmpty() && !bearers.contains(workingCopy().key);
}
