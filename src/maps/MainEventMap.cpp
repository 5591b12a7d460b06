/*
 * Routes the user's changes to the managers, and the uploads, settings and comments to the server.
 * Record uploads carry only a key and read the table when their turn comes, while settings and
 * comments are built from the event at once. A log takes the longest way: its weeks are read from
 * the server and merged, neighbouring logs are repaired where needed, and only then does the log
 * itself go up. Each of these stages queues the next one from its answer handler, so their order
 * matters.
 */
#include "maps/MainEventMap.h"

#include "enum/Setting.h"
#include "events/AwesomeEvent.h"
#include "events/BatchEvent.h"
#include "events/GoalEvent.h"
#include "events/GoalLogEvent.h"
#include "events/NotificationEvent.h"
#include "server/ServerActivity.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Lane = SyncServer::Lane;

MainEventMap::MainEventMap(Instances &instances) : EventMap(instances)
{
    routeModel();
    routeUploads();
    routeSettings();
    routeComments();
}

void MainEventMap::routeModel()
{
    // A dispatch returns only when its handlers are done, so changes that the steps dispatch fall
    // inside this one transaction.
    onChange(BatchEvent::BATCH, [](auto &e) { e.steps(); });
    onChange(GoalEvent::GOALEVENT, [this](auto &e) { goals.goalCRUD(e.nType, e.goalvo); });
    onChange(GoalEvent::CATEGORYEVENT, [this](auto &e) { goals.categoryCRUD(e.nType, e.categoryvo); });
    onChange(GoalEvent::GOALREORDER, [this](auto &) { goals.goalReorder(); });
    onChange(GoalLogEvent::LOGCLICK, [this](auto &e) { logs.goalLogStatusChange(e.colnum, e.rownum, e.value); });
    onChange(GoalLogEvent::NEWPEARLUP, [this](auto &e) { logs.pearlUp(e.colnum); });
    on(GoalLogEvent::GETWEEK, [this](auto &e) { logs.setupWeekGoalLogs(e.datevo); });
    on(GoalLogEvent::GETMONTH, [this](auto &e) { logs.setupMonthGoalLogs(e.datevo, e.goalvo, e.tour); });
    on(GoalLogEvent::FLUSHCACHE, [this](auto &) { logs.flushCache(); });
    on(AwesomeEvent::GETMONTH, [this](auto &e) { logs.setupMonthAwesome(e.datevo); });
    on(AwesomeEvent::REFRESHVIEW, [this](auto &) { logs.refreshAwesomeView(); });
}

void MainEventMap::routeUploads()
{
    // Changes and deletions take the same way, as only the key is used from the event. What is
    // sent depends on what the table gives for it.
    on(GoalEvent::PUTGOALCATEGORY, [this](auto &e) { upload(tables.categories, e.categoryvo.key, e.sequence); });
    on(GoalEvent::DELETECATEGORY, [this](auto &e) { upload(tables.categories, e.categoryvo.key, e.sequence); });
    on(GoalEvent::PUTGOAL, [this](auto &e) { upload(tables.goals, e.goalvo.key, e.sequence); });
    on(GoalEvent::DELETEGOAL, [this](auto &e) { upload(tables.goals, e.goalvo.key, e.sequence); });
    on(GoalLogEvent::PUTGOALLOG, [this](auto &e) { uploadLog(e.goallogvo.key, e.sequence); });
    on(AwesomeEvent::PUTAWESOME, [this](auto &e) { uploadLog(e.key, e.sequence); });

    on(ServerActivity::STARTED, [this](auto &) { context.app.uiFeedbackServer(ServerNotice::Started); });
    on(ServerActivity::SUCCESS, [this](auto &) { context.app.uiFeedbackServer(ServerNotice::Succeeded); });
    on(ServerActivity::FAILURE, [this](auto &) { context.app.uiFeedbackServer(ServerNotice::Failed); });
}

