#pragma once

#include "enum/CRUD.h"
#include "events/EventSequenceDispatcher.h"
#include "records/CategoryVO.h"
#include "records/GoalVO.h"

/// Requests and confirmations for rituals and categories.
struct GoalEvent {
    using Type = EventType<GoalEvent>;

    // From the screens
    static constexpr Type GOALEVENT{"mainGoalEvent"};
    static constexpr Type CATEGORYEVENT{"mainCategoryEvent"};
    static constexpr Type GOALREORDER{"reorderAllGoals"};

    // To the database
    static constexpr Type GETDATABASECATEGORIES{"getCategoriesFromDatabase"};
    static constexpr Type GETDATABASEGOALS{"getGoalsFromDatabase"};
    static constexpr Type DBPOSTGOAL{"postGoalDatabase"};
    static constexpr Type DBDELETEGOAL{"deleteGoalDatabase"};
    static constexpr Type DBPOSTCATEGORY{"postCategoryDatabase"};
    static constexpr Type DBDELETECATEGORY{"deleteCategoryDatabase"};

    // To the server
    static constexpr Type PUTGOAL{"putGoal"};
    static constexpr Type DELETEGOAL{"deleteGoal"};
    static constexpr Type PUTGOALCATEGORY{"putGoalCategory"};
    static constexpr Type DELETECATEGORY{"newDeleteGoalCategory"};

    // The server's confirmations
    static constexpr Type DBCATEGORYUPDATED{"postCategoryUpdate2"};
    static constexpr Type DBGOALUPDATED{"postGoalUpdate2"};
    static constexpr Type DBCATEGORYDELETED{"postCategoryDelete2"};
    static constexpr Type DBGOALDELETED{"postGoalDelete2"};

    // Reserved: nothing sends these.
    static constexpr Type GETGOALCATEGORIES{"getGoalCategories"};
    static constexpr Type GETLENGTH{"getGoalLength"};
    static constexpr Type FILTERGOALS{"filterGoals"};
    static constexpr Type UPDATEGOALS{"updateGoals"};
    static constexpr Type GETGOALS{"getGoals"};

    Type type;
    CRUD nType = CRUD::NONE;
    bool nType2 = false; ///< More updates follow, so the lists need no reload yet.
    GoalVO goalvo;
    CategoryVO categoryvo;
    QString key;    ///< The key that the server confirmed.
    QString oldkey; ///< The key that was sent, when the server changed it.
    Sequence sequence = nullptr;
};
