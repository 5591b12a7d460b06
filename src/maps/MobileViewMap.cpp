/*
 * Ties the managers, the presenter and the screens together once, at construction. Dispatcher
 * events become calls on the presenter. Manager signals are either forwarded to the presenter as
 * they are, or first copy the new state into it and then emit its own signal. The navigator gets a
 * factory that turns a destination into a screen, and the screens that take a presenter share the
 * one held here.
 */
#include "maps/MobileViewMap.h"

#include "events/MobileEvent.h"
#include "views/account/SignIn.h"
#include "views/account/SignUp.h"
#include "views/editing/EditCategories.h"
#include "views/editing/EditCategoryDialog.h"
#include "views/editing/EditGoalDialog.h"
#include "views/editing/EditGoals.h"
#include "views/help/HelpSettingsDetails.h"
#include "views/help/HelpTab.h"
#include "views/month/ViewGoal.h"
#include "views/publishing/OAuthViewEvernote.h"
#include "views/settings/EditSettings.h"
#include "views/settings/EditSettingsDetails.h"
#include "views/settings/ViewQuillonSurveys.h"
#include "views/week/UpdateGoals.h"

// The presenter is built from lists that belong to the managers `goals` and `logs`. These come
// from the base class, so EventMap has to be initialised before the presenter.
MobileViewMap::MobileViewMap(Instances &instances, TabbedNavigator &navigator)
    : EventMap(instances),
      presenter(context, navigator,
                {.rituals = goals.rituals(), .categories = goals.goalCategories(), .weekRows = logs.weekLogs()})
{
    routeToPresenter();
    inject();
    // The factory captures this map and the navigator by reference, so neither may go while the
    // factory can still be called.
    navigator.setFactory([this, &navigator](const Destination &to) { return makeScreen({context, navigator, to}); });
}

void MobileViewMap::routeToPresenter()
{
    on(LoginEvent::LOGIN_SUCCESS, [this](auto &) { presenter.loginSuccess(); });
    // One handler serves all five failures, so the presenter is given the type to tell them apart.
    for (const auto type : {LoginEvent::INCORRECT_PASSWORD, LoginEvent::NOSUCH_USERNAME, LoginEvent::USERNAME_INUSE,
                            LoginEvent::SERVERFAIL_LOGIN, LoginEvent::SERVERFAIL_REGISTER})
        on(type, [this](auto &e) { presenter.loginProblem(e.type); });
    for (const auto type :
         {NavigationEvent::GO_MONTH_EVENT, NavigationEvent::GO_SIGNUP_EVENT, NavigationEvent::GO_WEEK_EVENT})
        on(type, [this](auto &e) { presenter.changeView(e.type, e.goalname); });
    on(MobileEvent::MONTHDATACHANGE, [this](auto &e) { presenter.monthDataChange(e.monthStats); });
}

void MobileViewMap::inject()
{
    // The presenter reads the lists and the rows where the managers keep them, so only the news is passed on.
    connect(&logs, &GoalLogManager::ritualsFollowed, &presenter, &MobileGoalsPresenter::goalListGroupedChange);
    connect(&goals, &GoalManager::goalCategoriesChange, &presenter, &MobileGoalsPresenter::categoryListChange);
    // The week is copied before the signal goes out, so that whoever answers it by reading
    // `currentWeek` finds the new one. The two connections below keep the same order.
    connect(&logs, &GoalLogManager::weekLogsArrayChange, this, [this] {
        presenter.currentWeek = logs.currentWeek();
        emit presenter.dayGoalsMobileChange();
    });
    connect(&logs, &GoalLogManager::superManWeekChange, this, [this] {
        presenter.superManWeek = logs.superManWeek();
        emit presenter.superManWeekChange();
    });
    connect(&logs, &GoalLogManager::monthListChange, this, [this] {
        presenter.monthDays = logs.monthDays();
        emit presenter.monthDaysChange();
    });

    // The signal below tells of later changes only, so the present value is copied once by hand.
    presenter.notifyVO = goals.notifyVO();
    connect(&goals, &GoalManager::notifyVOChanged, this, [this] {
        presenter.notifyVO = goals.notifyVO();
        emit presenter.notifyVOChange();
    });
    connect(&presenter, &MobileGoalsPresenter::emailMessageWritten, &goals, &GoalManager::showEmailMessage);

    // Notice of a change comes from two places, the log manager and the database connection, and
    // both lead to the same presenter member.
    connect(&logs, &GoalLogManager::rowsAboutToChange, &presenter, &MobileGoalsPresenter::rowsAboutToChange);
    connect(&tables.sqlConnection, &SqlConnection::aboutToChange, &presenter, &MobileGoalsPresenter::rowsAboutToChange);
}

std::unique_ptr<Screen> MobileViewMap::makeScreen(const ScreenSetup &setup)
{
    switch (setup.destination.screen) {
    case ScreenId::UpdateGoals:
        return std::make_unique<UpdateGoals>(setup, presenter);
    case ScreenId::ViewGoal:
        return std::make_unique<ViewGoal>(setup, presenter);
    case ScreenId::OAuthViewEvernote:
        return std::make_unique<OAuthViewEvernote>(setup);
    case ScreenId::EditGoals:
        return std::make_unique<EditGoals>(setup, presenter);
    case ScreenId::EditGoalDialog:
        return std::make_unique<EditGoalDialog>(setup, presenter);
    case ScreenId::EditCategories:
        return std::make_unique<EditCategories>(setup, presenter);
    case ScreenId::EditCategoryDialog:
        return std::make_unique<EditCategoryDialog>(setup, presenter);
    case ScreenId::SignUp:
        return std::make_unique<SignUp>(setup);
    case ScreenId::SignIn:
        return std::make_unique<SignIn>(setup);
    case ScreenId::EditSettings:
        return std::make_unique<EditSettings>(setup);
    case ScreenId::EditSettingsDetails:
        return std::make_unique<EditSettingsDetails>(setup, presenter);
    case ScreenId::ViewQuillonSurveys:
        return std::make_unique<ViewQuillonSurveys>(setup);
    case ScreenId::HelpTab:
        return std::make_unique<HelpTab>(setup);
    case ScreenId::HelpSettingsDetails:
        return std::make_unique<HelpSettingsDetails>(setup);
    }
    // Reached only by a value without a case above, which would be undefined behaviour. A new
    // ScreenId needs its case before anything navigates to it.
    Q_UNREACHABLE();
}