void MainEventMap::routeSettings()
{
    using Event = NotificationEvent;
    using Mode = GoalManager::EmailAnswer;
    // A plain function pointer, copied into the handlers by `[=]`, as they outlive this method.
    const auto setting = &ServerRequest::setting;
    const auto mailNotSent = [this] { goals.showEmailMessage(NotifyVO::NO_SERVER); };

    on(Event::EMAILGETSTATUS, [this](auto &) { askEmailStatus({"GET", u"email/status"_s}, Mode::Status); });
    on(Event::EMAILENABLE, [this](auto &e) {
        askEmailStatus({"POST", u"email/enabled"_s, {{"emailenable", e.emailenable}}}, Mode::Switched);
    });
    on(Event::EMAILSENDCODE,
       [=, this](auto &) { sendSetting(ServerRequest::setting(u"email/verification"_s), mailNotSent); });
    on(Event::EMAILNEW,
       [=, this](auto &e) { sendSetting(setting(u"email/address"_s, "newemail", e.newemail), mailNotSent); });
    on(Event::SETTIMEZONE,
       [=, this](auto &e) { sendSetting(setting(u"settings/timezone"_s, "timezone", e.timezone)); });
    on(Event::SETSYNCTYPE, [=, this](auto &e) {
        // The run follows the new choice at once, without waiting for the server.
        database.sync.run().setTwoWay(e.synctype == 1);
        sendChoice(
            setting(u"settings/synctype"_s, "synctype", e.synctype),
            [this, on = e.synctype == 1] {
                // If the user switches two-way sync on and then off, the answer to the first
                // request finds the setting off, and the doubt stays until the second one is
                // confirmed.
                if (on == context.mobile.b2WaySync())
                    context.account().saveValue(Setting::TWO_WAY_SYNC_DUBIOUS, false);
            },
            SyncServer::Report::InLog);
    });
    on(Event::SETCALENDARTYPE, [=, this](auto &e) {
        sendChoice(setting(u"settings/calendartype"_s, "calendartype", e.calendartype),
                   [this, monday = e.calendartype == 1] {
                       // As above, an answer to a choice that has been changed since is passed
                       // over.
                       if (monday == context.app.bStartWeekMonday())
                           goals.successfulCall(NotificationEvent::SETCALENDARTYPE.name);
                   });
    });
    on(Event::PEARLTYPE, [=, this](auto &e) {
        request(setting(u"settings/pearltype"_s, "pearltype", e.pearltype),
                {.lane = Lane::Account, .answered = std::bind_front(&GoalManager::pearlTypeReturned, &goals)});
    });
}

void MainEventMap::routeComments()
{
    onChange(CommentEvent::COMMENTEVENT, [this](auto &e) { comments.commentCRUD(e.nType, e.commentvo); });
    on(CommentEvent::GETWEEK, [this](auto &e) { comments.setupComments(e.weeknum, e.dow); });
    // The operation is bound to the answer's handler, which could not tell the three requests
    // apart otherwise.
    on(CommentEvent::POSTNEWCOMMENT, [this](auto &e) { sendComment(e, CRUD::CREATE); });
    on(CommentEvent::POSTEDITCOMMENT, [this](auto &e) { sendComment(e, CRUD::UPDATE); });
    on(CommentEvent::POSTDELETECOMMENT, [this](auto &e) { sendComment(e, CRUD::DELETE); });
}

template <class DAO>
void MainEventMap::upload(DAO &table, const QString &key, Sequence sequence)
{
    // The request is made when the call's turn comes, so beginUpload sees the table as it is then.
    // The key is copied because the event is gone by that time.
    gaeService.send(
        {.request = [&table, key] { return ServerRequest::uploadOf(table.beginUpload(key)); }, .sequence = sequence});
}

/// The server keeps whole weeks, and the later upload wins. So a log first takes what the server holds of its weeks
/// now, and then goes up with the user's own days and the server's others.
void MainEventMap::uploadLog(const QString &key, Sequence sequence)
{
    // Twice at most, should the server be slow every time.
    constexpr int READS_AGAIN = 2;
    gaeService.send(readBeforeUpload(key, sequence, READS_AGAIN));
}

