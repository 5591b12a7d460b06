#pragma once

#include "events/EventDispatcher.h"
#include "records/Month.h"

/// Side effects of the server's answers, and the statistics of a month that has been laid out.
struct MobileEvent {
    using Type = EventType<MobileEvent>;

    static constexpr Type DBRESET{"dataBaseFixUp"};
    static constexpr Type SIGNINDB{"signinfromDB"};
    static constexpr Type MONTHDATACHANGE{"monthDataChanged"};

    // Reserved: nothing sends these.
    static constexpr Type GETCOLVALUE{"getColValue"};

    Type type;
    MonthStats monthStats;
};
