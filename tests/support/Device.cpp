/*
 * Runs the whole app for a test, on a temporary folder, a clock moved by hand and recording fakes
 * for sound, links and credentials. Actions are sent as the events that the screens would send,
 * and results are read back from the presenter, so a test passes through the app's own logic.
 * Requests and sync runs finish only while the device settles, so a test that causes one has to
 * settle before it looks at the outcome.
 */
#include "support/Device.h"

#include "database/Schema.h"
#include "events/GoalEvent.h"
#include "events/GoalLogEvent.h"
#include "records/Lookup.h"
#include "services/SHA1.h"
#include "support/Sql.h"
#include "views/settings/pages/DisplayPages.h"

namespace {
// The position of a letter is the number of its pearl, and marking and reading both rely on it:
// the dot is 0, G is 1 and B is 2.
constexpr QStringView LETTERS = u".GB";
}

Device::Device(DeviceOptions deviceOptions)
    : options(std::move(deviceOptions)), clock(options.clock ? options.clock : std::make_shared<FakeClock>(options.now))
{
    // Written before the app exists, so that its first start already finds them.
    FileSettingsStore settings(path(u"settings.ini"_s));
    for (const auto &[key, value] : options.settings.asKeyValueRange())
        settings.saveValue(key, value);
    start();
}

Device::~Device()
{
    stop();
}

std::optional<QString> Device::launch()
{
    Deployment deployment = Deployment::ofBuild();
    deployment.BASE_URL = options.baseUrl;
    Platform platform = Platform::desktop(deployment, options.facts, StorageFolders(path()), clock);
    platform.sound = sounds;
    platform.links = links;
    platform.credentials = keyring;
    // Comes after the fakes are in place, so a test can replace any of them.
    if (options.adjust)
        options.adjust(platform);

    _app = std::make_unique<SolvaneMobileVede>(std::move(platform));
    auto failure = _app->start();
    // An app that failed to start gets no window; the reason goes back to the caller.
    if (!failure && options.window)
        _window = std::make_unique<Window>(*_app);
    return failure;
}

void Device::start()
{
    ASSERT_EQ(launch(), std::nullopt);
    // Time stands still unless moved, so the first load would not come about by waiting alone.
    clock->advance(200ms);
    settle();
}

void Device::stop()
{
    // The window was made on the app and has to go before it.
    _window.reset();
    _app.reset();
}

// The folder, the clock and the keyring belong to the device and not to the app, so data and
// credentials outlive the restart.
void Device::restart()
{
    stop();
    start();
}

// Each pass waits for the requests, then runs the deferred calls, which may start new requests; in
// that case it begins again. Once nothing is pending but a sync still runs, the run is in one of
// its pauses, and the clock is moved by half a second to end it. After 100 passes, at most 50
// seconds of the test's time, the run counts as endless.
void Device::settle()
{
    const auto idle = [this] { return _app->instances.gaeService.isIdle(); };
    for (int pauses = 0;; ++pauses) {
        ASSERT_TRUE(waitUntil(idle, 120s)) << "A request hangs";
        runDeferredCalls();
        if (!idle())
            continue;
        if (!_app->app.bSyncInProgress())
            break;
        ASSERT_LT(pauses, 100) << "A sync run never ends";
        clock->advance(500ms);
    }
    if (_window)
        _window->settle();
}

// The category has to exist already; a missing one is reported as a failure and the ritual is sent
// with an empty key.
void Device::addRitual(const QString &name, int targetDays, const QString &categoryName) const
{
    const TargetDays days(targetDays);
    const GoalVO goal{.name = name,
                      .categorykey = category(categoryName).key,
                      .categoryname = categoryName,
                      .numperweek = days.count(),
                      .dowtarget = days,
                      .myorder = Order::APPEND};
    send(GoalEvent{.type = GoalEvent::GOALEVENT, .nType = CRUD::CREATE, .goalvo = goal});
}

// The edit changes a copy; nothing reaches the app until the event is sent.
void Device::editRitual(const QString &name, const std::function<void(GoalVO &)> &edit) const
{
    GoalVO goal = ritual(name);
    edit(goal);
    send(GoalEvent{.type = GoalEvent::GOALEVENT, .nType = CRUD::UPDATE, .goalvo = goal});
}

void Device::renameRitual(const QString &name, const QString &newName) const
{
    editRitual(name, [&](GoalVO &goal) {
        // The exchange stores the new name and hands the old one to oldgoalname in one step, so
        // the event carries both.
        goal.oldgoalname = std::exchange(goal.name, newName);
        goal.goalnamechange = NameChange::ByUser;
    });
}

void Device::deleteRitual(const QString &name) const
{
    send(GoalEvent{.type = GoalEvent::GOALEVENT, .nType = CRUD::DELETE, .goalvo = ritual(name)});
}

void Device::addCategory(const QString &name) const
{
    send(GoalEvent{.type = GoalEvent::CATEGORYEVENT,
                   .nType = CRUD::CREATE,
                   .categoryvo = {.name = name, .myorder = Order::APPEND}});
}

