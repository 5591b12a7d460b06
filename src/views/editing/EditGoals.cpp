/*
 * Shows the rituals as drag rows and sends the renumbered ones after a drop. The presenter's list
 * is the source: each change to it rebuilds the rows, and a drop only sends requests.
 */
#include "views/editing/EditGoals.h"

#include "events/GoalEvent.h"
#include "presenter/MobileGoalsPresenter.h"
#include "records/Lookup.h"
#include "views/editing/RitualDrop.h"

using namespace Qt::StringLiterals;

EditGoals::EditGoals(const ScreenSetup &setup, MobileGoalsPresenter &viewadapter)
    : ListScreen(setup, RecordKind::Goal, ScreenId::EditGoalDialog), _viewadapter(viewadapter)
{
    showRituals();
    connect(&viewadapter, &MobileGoalsPresenter::goalListGroupedChange, this, [this] {
        showRituals();
        // The first ritual to arrive or the last to go switches the layout, so the state is worked
        // out again.
        refreshState();
    });
}

LayoutState EditGoals::getCurrentViewState() const
{
    return _viewadapter.bGotGoals() ? LayoutState::EditRituals : LayoutState::NoRituals;
}

void EditGoals::showRituals()
{
    QList<DragRow> shown;
    for (const GoalVO &goal : _viewadapter.allRituals()) {
        shown.append({.key = goal.key,
                      .label = goal.name,
                      .note = u"%1 times a week"_s.arg(goal.numperweek),
                      .reorderNote = u"Category: "_s + goal.categoryname});
    }
    rows()->follow(shown);
}

void EditGoals::openDialog(const QString &key)
{
    // Kept in a variable because findBy returns a pointer into the list, which must live as long
    // as the pointer is used.
    const GoalList rituals = _viewadapter.allRituals();
    if (const GoalVO *goal = findBy(rituals, &GoalVO::key, key))
        push({ScreenId::EditGoalDialog, *goal});
}

void EditGoals::storeOrder(const QStringList &keys, int dropped)
{
    // Just the dropped ritual and those whose numbers had to move are sent; with fewer than two
    // rituals, none.
    for (const GoalVO &goal : renumberedByDrop(inOrderOf(keys, _viewadapter.allRituals()), dropped))
        send(GoalEvent{.type = GoalEvent::GOALEVENT, .nType = CRUD::UPDATE, .goalvo = goal});
}
