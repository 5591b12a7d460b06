/*
 * Turns a step number into one change to the app, with the number as the seed, so that the same
 * number makes the same draws. Player looks rituals up by their reason, because renames change the
 * name and reorders change the row. Most changes go through the app's events, and the day and the
 * first-day settings are set directly before the event that follows them.
 */
#include "app/driver/Steps.h"

#include "app/SolvaneMobileVede.h"
#include "enum/Setting.h"
#include "events/BatchEvent.h"
#include "events/GoalEvent.h"
#include "events/GoalLogEvent.h"
#include "events/NotificationEvent.h"
#include "records/Lookup.h"

namespace {

constexpr int RITUALS = 3;

class Player {
public:
    explicit Player(SolvaneMobileVede &application) : _app(application), _presenter(_app.mobileViewMap.presenter) {}

    void tap(int ritual, QDate date, Pearl pearl)
    {
        const DateVO day = _app.app.dateDealings().getDateVO(date).value();
        _presenter.setDay(day.week, day.dayofweek);
        // The day is set before the row is looked up, and the row is sought anew for each tap
        // because a reorder may have moved the ritual.
        const int row = _presenter.rituals.rowOfKey(goal(ritual).key) + 1;
        _app.context.send(
            GoalLogEvent{.type = GoalLogEvent::LOGCLICK, .colnum = day.dayofweek, .rownum = row, .value = pearl});
    }

    void rename(int ritual, const QString &name)
    {
        GoalVO renamed = goal(ritual);
        renamed.name = name;
        update(renamed);
    }

    void reorder(int first)
    {
        const auto steps = [&] {
            for (int place = 0; place < RITUALS; ++place) {
                // With first = 2, rituals 2, 0 and 1 get places 1, 2 and 3 after the block. The
                // places are absolute, so a second run leaves the same order.
                GoalVO moved = goal((first + place) % RITUALS);
                moved.myorder = Order::BLOCK + place + 1;
                update(moved);
            }
        };
        _app.context.send(BatchEvent{BatchEvent::BATCH, steps});
    }

    void setFirstDay(bool monday)
    {
        _app.app.setStartWeekMonday(monday);
        _app.platform.settings->setValue(Setting::START_WEEK_MONDAY, monday);
        _app.platform.settings->saveValue(Setting::START_WEEK_DUBIOUS, true);
        _app.context.send(GoalLogEvent{.type = GoalLogEvent::CHANGESTARTWEEK});
        _app.context.send(NotificationEvent{.type = NotificationEvent::SETCALENDARTYPE, .calendartype = monday});
    }

private:
    [[nodiscard]] GoalVO goal(int ritual) const
    {
        return *findBy(std::as_const(_presenter.goalListGrouped), &GoalVO::reason, QString::number(ritual));
    }

    void update(const GoalVO &goal)
    {
        _app.context.send(GoalEvent{.type = GoalEvent::GOALEVENT, .nType = CRUD::UPDATE, .goalvo = goal});
    }

    SolvaneMobileVede &_app;
    MobileGoalsPresenter &_presenter;
};

} // namespace

void playStep(SolvaneMobileVede &application, int step)
{
    Player player(application);
    QRandomGenerator random(step);
    // The order of the draws is part of what a step number means: one more draw in between would
    // change the later choices of a step.
    const int kind = random.bounded(10);
    const int ritual = random.bounded(RITUALS);
    // Offsets 0 to 20 cover three whole weeks, from Sunday 7 June to Saturday 27 June.
    const QDate date = QDate(2026, 6, 7).addDays(random.bounded(21));
    if (kind == 0)
        player.setFirstDay(random.bounded(2));
    else if (kind == 1)
        player.reorder(ritual);
    else if (kind == 2)
        player.rename(ritual, QStringLiteral("Ritual %1").arg(step));
    else
        player.tap(ritual, date, static_cast<Pearl>(random.bounded(3)));
}
