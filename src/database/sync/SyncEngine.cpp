#include "database/sync/SyncEngine.h"

#include "database/sync/PopulateDatabase.h"
#include "database/sync/UploadList.h"
#include "enum/Setting.h"
#include "events/GoalEvent.h"
#include "server/ServerAnswer.h"

using namespace std::chrono_literals;

namespace {
constexpr auto PAUSE_BETWEEN_PHASES = 500ms;
}

SyncEngine::SyncEngine(const Context &context, Tables &tables, PopulateDatabase &downloads)
    : _context(context), _tables(tables), _downloads(downloads), _queue(context.dispatcher), _pause(context.clock())
{
}

bool SyncEngine::beginRun()
{
    _anotherRunFollows = std::exchange(_context.app.bSyncInProgress, true);
    if (_anotherRunFollows)
        return false;
    _context.app.bSyncErrorEncountered = false;
    _context.mobile.syncChanges = false;
    // Only a run that goes well ends the wait for a new session, but one that could not be had may be tried again.
    if (QFlags<ServerAnswerSeen> &seen = _context.app.bServerReset; seen.testFlag(ServerAnswerSeen::SignInFailed)) {
        seen.setFlag(ServerAnswerSeen::SignInFailed, false);
        seen.setFlag(ServerAnswerSeen::NotSignedIn, false);
    }
    _downloading = false;
    return true;
}

void SyncEngine::getConnectionResults(const EntityList &status)
{
    if (!status.isEmpty() && !ServerAnswer::tellsSignedOut(status)) {
        syncDatabaseServer(CATEGORIES, static_cast<ServerStatus>(status.first().integer(u"serverstatus")));
        return;
    }
    _context.app.bSyncErrorEncountered = true;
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
        if ((_context.mobile.b2WaySync || !_context.mobile.bLoggedInBefore) && status != ServerStatus::NoDownloads)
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
    if (status.isEmpty())
        _context.app.bSyncErrorEncountered = true;
    if (!_context.app.bSyncErrorEncountered)
        _tables.user.setLastSyncTime(status.first().text(u"servertime"));
}

void SyncEngine::cleanupLocalChanges()
{
    ApplicationDataModel &app = _context.app;
    if (!app.bSyncErrorEncountered)
        noteSuccess();
    app.bSyncInProgress = false;

    const bool downloaded = std::exchange(_context.mobile.syncChanges, false);
    if (app.bSyncErrorEncountered) {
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
    _context.app.bServerReset.setFlag(ServerAnswerSeen::NotSignedIn, false);
    // Only a run that brought the account's history down has used up the first sync.
    if (_downloading && !std::exchange(_context.mobile.bLoggedInBefore, true))
        _context.settings().saveValue(Setting::LOGGED_IN_BEFORE, true);
    if (_downloads.releaseHeldBackUploads())
        _anotherRunFollows = true;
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
