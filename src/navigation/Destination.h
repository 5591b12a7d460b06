#pragma once

#include "records/CategoryVO.h"
#include "records/GoalVO.h"

#include <QDate>
#include <QStringList>

#include <variant>

/// Every screen of the app. `MobileViewMap` knows how to make each.
enum class ScreenId {
    UpdateGoals,
    ViewGoal,
    EditGoals,
    EditGoalDialog,
    EditCategories,
    EditCategoryDialog,
    SignUp,
    SignIn,
    EditSettings,
    EditSettingsDetails,
    ViewQuillonSurveys,
    HelpTab,
    HelpSettingsDetails,
    OAuthViewEvernote,
};

/// The ritual whose month is wanted: by its row from 1 or else by its name.
struct MonthData {
    static constexpr int BY_NAME = -1;

    int nrow = BY_NAME;
    QString name;
    QString key;                       ///< Where known, it finds the ritual again after a change of name.
    std::optional<QDate> publishMonth; ///< The month chosen for publishing, when a sign-in broke off the run.
};

struct SignInData {
    enum Type { SIGNIN, SIGNUP };

    Type type = SIGNIN;
    std::optional<QString> msg; ///< About the attempt before.
};

/// One topic out of a list that the screen can page through.
struct TopicData {
    int selindex = -1;
    QStringList selitems; ///< The keys of the topics.
    QStringList titles;   ///< Over each topic's page, in the same order.
};

/// A screen, and all that it takes to make it again.
struct Destination {
    ScreenId screen;
    std::variant<std::monostate, MonthData, SignInData, TopicData, GoalVO, CategoryVO> data;
};
