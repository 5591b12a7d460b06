/*
 * Connects events to the database tables, the account and the sync engine, by handlers that the
 * constructor registers. Handlers that only read hand the rows straight to a manager, while record
 * changes and confirmations run through `onChange` and so inside a transaction. The server calls
 * for the account and the sync are built here as well, each with the member function that takes
 * the answer. Calls made for a step of a sequence carry the event's sequence along.
 */
#include "maps/AppsEventMap.h"

#include "enum/Setting.h"
#include "events/AwesomeEvent.h"
#include "events/GoalEvent.h"
#include "events/GoalLogEvent.h"
#include "events/MobileEvent.h"
#include "events/NotificationEvent.h"

using namespace Qt::StringLiterals;

namespace {
// A template for the account's questions and the connection test. Each call works on its own copy
// and fills in its handlers there.
const SyncServer::Call UNREPORTED{.lane = SyncServer::Lane::Account, .report = SyncServer::Report::Never};
}

AppsEventMap::AppsEventMap(Instances &instances) : EventMap(instances)
{
    on(DatabaseSyncEvent::INITIALIZEDB, [this](auto &) { database.initializeDatabase(); });
    on(DatabaseSyncEvent::DUMPDATABASE, [this](auto &e) { database.dumpDatabaseToFiles(e.path, e.col1); });
    on(MobileEvent::DBRESET, [this](auto &) { database.attemptDatabaseFixup(); });
    // With `this` as the context object, these connections end together with the map.
    connect(&database, &DatabaseHelper::listsStale, this, &AppsEventMap::loadLists);
    connect(&database, &DatabaseHelper::accountLeft, this, [this] { gaeService.forgetCalls(); });
    connect(&database, &DatabaseHelper::accountTaken, this, [this] { goals.forgetAccount(); });

    routeRecords();
    routeLogs();
    routeConfirmations();
    routeAccount();
    routeSync();
}

void AppsEventMap::routeRecords()
{
    on(GoalEvent::GETDATABASECATEGORIES, [this](auto &) {
        // The lists reach the manager before the account is told, so whatever the account starts
        // next finds them in place.
        loadLists();
        database.account.loadedFromDB();
    });
    on(GoalEvent::GETDATABASEGOALS, [this](auto &) { goals.setGoals(tables.goals.getGoals()); });
    onChange(GoalEvent::DBPOSTGOAL, [this](auto &e) { tables.goals.postGoal(e.nType, e.goalvo, e.nType2); });
    // The ritual and its logs go in one transaction, so a failure cannot remove one and leave the
    // other.
    onChange(GoalEvent::DBDELETEGOAL, [this](auto &e) {
        tables.goals.postGoal(CRUD::DELETE, e.goalvo);
        tables.logs.deleteGoalLogs(e.goalvo);
    });
    onChange(GoalEvent::DBPOSTCATEGORY, [this](auto &e) {
        tables.categories.postCategory(e.nType, e.categoryvo);
        tables.goals.updateGoals(e.categoryvo);
    });
    onChange(GoalEvent::DBDELETECATEGORY, [this](auto &e) {
        // The rituals are dealt with first, while the category's own row is still untouched.
        tables.goals.deleteCategoryCheck(e.categoryvo);
        tables.categories.postCategory(CRUD::DELETE, e.categoryvo);
    });

    on(CommentEvent::DBGETCOMMENTS,
       [this](auto &e) { comments.setupFetchedComments(tables.comments.getComments(), e.weeknum, e.dow); });
    onChange(CommentEvent::DBPOSTCOMMENT, [this](auto &e) { tables.comments.postComment(e.nType, e.commentvo); });
    onChange(CommentEvent::DBDELETECOMMENT,
             [this](auto &e) { tables.comments.postComment(CRUD::DELETE, e.commentvo); });
}

