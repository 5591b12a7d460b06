#pragma once

#include "standins/Http.h"

#include <QObject>
#include <QRandomGenerator>

#include <chrono>
#include <functional>
#include <memory>

namespace standin {

/// Test control: how long requests take on their way to the server and back.
///
/// Each request but a HEAD probe is delayed by a time drawn from a range, half before the server applies it and half
/// before its answer reaches the client; one picked answer may be held back longer still. None of it at first.
class Latency {
public:
    using Milliseconds = std::chrono::milliseconds;
    /// Runs a call after a delay: on the event loop in real time at first, or on a test's own clock.
    using Timer = std::function<void(Milliseconds, std::function<void()>)>;
    using Reply = std::function<void(const Response &)>;

    Latency();
    ~Latency();
    Q_DISABLE_COPY_MOVE(Latency)

    /// From `least` to `most`, drawn anew for each request in an order that `seed` fixes.
    void setDelays(Milliseconds least, Milliseconds most, quint32 seed);
    /// The next request that `pick` chooses is answered that long after the server has applied it.
    void holdBackAnswer(std::function<bool(const Request &)> pick, Milliseconds delay);
    void setTimer(Timer timer) { _timer = std::move(timer); }

    /// Applies the request when it reaches the server, and hands its answer to `reply` when that reaches the client.
    void carry(const Request &request, const std::function<Response()> &apply, Reply reply);
    /// The requests that have arrived and whose answers have not been handed on yet.
    [[nodiscard]] int pending() const { return _pending; }
    /// Runs a call after a delay on the timer, unless the stand-in is gone by then.
    void after(Milliseconds delay, std::function<void()> call);

private:
    Milliseconds _least{0};
    Milliseconds _most{0};
    QRandomGenerator _random;
    std::function<bool(const Request &)> _pick;
    Milliseconds _heldBack{0};
    Timer _timer;
    int _pending = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true); ///< A delay that ends after the stand-in is void.
    std::unique_ptr<QObject> _realTime;
};

} // namespace standin
