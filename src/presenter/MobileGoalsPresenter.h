#pragma once

#include "events/LoginEvent.h"
#include "events/NavigationEvent.h"
#include "models/Context.h"
#include "records/CategoryVO.h"
#include "records/DayItemVO.h"
#include "records/GoalVO.h"
#include "records/Month.h"
#include "records/NotifyVO.h"
#include "records/Rituals.h"

class TabbedNavigator;

/// What the screens know of the managers, as their `viewadapter`: the lists, the shown week and month, and the e-mail
/// status, which `MobileViewMap` keeps current. It also shows the screen that an outcome or a request calls for.
///
/// The rituals, the categories and the week's rows are the managers' own, read where they are kept.
class MobileGoalsPresenter : public QObject {
    Q_OBJECT

public:
    /// What the managers own, for the whole run.
    struct Owned {
        const Rituals &rituals;
        const CategoryList &categories;
        const DayItemList &weekRows;
    };

    MobileGoalsPresenter(const Context &context, TabbedNavigator &navigator, const Owned &owned);

    /// Asks for the week of the date helper's current date, unless `week` is the one that is loaded.
    void setDay(int week, int day);

    /// The active rituals and then the deactivated ones, without header rows.
    [[nodiscard]] GoalList allRituals() const { return rituals.all(); }
    [[nodiscard]] bool bGotGoals() const { return rituals.any(); }

    void loginSuccess();
    void loginProblem(LoginEvent::Type type);
    void changeView(NavigationEvent::Type type, const QString &goalname);
    void monthDataChange(const MonthStats &stats) { emit monthDataChanged(stats); }

    const Rituals &rituals;
    const GoalList &goalListGrouped; ///< `rituals.grouped()`
    const CategoryList &categoryList;
    const DayItemList &dayGoals; ///< One for each row of `goalListGrouped`, always.
    WeekValue superManWeek;
    int currentWeek = DateVO::NO_WEEK;
    int currentDay = 1;
    MonthCellList monthDays;
    NotifyVO notifyVO;

signals:
    /// The rituals are new, and so are the rows of the week.
    void goalListGroupedChange();
    void categoryListChange();
    void dayGoalsMobileChange();
    void superManWeekChange();
    void monthDaysChange();
    /// A month has been laid out. This comes just before `monthDaysChange`.
    void monthDataChanged(const MonthStats &stats);
    void notifyVOChange();

    /// The last moment at which a row and a column still mean what the week screen shows.
    void rowsAboutToChange();
    /// From a screen: a sentence of the app's own is to stand in `notifyVO`.
    void emailMessageWritten(const QString &message);

private:
    Context _context;
    TabbedNavigator &_navigator;
};
