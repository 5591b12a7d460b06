/*
 * Delays requests and answers as a network would: part of the wait comes before `apply` runs and
 * the rest before its response is handed to `reply`.
 */
#include "standins/Latency.h"

#include <QTimer>

namespace standin {

Latency::Latency() : _realTime(std::make_unique<QObject>())
{
    // The timers belong to `_realTime` and end with it.
    _timer = [this](Milliseconds delay, std::function<void()> call) {
        QTimer::singleShot(delay, Qt::PreciseTimer, _realTime.get(), std::move(call));
    };
}

Latency::~Latency() = default;

void Latency::setDelays(Milliseconds least, Milliseconds most, quint32 seed)
{
    _least = least;
    _most = std::max(least, most);
    // The same seed gives the same series of delays.
    _random.seed(seed);
}

void Latency::holdBackAnswer(std::function<bool(const Request &)> pick, Milliseconds delay)
{
    _pick = std::move(pick);
    _heldBack = delay;
}

void Latency::carry(const Request &request, const std::function<Response()> &apply, Reply reply)
{
    Milliseconds there{0};
    Milliseconds back{0};
    if (request.method != u"HEAD" && _most > Milliseconds(0)) {
        // With 100 and 300 ms, the draw of 0 to 200 gives 100 to 300. A delay of 151 splits into
        // 75 there and 76 back.
        const Milliseconds delay =
            _least + Milliseconds(_random.bounded(static_cast<quint32>((_most - _least).count()) + 1));
        there = delay / 2;
        back = delay - there;
    }
    if (_pick && _pick(request)) {
        back += _heldBack;
        // Only the first matching request is held back.
        _pick = {};
    }
    if (there == Milliseconds(0) && back == Milliseconds(0)) {
        // Without any delay, the reply comes before `carry` returns.
        reply(apply());
        return;
    }
    ++_pending;
    after(there, [this, apply, back, reply = std::move(reply)] {
        after(back, [this, response = apply(), reply] {
            // Lowered first, so `reply` no longer finds its own request counted.
            --_pending;
            reply(response);
        });
    });
}

void Latency::after(Milliseconds delay, std::function<void()> call)
{
    // The weak pointer drops calls that come due after `_alive` is gone.
    _timer(delay, [alive = std::weak_ptr(_alive), call = std::move(call)] {
        if (alive.lock())
            call();
    });
}

} // namespace standin
