/*
 * Sends a HEAD request and reports whether an HTTP status came back; each answer also sets the
 * timer for the next request, so the loop goes on only as answers arrive.
 */
#include "platform/ReachabilityMonitor.h"

using namespace std::chrono_literals;

namespace {
constexpr auto WHILE_REACHABLE = 60s;
constexpr auto WHILE_UNREACHABLE = 10s;
} // namespace

HttpReachabilityMonitor::HttpReachabilityMonitor(HttpClient &http, Clock &clock, QUrl address)
    : _http(http), _address(std::move(address)), _nextProbe(clock)
{
}

void HttpReachabilityMonitor::start(Report report)
{
    stop();
    _report = std::move(report);
    _watch = std::make_unique<QObject>();
    // Loading the network stack need not hold up the first screen.
    callLater(_watch.get(), [this] { probe(); });
}

void HttpReachabilityMonitor::stop()
{
    _nextProbe.stop();
    _watch.reset();
}

void HttpReachabilityMonitor::probe()
{
    _http.send({.method = "HEAD", .url = _address}, _watch.get(), [this](const HttpResult &result) {
        const bool reachable = result.status != 0;
        // Armed before the report, so that a `_report` which calls `stop` cancels this timer too;
        // the other way round, probing would resume.
        _nextProbe.start(reachable ? WHILE_REACHABLE : WHILE_UNREACHABLE, [this] { probe(); });
        _report(reachable);
    });
}