void AppsEventMap::routeLogs()
{
    // `[&]` below captures the table itself and not this local name, so the handlers stay valid
    // after the method returns. A local object captured like this would dangle.
    GoalLogDAO &table = tables.logs;
    onChange(GoalLogEvent::DBPOSTGOALLOG, [&](auto &e) { table.postGoalLog(e.nType, e.goallogvo, e.shown); });
    on(GoalLogEvent::CHANGESTARTWEEK, [this](auto &) { changeStartWeek(); });
    on(GoalLogEvent::GETDATABASEWEEK,
       [&](auto &e) { logs.setupFetchedWeekGoalLogs(table.getWeekGoalLogs(e.datevo), e.datevo); });
    on(GoalLogEvent::GETDATABASEMONTH, [&](auto &e) {
        // A month can be asked for without a ritual, and then the name stays empty.
        const QString name = e.goalvo ? e.goalvo->name : QString();
        logs.setupServerMonthGoalLogs(table.getMonthGoalLogs(e.datevo, e.keygoal, name), e.keygoal, e.datevo);
    });
    on(AwesomeEvent::GETDATABASEWEEK,
       [&](auto &e) { logs.setupFetchedWeekAwesome(table.getWeekGoalLogs(e.datevo, true), e.datevo); });
    on(AwesomeEvent::GETDATABASEMONTH,
       [&](auto &e) { logs.setupFetchedMonthAwesome(table.getMonthGoalLogs(e.datevo, true), e.datevo); });
}

void AppsEventMap::routeConfirmations()
{
    // The handlers outlive this method, so they take a copy of this lambda. A clash reported by a
    // table fails the current sync run, and an empty result lets it go on.
    const auto failOnClash = [this](const std::optional<QString> &clash) {
        if (clash)
            database.sync.run().fail(*clash);
    };
    onChange(GoalEvent::DBCATEGORYUPDATED,
             [=, this](auto &e) { failOnClash(tables.categories.serverUpdateFinished(e.key, e.oldkey)); });
    onChange(GoalEvent::DBCATEGORYDELETED,
             [this](auto &e) { tables.categories.serverDeleteFinished(e.key, e.oldkey); });
    onChange(GoalEvent::DBGOALUPDATED,
             [=, this](auto &e) { failOnClash(tables.goals.serverUpdateFinished(e.key, e.oldkey)); });
    onChange(GoalEvent::DBGOALDELETED, [this](auto &e) { tables.goals.serverDeleteFinished(e.key, e.oldkey); });
    onChange(GoalLogEvent::DBGOALLOGUPDATED, [this](auto &e) { tables.logs.serverUpdateFinished(e.key, e.oldkey); });
}

void AppsEventMap::routeAccount()
{
    on(LoginEvent::SIGNIN, [this](auto &e) { askAccount(ServerRequest::login(e), &Account::getSignInResults); });
    on(LoginEvent::SIGNUP, [this](auto &e) { askAccount(ServerRequest::login(e), &Account::getSignUpResults); });
    on(LoginEvent::SIGNINDB, [this](auto &e) { database.account.loginUserFromDB(e.bForceTry, e.bNetworkCameBack); });
    on(MobileEvent::SIGNINDB, [this](auto &) { database.account.sessionLost(); });
    on(NotificationEvent::EMAILFORGOTPASSWORD, [this](auto &e) {
        askAccount({"POST", u"password/recovery"_s, {{"newemail", e.newemail}}}, &Account::forgotPasswordReturn);
    });
}

