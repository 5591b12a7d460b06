/*
 * Gives a screen its layout state, its active flag and its ways to navigate. The navigator calls
 * setActive(), and from then on requests to move are passed to it until the screen is left. The
 * layout state follows the display and is announced when it changes.
 */
#include "navigation/Screen.h"

Screen::Screen(const ScreenSetup &setup)
    : _context(setup.context), _navigator(setup.navigator), _destination(setup.destination)
{
    connect(&app(), &ApplicationDataModel::displayChanged, this, &Screen::refreshState);
}

LayoutState Screen::getCurrentViewState() const
{
    if (mobile().tabletMode())
        return mobile().portraitMode() ? LayoutState::PortraitTablet : LayoutState::LandscapeTablet;
    return mobile().portraitMode() ? LayoutState::PortraitPhone : LayoutState::LandscapePhone;
}

void Screen::refreshState()
{
    const LayoutState state = getCurrentViewState();
    if (std::exchange(_currentState, state) != state)
        emit currentStateChanged();
}

void Screen::setActive(bool active)
{
    _active = active;
    if (active) {
        // The state is brought up to date first, so activate() already sees the right one.
        refreshState();
        activate();
    } else {
        mobile().closeTourTip();
        deactivate();
    }
    emit activeChanged();
}

void Screen::pop()
{
    if (_active)
        _navigator.popView();
}

void Screen::showHome()
{
    if (_active)
        _navigator.showHome();
}

void Screen::push(const Destination &destination)
{
    if (_active)
        _navigator.pushView(destination);
}

void Screen::remember(const decltype(Destination::data) &data)
{
    // Both copies are set: this one serves data(), the navigator's serves to make the screen
    // again.
    _destination.data = data;
    _navigator.remember(this, _destination);
}

void Screen::popToFirstView(TabbedNavigator::Transition transition)
{
    if (_active)
        _navigator.popToFirstView(transition);
}
