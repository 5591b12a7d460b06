/*
 * Turns sign-in outcomes, navigation requests and a chosen day into shared state, screens and
 * events. Both sign-in outcomes set `loggedIn` and clear the last connection result; a problem may
 * also open the sign-in screen with a message. `setDay` compares against `currentWeek` but does
 * not write it, so the week counts as loaded only once that field has been set elsewhere.
 */
#include "presenter/MobileGoalsPresenter.h"

#include "enum/Setting.h"
#include "events/GoalLogEvent.h"
#include "navigation/Screen.h"
#include "records/Lookup.h"

namespace {

struct LoginProblem {
    LoginEvent::Type type;
    SignInData::Type form;
    const char *message;
};

// A type without a row here still signs the user out, but opens no screen.
constexpr LoginProblem LOGIN_PROBLEMS[] = {
    {LoginEvent::INCORRECT_PASSWORD, SignInData::SIGNIN, "Password is incorrect.\nPlease try again."},
    {LoginEvent::NOSUCH_USERNAME, SignInData::SIGNIN,
     "Could not login.\nUsername or password does not seem to work.\nPlease try again."},
    {LoginEvent::USERNAME_INUSE, SignInData::SIGNUP,
     "Username already in use.\nPlease try a different username.\n\n"
     "If you have already signed up with this username, try the 'Sign In' button."},
    {LoginEvent::SERVERFAIL_LOGIN, SignInData::SIGNIN,
     "Could not sign-in.\n\nEither the server is down or possibly your\ninternet connection is down?"},
    {LoginEvent::SERVERFAIL_REGISTER, SignInData::SIGNUP,
     "Could not sign up.\n\nEither the server is down or possibly your\ninternet connection is down?"},
};

MonthData monthOf(const Rituals &rituals, const QString &name)
{
    // A name that is not found leaves the key empty, and the month screen opens with the name
    // alone.
    const int row = rituals.rowOfName(name);
    return {.name = name, .key = row == Rituals::NO_ROW ? QString() : rituals.grouped().at(row).key};
}

} // namespace

// The lists are bound by reference, so what `owned` refers to must outlive the presenter.
MobileGoalsPresenter::MobileGoalsPresenter(const Context &context, TabbedNavigator &navigator, const Owned &owned)
    : rituals(owned.rituals), goalListGrouped(owned.rituals.grouped()), categoryList(owned.categories),
      dayGoals(owned.weekRows), _context(context), _navigator(navigator)
{
}

void MobileGoalsPresenter::setDay(int week, int day)
{
    currentDay = day;
    const auto date = _context.app.dateDealings().getCurrentDateVO();
    // With `currentWeek` at 12, day 3 of week 12 changes only the day, while week 13 sends the
    // event. Without a date nothing is sent. The event carries the helper's date and not `week`,
    // so that date must already lie in the wanted week.
    const bool loads = date && week != currentWeek;
    _context.app.uiFeedback(loads);
    if (loads)
        _context.send(GoalLogEvent{.type = GoalLogEvent::GETWEEK, .datevo = *date});
}

void MobileGoalsPresenter::loginSuccess()
{
    _context.mobile.loggedIn = true;
    _context.settings().saveValue(Setting::LOGIN_TIME, _context.clock().now().toMSecsSinceEpoch());
    // Whatever the last connection test found was about the time before this sign-in.
    _context.mobile.setLatestConnectionResults(ConnectionResult::NoneYet);
}

void MobileGoalsPresenter::loginProblem(LoginEvent::Type type)
{
    _context.mobile.loggedIn = false;
    _context.mobile.setLatestConnectionResults(ConnectionResult::NoneYet);
    if (const LoginProblem *problem = findBy(LOGIN_PROBLEMS, &LoginProblem::type, type))
        _navigator.pushView({ScreenId::SignIn, SignInData{problem->form, QString::fromUtf8(problem->message)}});
}

void MobileGoalsPresenter::changeView(NavigationEvent::Type type, const QString &goalname)
{
    // Month and week requests select the first tab before they push; a sign-up request leaves the
    // selection as it is.
    const auto show = [this](const Destination &destination) {
        _navigator.select(0);
        _navigator.pushView(destination);
    };
    // A sign-up request does nothing when no view is active or the sign-up screen is already
    // showing, so repeated requests do not stack it.
    const auto &active = _navigator.activeView();
    if (type == NavigationEvent::GO_MONTH_EVENT)
        show({ScreenId::ViewGoal, monthOf(rituals, goalname)});
    else if (type == NavigationEvent::GO_WEEK_EVENT)
        show({ScreenId::UpdateGoals});
    else if (type == NavigationEvent::GO_SIGNUP_EVENT && active && active->id() != ScreenId::SignUp)
        _navigator.pushView({ScreenId::SignUp});
}
