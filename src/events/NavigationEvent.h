#pragma once

#include "events/EventDispatcher.h"

#include <QString>

/// Requests to show another screen.
struct NavigationEvent {
    using Type = EventType<NavigationEvent>;

    static constexpr Type GO_WEEK_EVENT{"goWeekEvent"};
    static constexpr Type GO_MONTH_EVENT{"goMonthEvent"};
    static constexpr Type GO_SIGNUP_EVENT{"goSignupEvent"};

    // Reserved: nothing sends these.
    static constexpr Type GO_EDIT_GOALS_EVENT{"goEditGoalsEvent"};

    Type type;
    QString goalname;
};
