/*
 * Carries requests about awesome days in one struct, whose `type` picks the listeners by its name.
 * The other fields have to suit that type, as nothing here checks them.
 */
#pragma once

#include "events/EventSequenceDispatcher.h"
#include "records/DateVO.h"
#include "records/GoalLogVO.h"

/// Requests for the awesome days.
struct AwesomeEvent {
    using Type = EventType<AwesomeEvent>;

    static constexpr Type GETMONTH{"getMonthAwesome"};
    static constexpr Type GETDATABASEWEEK{"getDatabaseWeekAwesome"};
    static constexpr Type GETDATABASEMONTH{"getDatabaseMonthAwesome"};
    static constexpr Type PUTAWESOME{"putAwesome"};
    static constexpr Type REFRESHVIEW{"refreshViewAwesome"};

    // Reserved: nothing sends these.
    static constexpr Type GETSERVERWEEK{"getServerWeekAwesome"};
    static constexpr Type GETSERVERMONTH{"getServerMonthAwesome"};

    Type type;
    QString key;
    DateVO datevo;
    GoalLogVO goallogvo;
    WeekValue value;
    int tour = 0;
    // Stays null for an event sent on its own; `addEvent` sets it on its copy.
    Sequence sequence = nullptr;
};
