#include "Figures.h"
#include "SeededServer.h"

namespace {

/// Lets a run go to its end, moving the clock over its pauses, however long its uploads take.
void finishRun(Device &device)
{
    const auto idle = [&] { return device->instances.gaeService.isIdle(); };
    while (device->app.bSyncInProgress()) {
        if (!waitUntil(idle, std::chrono::hours(1)))
            return;
        runDeferredCalls();
        if (idle())
            device.clock->advance(500ms);
    }
}

} // namespace

/// What the repair after a server lost the account's records costs: the whole long history goes up again. Printed
/// beside the figures, with no limit: its floor would be the stand-in's own work on as many requests.
void measureResetRepair()
{
    const int weeks = qEnvironmentVariableIsSet("SOLVANE_BENCH_RESET_WEEKS")
                          ? qEnvironmentVariableIntValue("SOLVANE_BENCH_RESET_WEEKS")
                          : LongHistory::WEEKS;
    ServerThread server;
    seed(server, Device::USER, LongHistory::RITUALS, weeks);
    Device device({.baseUrl = server.baseUrl()});
    device.signIn(Device::USER);
    server.with([](standin::StandIn &standIn) {
        standIn.setFaults([&standIn](const standin::Request &request) {
            if (request.path != u"goals.xml")
                return standin::Fault::None;
            standIn.setFaults({});
            return standin::Fault::RecordsLost;
        });
    });
    device.sync();
    server.with([](standin::StandIn &standIn) { standIn.clearRequests(); });

    const double before = server.busy();
    const double wall = timeOf([&] {
        device->app.uiFeedbackVerbose(SyncNotice::Started);
        device.send(DatabaseSyncEvent{.type = DatabaseSyncEvent::STARTSYNC});
        finishRun(device);
    });
    const double served = server.busy() - before;
    qsizetype requests = 0;
    qsizetype uploads = 0;
    server.with([&](standin::StandIn &standIn) {
        for (const standin::Request &request : standIn.requests()) {
            requests += request.method != u"HEAD" ? 1 : 0;
            uploads += request.method == u"PUT" ? 1 : 0;
        }
    });
    std::printf(
        "# reset_repair: %s logs of %d weeks, %lld uploads in %lld requests, %.1f s, %.1f s of it the stand-in's; "
        "the run %s\n",
        qPrintable(device.sql(u"SELECT count(*) FROM goallogs"_s).value(0)), weeks, static_cast<long long>(uploads),
        static_cast<long long>(requests), wall / 1e3, served / 1e3,
        device->app.bSyncErrorEncountered() ? "failed" : "succeeded");
    std::fflush(stdout);
}
