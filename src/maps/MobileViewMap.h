#pragma once

#include "maps/EventMap.h"
#include "navigation/Screen.h"
#include "presenter/MobileGoalsPresenter.h"

/// Routes outcomes and navigation to the presenter, keeps the presenter current, and makes the screens.
class MobileViewMap : public EventMap {
public:
    MobileViewMap(Instances &instances, TabbedNavigator &navigator);

    MobileGoalsPresenter presenter;

private:
    void routeToPresenter();
    void inject();
    [[nodiscard]] std::unique_ptr<Screen> makeScreen(const ScreenSetup &setup);
};