void Device::editCategory(const QString &name, const std::function<void(CategoryVO &)> &edit) const
{
    CategoryVO record = category(name);
    edit(record);
    send(GoalEvent{.type = GoalEvent::CATEGORYEVENT, .nType = CRUD::UPDATE, .categoryvo = record});
}

void Device::deleteCategory(const QString &name) const
{
    send(GoalEvent{.type = GoalEvent::CATEGORYEVENT, .nType = CRUD::DELETE, .categoryvo = category(name)});
}

// Announces the change before making it, as the name of the signal asks. A date without a record
// falls back to a default one.
int Device::show(QDate date) const
{
    emit presenter().rowsAboutToChange();
    const DateVO shown = _app->app.dateDealings().getDateVO(date).value_or(DateVO());
    presenter().setDay(shown.week, shown.dayofweek);
    return shown.dayofweek;
}

void Device::mark(const QString &name, QDate date, Pearl pearl) const
{
    const int column = show(date);
    // The event counts rows one higher than the presenter does. The date is shown first, because
    // the row is looked up in the week on show.
    send(GoalLogEvent{.type = GoalLogEvent::LOGCLICK, .colnum = column, .rownum = rowOf(name) + 1, .value = pearl});
}

// From 28 June, "G.B" marks the 28th with G and the 30th with B and leaves the 29th as it is.
// Other letters are not allowed: they would be looked up as -1.
void Device::mark(const QString &name, QDate first, const QString &pearls) const
{
    for (int day = 0; day < pearls.size(); ++day) {
        if (pearls[day] != u'.')
            mark(name, first.addDays(day), static_cast<Pearl>(LETTERS.indexOf(pearls[day])));
    }
}

void Device::setFirstDay(FirstDay firstDay) const
{
    DisplayPages(_app->context).setMondayStart(firstDay == FirstDay::Monday);
}

void Device::signUp(const QString &user, const QString &password)
{
    // Only the digest of the password goes into the event.
    send(LoginEvent{.type = LoginEvent::SIGNUP, .user1 = user, .pass1 = SHA1::hash(password), .email1 = user});
    settle();
}

void Device::signIn(const QString &user, const QString &password)
{
    send(LoginEvent{.type = LoginEvent::SIGNIN, .user1 = user, .pass1 = SHA1::hash(password)});
    settle();
}

bool Device::sync()
{
    _app->app.uiFeedbackVerbose(SyncNotice::Started);
    send(DatabaseSyncEvent{.type = DatabaseSyncEvent::STARTSYNC});
    settle();
    return !_app->app.bSyncErrorEncountered();
}

GoalVO Device::ritual(const QString &name) const
{
    // Searches all rituals, whether or not the week on show has a row for them. A missing one
    // fails the test without stopping it and gives an empty record.
    for (const GoalVO &goal : presenter().allRituals()) {
        if (goal.name == name)
            return goal;
    }
    ADD_FAILURE() << "There is no ritual " << name;
    return {};
}

CategoryVO Device::category(const QString &name) const
{
    const CategoryVO *found = findBy(std::as_const(presenter().categoryList), &CategoryVO::name, name);
    EXPECT_TRUE(found) << "There is no category " << name;
    return found ? *found : CategoryVO();
}

QStringList Device::rows() const
{
    QStringList names;
    for (const GoalVO &goal : std::as_const(presenter().goalListGrouped))
        names.append(goal.isHeader() ? u'[' + goal.categoryname + u']' : goal.name);
    return names;
}

QStringList Device::categories() const
{
    QStringList names;
    for (const CategoryVO &each : std::as_const(presenter().categoryList))
        names.append(each.name);
    return names;
}

// Reading has to page through the days, so the date that was on show is noted first and shown
// again at the end. The row is looked up anew for each day, since another week may list other
// rituals.
QString Device::pearls(const QString &name, QDate first, int days) const
{
    const QDate shownBefore = _app->app.dateDealings().currentDate();
    QString letters;
    for (int day = 0; day < days; ++day) {
        const int column = show(first.addDays(day));
        const WeekValue value =
            name == Keys::AWESOME_NAME ? presenter().superManWeek : presenter().dayGoals.value(rowOf(name)).value;
        letters += LETTERS[static_cast<int>(value.at(column, _app->app.firstDay()))];
    }
    show(shownBefore);
    return letters;
}

QStringList Device::sql(const QString &statement) const
{
    return runSql(_app ? _app->instances.database.path() : path(Schema::FILE_NAME), statement);
}

// Depends on the week on show, so callers page to the date first. A missing ritual is reported as
// a failure, but NO_ROW is still returned.
int Device::rowOf(const QString &name) const
{
    const int row = presenter().rituals.rowOfName(name);
    EXPECT_NE(row, Rituals::NO_ROW) << "The week shows no ritual " << name;
    return row;
}
