/*
 * Runs the two ways out of a dialog, with the derived class supplying the check and the requests.
 * Both send before they pop, and neither acts on a screen that is not active.
 */
#include "views/editing/DialogScreen.h"

#include "services/StaticUtils.h"

DialogScreen::DialogScreen(const ScreenSetup &setup, Tour::Id tour)
    : Screen(setup), _tour(tour), _deletion(context().clock())
{
    connect(&_deletion, &TwoStepDelete::confirmed, this, [this] {
        if (!isActive() || isAdding())
            return;
        sendDelete();
        pop();
    });
}

void DialogScreen::save()
{
    if (!isActive())
        return;
    mobile().closeTourTip();
    // A refusal leaves the dialog open with the tidied form, so the user can correct it.
    if (const auto refusal = check()) {
        emit refused(*refusal);
        return;
    }
    sendSave();
    pop();
}

void DialogScreen::fill(const QString &name, const QString &description)
{
    _name = name;
    _description = description;
}

void DialogScreen::trimName()
{
    // As it will be stored, so that the checks compare it with the names that are.
    _name = StaticUtils::carriable(_name.trimmed());
    emit nameChanged();
}
