#pragma once

#include "platform/HttpClient.h"
#include "platform/Timer.h"

#include <QObject>

/// Tells again and again whether the sync server can be reached.
class ReachabilityMonitor {
public:
    using Report = std::function<void(bool reachable)>;

    virtual ~ReachabilityMonitor() = default;
    virtual void start(Report report) = 0;
    virtual void stop() = 0;
};

/// Asks an address for its headers; any HTTP answer means reachable.
class HttpReachabilityMonitor final : public ReachabilityMonitor {
public:
    HttpReachabilityMonitor(HttpClient &http, Clock &clock, QUrl address);

    void start(Report report) override;
    void stop() override;

private:
    void probe();

    HttpClient &_http;
    QUrl _address;
    Timer _nextProbe;
    Report _report;
    std::unique_ptr<QObject> _watch; ///< Dropping it silences a probe that is under way.
};
