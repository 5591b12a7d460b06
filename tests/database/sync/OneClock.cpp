/*
 * Plays devices and server delays on one fake clock. Each device's HTTP client is wrapped to keep
 * a shared count of open requests, and time moves only once that count equals the answers that the
 * server is holding back for the clock. `join()` has to reach the options before the device is
 * built from them.
 */
#include "database/sync/OneClock.h"

#include <QPointer>

namespace {

/// Counts the requests that a device has sent and that have not ended yet.
class CountedHttp final : public QObject, public HttpClient {
public:
    CountedHttp(std::shared_ptr<HttpClient> http, std::shared_ptr<int> onTheWire)
        : _http(std::move(http)), _onTheWire(std::move(onTheWire))
    {
    }
    // Requests still open leave the shared count with their client, or `quiet()` would wait for
    // them in vain.
    ~CountedHttp() override { *_onTheWire -= _open; }
    Q_DISABLE_COPY_MOVE(CountedHttp)

    void send(const HttpRequest &request, QObject *context, Done done) override
    {
        ++*_onTheWire;
        ++_open;
        // Under its own context, so that a request whose caller has gone still ends here.
        _http->send(request, this,
                    [this, context = QPointer(context), done = std::move(done)](const HttpResult &result) {
                        // Both counts drop before `done`, which may send the next request, and
                        // also when the caller is gone.
                        --*_onTheWire;
                        --_open;
                        if (context)
                            done(result);
                    });
    }
    void setEnabled(bool enabled) override { _http->setEnabled(enabled); }

private:
    std::shared_ptr<HttpClient> _http;
    std::shared_ptr<int> _onTheWire;
    int _open = 0;
};

} // namespace

OneClock::OneClock() : clock(std::make_shared<FakeClock>(DeviceOptions().now)) {}

void OneClock::join(DeviceOptions &options) const
{
    options.clock = clock;
    // The client is wrapped first, so that the monitor's own requests are counted too.
    options.adjust = [onTheWire = _onTheWire](Platform &platform) {
        platform.http = std::make_shared<CountedHttp>(platform.http, onTheWire);
        platform.reachability = std::make_shared<HttpReachabilityMonitor>(*platform.http, *platform.clock,
                                                                          QUrl(platform.deployment.BASE_URL));
    };
}

void OneClock::drive(standin::StandIn &server)
{
    _server = &server;
    server.latency().setTimer([this](std::chrono::milliseconds delay, std::function<void()> call) {
        _delays.push_back(clock->after(delay, std::move(call)));
    });
}

bool OneClock::quiet() const
{
    // With two requests sent and one held back by the server, 2 is not 1: the other is still
    // moving without the clock.
    return *_onTheWire == (_server ? _server->latency().pending() : 0);
}

bool OneClock::runUntil(const std::function<bool()> &done, std::chrono::milliseconds limit)
{
    const QDateTime end = clock->now().addDuration(limit);
    for (bool last = false;;) {
        if (!waitUntil([this] { return quiet(); }, std::chrono::seconds(30))) {
            ADD_FAILURE() << "A request is lost on the wire";
            return false;
        }
        // What the answers set off may send more.
        runDeferredCalls();
        if (!quiet())
            continue;
        if (done && done())
            return true;
        // Without a `done`, reaching the limit is the success that `wait()` is after.
        if (last)
            return !done;
        const auto next = clock->untilNextAlarm();
        const auto left = std::chrono::milliseconds(clock->now().msecsTo(end));
        // With 100 ms to go and alarms at 30 and 110, the clock moves by 30, then by the 70 left,
        // and `done` is asked one last time.
        last = !next || *next > left;
        clock->advance(last ? left : *next);
    }
}

bool OneClock::idle(const Device &device)
{
    return device->instances.gaeService.isIdle() && !device->app.bSyncInProgress();
}
