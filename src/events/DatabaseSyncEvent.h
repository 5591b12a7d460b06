#pragma once

#include "events/EventSequenceDispatcher.h"

#include <QString>

/// Requests to the database file as a whole, and the steps of a sync run.
struct DatabaseSyncEvent {
    using Type = EventType<DatabaseSyncEvent>;

    // The file
    static constexpr Type INITIALIZEDB{"initializeDBLocal"};
    static constexpr Type DUMPDATABASE{"databaseDebugDump"};

    // A run
    static constexpr Type STARTSYNC{"checkIfReadyForSync"};
    static constexpr Type TESTCONNECTION{"testServerConnection"};
    static constexpr Type SYNCSTEPDONE{"syncStepDone"};
    static constexpr Type SETSYNCTIME{"setSyncTime"};

    // Downloads
    static constexpr Type GETALLCATEGORIES{"getCategoriesAllDatabaseSync"};
    static constexpr Type GETALLGOALS{"getGoalsAllDatabaseSync"};
    static constexpr Type GETALLGOALLOGS{"getGoalLogsAllDatabaseSync"};
    static constexpr Type GETGOALLOGSRANGE{"getGoalLogsRangeDatabaseSync"};
    static constexpr Type GETALLAWESOME{"getAwesomeAllDatabaseSync"};
    static constexpr Type GETAWESOMERANGE{"getAwesomeRangeDatabaseSync"};
    static constexpr Type GETALLCOMMENTS{"getCommentsAllDatabaseSync"};

    // Reserved: nothing sends these.
    static constexpr Type SYNC{"syncServerAndDatabase"};
    static constexpr Type LOADFROMDB{"loadFromDB"};

    Type type;
    QString lastupdate;
    int weeknum = 0;
    int weeknumend = 0;
    int syncStep = 0;
    QString path; ///< The folder of the debug dump.
    QString col1; ///< The first field of its lines.
    Sequence sequence = nullptr;
};