void AppsEventMap::routeSync()
{
    using Event = DatabaseSyncEvent;
    SyncEngine *sync = &database.sync;

    on(Event::STARTSYNC, [this](auto &e) { startSync(e); });
    on(Event::SYNCSTEPDONE, [this, sync](auto &e) {
        // The engine records the step before the sequence hears that it has finished, as the
        // dispatch may start the next step at once.
        sync->syncStepDone(e.syncStep);
        context.send(SequenceEvent{EventSequenceDispatcher::EVENT_FINISHED, e.sequence});
    });
    on(Event::SETSYNCTIME, [this, sync](auto &e) {
        // Through `ask`, a failed request also ends in storeSyncTime, with no entities.
        ask({"POST", u"sync/finish"_s}, std::bind_front(&SyncEngine::storeSyncTime, sync), {.sequence = e.sequence});
    });
    on(Event::TESTCONNECTION, [this, sync](auto &) {
        sync->startTestConnection();
        // The test has a handler of its own for failure, so it does not go through `ask`, which
        // would turn a failure into an empty answer.
        Call call = UNREPORTED;
        call.answered = std::bind_front(&SyncEngine::setTestConnectionResults, sync);
        call.failed = std::bind_front(&SyncEngine::testConnectionFailed, sync);
        request({"GET", u"status"_s}, std::move(call));
    });

    download(Event::GETALLCATEGORIES, u"categories.xml"_s, &PopulateDatabase::populateCategoriesFromXML);
    download(Event::GETALLGOALS, u"goals.xml"_s, &PopulateDatabase::populateGoalsFromXML);
    download(Event::GETALLGOALLOGS, u"goallogs.xml"_s, &PopulateDatabase::populateGoalLogsFromXML);
    // The range shares its path and its storing function with the full download. What tells them
    // apart is the event that goes into the request.
    download(Event::GETGOALLOGSRANGE, u"goallogs.xml"_s, &PopulateDatabase::populateGoalLogsFromXML);
    download(Event::GETALLAWESOME, u"awesomes.xml"_s, &PopulateDatabase::populateAwesomeFromXML);
    download(Event::GETAWESOMERANGE, u"awesomes.xml"_s, &PopulateDatabase::populateAwesomeFromXML);
    download(Event::GETALLCOMMENTS, u"comments.xml"_s, &PopulateDatabase::populateCommentsFromXML);
}

void AppsEventMap::loadLists()
{
    // An empty optional is not an empty list: it leads to no defaults and is passed on as it is.
    // If storing the defaults fails, the empty list is passed on.
    std::optional<CategoryList> categories = tables.categories.getCategories();
    // A file without categories is given the default ones. Only then does a load wait for the file's check.
    if (categories && categories->isEmpty() &&
        tables.sqlConnection.transaction([this] { tables.categories.storeDefaults(); }))
        categories = tables.categories.getCategories();
    goals.setGoalCategories(categories);
    goals.setGoals(tables.goals.getGoals());
}

void AppsEventMap::changeStartWeek()
{
    // Values that stay in the old layout need the old first day, or their Sundays would vanish.
    if (!tables.sqlConnection.transaction([this] { tables.logs.fixupGoalLogsForStartWeekChange(); })) {
        // The new first day is already set when this runs, so flipping it after a failed
        // conversion brings the old one back, and saving keeps it that way.
        context.app.setStartWeekMonday(!context.app.bStartWeekMonday());
        context.settings().saveValue(Setting::START_WEEK_MONDAY, context.app.bStartWeekMonday());
    }
    // This happens after a failure too, so no week worked out under the other first day stays in
    // the cache.
    logs.flushCache();
}

void AppsEventMap::startSync(const DatabaseSyncEvent &event)
{
    // When the engine refuses to begin a run, no request goes out.
    if (!database.sync.beginRun())
        return;
    // This also runs after a failed request, with an empty list. Being signed out is passed on
    // first, but the engine still gets the answer, so the run that has begun hears of its result
    // either way.
    const auto take = [this](const EntityList &status) {
        if (ServerAnswer::tellsSignedOut(status))
            gaeService.parser().notLoggedIn();
        database.sync.getConnectionResults(status);
    };
    ask({"POST", u"sync/start"_s, {{"lastupdate", event.lastupdate}}}, take, {});
}

void AppsEventMap::ask(const ServerRequest &question, const std::function<void(const EntityList &)> &take, Call call)
{
    // Both handlers are overwritten, so a caller sets only the lane, the report and the sequence
    // in `call`. To `take`, a failure looks the same as an answer without entities.
    call.answered = take;
    call.failed = [take] { take({}); };
    request(question, std::move(call));
}

void AppsEventMap::askAccount(const ServerRequest &question, void (Account::*take)(const EntityList &))
{
    // The account is bound by its address, so the answer reaches the one instance and not a copy.
    ask(question, std::bind_front(take, &database.account), UNREPORTED);
}

void AppsEventMap::download(DatabaseSyncEvent::Type type, const QString &path,
                            void (PopulateDatabase::*store)(const EntityList &))
{
    // The handler keeps its own copy of the path, as the reference is gone by the time an event
    // arrives.
    on(type, [this, path, store](const DatabaseSyncEvent &event) {
        request(ServerRequest::download(path, event),
                {.answered = std::bind_front(store, &database.downloads), .sequence = event.sequence});
    });
}
