#include "Figures.h"
#include "SeededServer.h"

#include "standins/Latency.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>

namespace {

using Milliseconds = std::chrono::milliseconds;

/// What one repair cost, and what it sent.
struct Repair {
    double wall = 0;        ///< Milliseconds from the start of the run to its end.
    qsizetype requests = 0; ///< Every request but the reachability probes.
    qsizetype puts = 0;
    QList<standin::Request> uploads; ///< The first upload of each record, in the order sent.
    bool failed = false;
};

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

/// The next request for `path`, or the next of all, makes the server lose every record of the account.
void loseRecordsAt(ServerThread &server, const QString &path = {})
{
    server.with([path](standin::StandIn &standIn) {
        standIn.setFaults([&standIn, path](const standin::Request &request) {
            if (!path.isEmpty() && request.path != path)
                return standin::Fault::None;
            standIn.setFaults({});
            return standin::Fault::RecordsLost;
        });
    });
}

/// The run after the server lost the records, from its first request to its end.
Repair repair(ServerThread &server, Device &device)
{
    Repair repair;
    server.with([](standin::StandIn &standIn) { standIn.clearRequests(); });
    repair.wall = timeOf([&] {
        device->app.uiFeedbackVerbose(SyncNotice::Started);
        device.send(DatabaseSyncEvent{.type = DatabaseSyncEvent::STARTSYNC});
        finishRun(device);
    });
    repair.failed = device->app.bSyncErrorEncountered();
    QSet<QString> sent;
    server.with([&](standin::StandIn &standIn) {
        for (const standin::Request &request : standIn.requests()) {
            repair.requests += request.method != u"HEAD" ? 1 : 0;
            repair.puts += request.method == u"PUT" ? 1 : 0;
            if (request.method == u"PUT" && !sent.contains(request.path)) {
                sent.insert(request.path);
                repair.uploads.append(request);
            }
        }
    });
    return repair;
}

/// The least that any repair costs: each record goes up once, one request at a time, and nothing else is asked.
/// The server has lost the records again first, so that it serves the same uploads as the app's run did.
double floorOf(ServerThread &server, const QList<standin::Request> &uploads)
{
    QNetworkAccessManager network;
    network.setProxy(QNetworkProxy::NoProxy);
    const auto send = [&](const standin::Request &upload) {
        QNetworkRequest request(
            QUrl(server.baseUrl() + QString::fromLatin1(QUrl::toPercentEncoding(upload.path, "/"))));
        request.setHeader(QNetworkRequest::ContentTypeHeader, upload.contentType);
        request.setRawHeader("Cookie", standin::SessionCookie + ("=" + upload.session.toUtf8()));
        QNetworkReply *reply = network.sendCustomRequest(request, upload.method.toUtf8(), upload.body);
        EXPECT_TRUE(waitUntil([reply] { return reply->isFinished(); }));
        EXPECT_THAT(reply->readAll().toStdString(), testing::Not(testing::HasSubstr("ERROR")));
        reply->deleteLater();
    };
    if (uploads.isEmpty())
        return 0;
    loseRecordsAt(server);
    send(uploads.first());
    return timeOf([&] {
        for (const standin::Request &upload : uploads)
            send(upload);
    });
}

/// The repair of an account of `weeks` weeks, each request taking `latency` on the wire, against its floor.
void measure(const char *name, double limit, int weeks, Milliseconds latency)
{
    if (!Figure::wanted({name}))
        return;
    ServerThread server;
    seed(server, Device::USER, LongHistory::RITUALS, weeks);
    Device device({.baseUrl = server.baseUrl()});
    device.signIn(Device::USER);
    // The run that finds the records lost marks everything for upload again; the next run is the repair.
    loseRecordsAt(server, u"goals.xml"_s);
    device.sync();
    server.with([&](standin::StandIn &standIn) { standIn.latency().setDelays(latency, latency, 1); });

    const Repair run = repair(server, device);
    const double floor = floorOf(server, run.uploads);
    if (qEnvironmentVariableIsSet("SOLVANE_BENCH_DETAILS"))
        std::fprintf(stderr,
                     "# %s: %s logs of %d weeks, %lld uploads of %lld records in %lld requests, %.1f s against "
                     "%.1f s; the run %s\n",
                     name, qPrintable(device.sql(u"SELECT count(*) FROM goallogs"_s).value(0)), weeks,
                     static_cast<long long>(run.puts), static_cast<long long>(run.uploads.size()),
                     static_cast<long long>(run.requests), run.wall / 1e3, floor / 1e3,
                     run.failed ? "failed" : "succeeded");
    EXPECT_FALSE(run.failed) << name;
    Figure::report(name, run.wall / floor, limit);
}

} // namespace

void measureResetRepair()
{
    // At the pace of a distant server, on a history short enough to run in minutes; and at loopback's, on all of it.
    constexpr int QUARTER = 13;
    measure("reset_repair", 1.5, QUARTER, Milliseconds(100));
    measure("reset_repair_loopback", 3, LongHistory::WEEKS, Milliseconds(0));
}