// Makes the call that reads a log's weeks. `look` decides at its turn whether a request is still
// needed, and `merged` stores the answer and queues either another read or the repairs and the
// upload.
SyncServer::Call MainEventMap::readBeforeUpload(const QString &key, Sequence sequence, int readsLeft)
{
    // An answer that took this long may be older than another device's upload that has come meanwhile.
    static constexpr auto SLOW_ANSWER = 1s;
    // Written by `look` and read by `merged`. Both are copied into the call, so they have to share
    // the moment through a pointer.
    const auto asked = std::make_shared<QDateTime>();
    const auto look = [this, key, sequence, asked]() -> std::optional<ServerRequest> {
        // A change of the first day lines up every log; once the server is gone they wait for the next sync.
        const bool hopeless = !sequence && !context.mobile.mayReachServer();
        const std::optional<GoalLogVO> log = hopeless ? std::nullopt : tables.logs.waitingUpload(key);
        if (!log)
            return std::nullopt;
        *asked = context.clock().now();
        // For a log of week 10 this asks for weeks 9 to 11. The neighbours come along because a
        // Sunday can stand in two logs.
        return ServerRequest::download(log->isAwesome() ? u"awesomes.xml"_s : u"goallogs.xml"_s,
                                       {.weeknum = log->week - 1, .weeknumend = log->week + 1});
    };
    const auto merged = [this, key, sequence, asked, readsLeft](const EntityList &entities) {
        // Looked up again, as the log may have changed or stopped waiting while the request was
        // under way. In the latter case nothing more is sent.
        const std::optional<GoalLogVO> log = tables.logs.waitingUpload(key);
        if (!log)
            return;
        database.downloads.mergeBeforeUpload(entities, log->isAwesome());
        // An answer after 1.2 seconds is merged, but then read again. With two repeats allowed,
        // the third answer is used however long it took.
        if (readsLeft > 0 && asked->addDuration(SLOW_ANSWER) < context.clock().now()) {
            SyncServer::Call again = readBeforeUpload(key, sequence, readsLeft - 1);
            again.sequence = nullptr; // This call's own passes on to the last of what it sends next.
            gaeService.sendNext(std::move(again));
            return;
        }
        // The cut-off is the moment of asking, not of the answer, since the answer need not know
        // of anything that came in between.
        tables.sqlConnection.transaction([&] {
            tables.logs.serverCopy().forgetReplacedBefore(*asked, log->week - 1, log->week + 1, log->isAwesome());
        });
        // Should a repair not get through, the log waits, or the two logs of a Sunday would tell it differently.
        const auto repairFailed = std::make_shared<bool>(false);
        for (const GoalLogVO &repair : tables.logs.sundayRepairs(key)) {
            gaeService.sendNext(
                {.request =
                     [this, repair] {
                         tables.logs.beginRepair();
                         // The sending is noted in a transaction of its own before the request is
                         // handed over, and confirmed only when an answer comes.
                         tables.sqlConnection.transaction([&] { tables.logs.serverCopy().noteSending(repair); });
                         return ServerRequest::upload(repair);
                     },
                 .answered =
                     [this, repair](auto &) {
                         tables.sqlConnection.transaction([&] { tables.logs.serverCopy().confirm(repair); });
                     },
                 .failed = [repairFailed] { *repairFailed = true; }});
        }
        // Queued after the repairs, so that their outcome is known when its turn comes. The return
        // type is spelled out because nullopt and a request have no type in common to deduce.
        gaeService.sendNext({.request = [this, key, repairFailed]() -> std::optional<ServerRequest> {
            if (*repairFailed)
                return std::nullopt;
            std::optional<GoalLogVO> log;
            // `log` stays empty if the transaction does not fill it, and uploadOf then gets no
            // log.
            tables.sqlConnection.transaction([&] { log = tables.logs.beginUpload(key); });
            return ServerRequest::uploadOf(log);
        }});
    };
    return {.request = look, .answered = merged, .sequence = sequence};
}

void MainEventMap::sendSetting(const ServerRequest &setting, std::function<void()> failed)
{
    request(setting, {.lane = Lane::Account, .failed = std::move(failed), .report = SyncServer::Report::InLog});
}

void MainEventMap::sendChoice(const ServerRequest &choice, const std::function<void()> &confirmed,
                              SyncServer::Report report)
{
    // The user may have chosen again meanwhile, so `confirmed` checks that the choice still stands.
    request(choice,
            {.lane = Lane::Account, .answered = [confirmed](const EntityList &) { confirmed(); }, .report = report});
}

void MainEventMap::askEmailStatus(const ServerRequest &question, GoalManager::EmailAnswer mode)
{
    // A failure reaches the manager as an empty status with the same mode, so it still learns
    // which question went unanswered.
    request(question, {.lane = Lane::Account,
                       .answered = [this, mode](const EntityList &status) { goals.emailCodeReturned(status, mode); },
                       .failed = [this, mode] { goals.emailCodeReturned({}, mode); }});
}

void MainEventMap::sendComment(const CommentEvent &event, CRUD operation)
{
    // The request is built from the event now, so later edits of the comment do not alter it.
    request(ServerRequest::comment(event),
            {.answered = std::bind_front(&CommentManager::serverReturnedComment, &comments, operation),
             .sequence = event.sequence});
}
