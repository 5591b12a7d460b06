#pragma once

#include "database/Tables.h"
#include "database/sync/DownloadList.h"
#include "platform/Timer.h"
#include "records/Entity.h"

class PopulateDatabase;

/// Runs a sync: the status, the uploads of categories, of rituals and of logs, the downloads, and the sync time.
///
/// A request that fails does not stop a run, but marks it; the sync time then stays, so the next run repeats the work.
/// The engine owns the state of the sync, `SyncRun`, which the state objects read.
class SyncEngine {
public:
    /// Where a run goes on after a pause.
    enum Step { CATEGORIES = 0, GOALS = 1, LOGS = 2 };

    SyncEngine(const Context &context, Tables &tables, PopulateDatabase &downloads);
    ~SyncEngine();
    Q_DISABLE_COPY_MOVE(SyncEngine)

    /// For those that report to the run: the server's answers, the account, the downloads.
    [[nodiscard]] SyncRun &run() { return _run; }

    /// False while a run is under way: the new one then follows it.
    [[nodiscard]] bool beginRun();
    /// The status answer, which starts the uploads. Without an entity, the run ends as failed.
    void getConnectionResults(const EntityList &status);
    void syncStepDone(int nextStep);
    /// The answer to the run's last request.
    void storeSyncTime(const EntityList &status);
    /// Another account signs in: a run of the old one ends at once, as failed, and nothing of it goes on.
    void abandonRun();

    void startTestConnection();
    /// An answer without an entity leaves the test running and shows that it failed.
    void setTestConnectionResults(const EntityList &status);
    /// No answer, or a refusal.
    void testConnectionFailed();

private:
    void syncDatabaseServer(int step, ServerStatus status);
    void endPhaseWith(Step next);
    void queueDownloads(ServerStatus status);
    void cleanupLocalChanges();
    void noteSuccess();
    /// When the window of a day that this device changed ends, a run brings down what an upload that overlapped
    /// this device's may have left there, and ends what the device remembers of it. From then on news of that day
    /// is another device's choice, and so, of two devices that chose one day in turn, the later choice stays, whose
    /// window ends last. A device that waited for its next run instead would take a later set-back for an overlap.
    void watchWindows();
    void windowEnded();

    Context _context;
    SyncRun _run;
    Tables &_tables;
    PopulateDatabase &_downloads;
    EventSequenceDispatcher _queue;
    Timer _pause;
    Timer _windowEnd;
    QMetaObject::Connection _watching;
    bool _anotherRunFollows = false;
    bool _downloading = false; ///< The run asks for what changed on the server.
    QDateTime _began;          ///< When the run asked for the server's status.
};
