#pragma once

#include "enum/CRUD.h"
#include "events/EventSequenceDispatcher.h"
#include "records/DateVO.h"
#include "records/GoalLogVO.h"
#include "records/GoalVO.h"

#include <optional>

/// Requests and confirmations for week logs, and for the week and month views.
struct GoalLogEvent {
    using Type = EventType<GoalLogEvent>;

    // From the screens
    static constexpr Type GETWEEK{"getWeekGoalLogs"};
    static constexpr Type GETMONTH{"getMonthGoalLogs"};
    static constexpr Type LOGCLICK{"goalClickEvent"};
    static constexpr Type NEWPEARLUP{"pearlUp"};
    static constexpr Type FLUSHCACHE{"flushCache"};
    static constexpr Type CHANGESTARTWEEK{"changeStartWeek"};

    // To the database
    static constexpr Type GETDATABASEWEEK{"getDatabaseWeekGoalLogs"};
    static constexpr Type GETDATABASEMONTH{"getDatabaseMonthGoalLogs"};
    static constexpr Type DBPOSTGOALLOG{"dbPostGoalLog"};

    // To the server, and its confirmation
    static constexpr Type PUTGOALLOG{"putGoalLog"};
    static constexpr Type DBGOALLOGUPDATED{"postGoalLogUpdate2"};

    // Reserved: nothing sends these.
    static constexpr Type UPDATEGOALLOGS{"updateGoalLogs"};
    static constexpr Type POSTGOALLOG{"postGoalLog"};
    static constexpr Type GETSERVERWEEK{"getServerWeekGoalLogs"};
    static constexpr Type GETSERVERMONTH{"getServerMonthGoalLogs"};
    static constexpr Type FILTERGOALS{"filterGoalLogs"};

    Type type;
    CRUD nType = CRUD::NONE;
    int colnum = -1; ///< 1 to 7.
    int rownum = -1; ///< From 1, header rows counted.
    Pearl value = Pearl::None;
    DateVO datevo;
    QString keygoal;
    GoalLogVO goallogvo;
    std::optional<WeekValue> shown; ///< What a tapped row showed before the tap.
    std::optional<GoalVO> goalvo;
    int tour = 0;   ///< Asks for the month of the ritual before (-1) or after (1) `goalvo`.
    QString key;    ///< The key that the server confirmed.
    QString oldkey; ///< The key that was sent, when the server changed it.
    Sequence sequence = nullptr;
};
