#include "database/sync/SyncEngine.h"

#include "database/sync/PopulateDatabase.h"
#include "database/sync/UploadList.h"
#include "events/GoalEvent.h"
#include "server/ServerAnswer.h"

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {
constexpr auto PAUSE_BETWEEN_PHASES = 500ms;
/// After a window's end, so that the run that it starts begins after it.
constexpr auto PAST_WINDOW = 1s;
} // namespace

SyncEngine::SyncEngine(const Context &context, Tables &tables, PopulateDatabase &downloads)
    : _context(context), _run(context.account()), _tables(tables), _downloads(downloads), _queue(context.dispatcher),
      _pause(context.clock()), _windowEnd(context.clock())
{
    context.app.followSync(_run);
    // Every upload notes its days within a transaction, and the next one finds them.
    _watching = QObject::connect(&tables.sqlConnection, &SqlConnection::aboutToChange, [this] { watchWindows(); });
}

SyncEngine::~SyncEngine()
{
    QObject::disconnect(_watching);
}

void SyncEngine::watchWindows()
{
    const QDateTime now = _context.clock().now();
    const std::optional<QDateTime> end = _tables.logs.serverCopy().nextWindowEnd(now);
    if (!end)
        return;
    _windowEnd.start(std::chrono::milliseconds(now.msecsTo(*end)) + PAST_WINDOW, [this] { windowEnded(); });
}

void SyncEngine::windowEnded()
{
    // A run under way, or one that fails, leaves what it could not end to the next one, as before.
    if (_run.inProgress() || !_context.mobile.loggedIn || !_context.mobile.mayReachServer() ||
        !(_run.twoWay() || !_run.loggedInBefore()))
        return;
    _context.send(DatabaseSyncEvent{.type = DatabaseSyncEvent::STARTSYNC});
}

bool SyncEngine::beginRun()
{
    _anotherRunFollows = !_run.begin();
    if (_anotherRunFollows)
        return false;
    _downloading = false;
    _began = _context.clock().now();
    return true;
}

void SyncEngine::getConnectionResults(const EntityList &status)
{
    if (!status.isEmpty() && !ServerAnswer::tellsSignedOut(status)) {
        syncDatabaseServer(CATEGORIES, static_cast<ServerStatus>(status.first().integer(u"serverstatus")));
        return;
    }
    _run.fail(status.isEmpty() ? u"no usable answer to sync/start"_s : u"sync/start: not signed in"_s);
    cleanupLocalChanges();
}

void SyncEngine::syncDatabaseServer(int step, ServerStatus status)
{
    _context.app.uiFeedbackVerbose(SyncNotice::Step);
    UploadList uploads(_context, _tables, _queue);
    if (step <= CATEGORIES && uploads.sendCategoriesToServer()) {
        endPhaseWith(GOALS);
    } else if (step <= GOALS && uploads.sendGoalsToServer()) {
        endPhaseWith(LOGS);
    } else {
        uploads.sendLogsToServer();
        if ((_run.twoWay() || !_run.loggedInBefore()) && status != ServerStatus::NoDownloads)
            queueDownloads(status);
        _queue.beginDispatching([this] { cleanupLocalChanges(); });
    }
}

void SyncEngine::endPhaseWith(Step next)
{
    _queue.addEvent(DatabaseSyncEvent{.type = DatabaseSyncEvent::SYNCSTEPDONE, .syncStep = next});
    _queue.beginDispatching();
}

void SyncEngine::syncStepDone(int nextStep)
{
    _pause.start(PAUSE_BETWEEN_PHASES, [this, nextStep] { syncDatabaseServer(nextStep, ServerStatus::Unknown); });
}

void SyncEngine::queueDownloads(ServerStatus status)
{
    _downloading = true;
    const DateVO today = DateDealings::recordOf(_context.clock().now().date(), FirstDay::Sunday).value_or(DateVO());
    for (const DatabaseSyncEvent &download : downloadList(status, _tables.user.getLastSyncTime(), today.week))
        _queue.addEvent(download);
    _queue.addEvent(DatabaseSyncEvent{.type = DatabaseSyncEvent::SETSYNCTIME});
}

void SyncEngine::storeSyncTime(const EntityList &status)
{
    // The sync time tells the next run that everything before it is here.
    _downloads.storeHeldLogs();
    if (status.isEmpty())
        _run.fail(u"no usable answer to sync/finish, so the sync time stays"_s);
    if (!_run.failed()) {
        _tables.sqlConnection.transaction([&] {
            _tables.user.setLastSyncTime(status.first().text(u"servertime"));
            // What overlapped uploads older than this run could leave has come down with it.
            _tables.logs.serverCopy().forgetReplacedBefore(_began);
        });
    }
}

void SyncEngine::abandonRun()
{
    _pause.stop();
    _queue.abandon();
    _anotherRunFollows = _downloading = false;
    if (!_run.inProgress())
        return;
    _run.fail(u"another account signed in"_s);
    _run.end();
}

void SyncEngine::cleanupLocalChanges()
{
    ApplicationDataModel &app = _context.app;
    // Also what a failed run downloaded is kept.
    _downloads.storeHeldLogs();
    if (!_run.failed())
        noteSuccess();
    _run.end();

    const bool downloaded = _run.takeStored();
    if (_run.failed()) {
        app.uiFeedbackVerbose(SyncNotice::Failed);
        // What the answers before the failure stored is shown all the same.
        if (downloaded)
            _tables.sqlConnection.tellRecordsChanged();
        // The requests that went on after a fault must not leave the icon as if nothing had happened.
        app.setLastSyncMode(StatusIcon::RedSlash);
    } else {
        // Also for a strip that lost sight of the run while the user was on another screen.
        app.uiFeedbackVerbose(SyncNotice::Step);
        if (downloaded)
            _context.send(GoalEvent{.type = GoalEvent::GETDATABASECATEGORIES});
        else
            app.uiFeedbackVerbose(SyncNotice::Finished);
    }

    if (_anotherRunFollows) {
        app.uiFeedbackVerbose(SyncNotice::Started);
        _context.send(DatabaseSyncEvent{.type = DatabaseSyncEvent::STARTSYNC});
    }
}

void SyncEngine::noteSuccess()
{
    _run.noteSessionWorks();
    // Only a run that brought the account's history down has used up the first sync.
    if (_downloading && !_run.loggedInBefore())
        _run.setLoggedInBefore(true);
    if (_downloads.releaseHeldBackUploads())
        _anotherRunFollows = true;
    watchWindows();
}

void SyncEngine::startTestConnection()
{
    _context.mobile.setLatestConnectionResults(ConnectionResult::Running);
}

void SyncEngine::setTestConnectionResults(const EntityList &status)
{
    MobileAppDataModel &mobile = _context.mobile;
    if (status.isEmpty()) {
        _context.app.uiFeedbackVerbose(SyncNotice::Failed);
        return;
    }
    if (!status.first().text(u"emailnotify").isEmpty())
        mobile.nLatestEmailNotificationStatus = status.first().integer(u"emailnotify");
    mobile.setLatestConnectionResults(ServerAnswer::tellsSignedOut(status) ? ConnectionResult::NotSignedIn
                                                                           : ConnectionResult::SignedIn);
}

void SyncEngine::testConnectionFailed()
{
    _context.mobile.setLatestConnectionResults(ConnectionResult::Failure);
}
