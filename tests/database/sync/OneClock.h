#pragma once

#include "standins/Latency.h"
#include "standins/StandIn.h"
#include "support/Device.h"

/// Devices and their server on one fake clock, which moves from one alarm to the next only while nothing is on its
/// way over the wire: so requests that take their time play the same way at every run, and quickly.
class OneClock {
public:
    OneClock();

    /// For `DeviceOptions`: the device keeps this clock, and counts what it has on the wire.
    void join(DeviceOptions &options) const;
    /// The server's delays run on this clock.
    void drive(standin::StandIn &server);

    /// Lets time pass until `done` holds, or for `limit`; false when `done` still does not hold then.
    [[nodiscard]] bool runUntil(const std::function<bool()> &done, std::chrono::milliseconds limit);
    void wait(std::chrono::milliseconds time) { std::ignore = runUntil({}, time); }

    /// Neither a request nor a run under way on the device.
    [[nodiscard]] static bool idle(const Device &device);

    std::shared_ptr<FakeClock> clock;

private:
    [[nodiscard]] bool quiet() const;

    std::shared_ptr<int> _onTheWire = std::make_shared<int>(0); ///< Sent by the devices, not yet answered.
    standin::StandIn *_server = nullptr;
    std::list<std::unique_ptr<Clock::Alarm>> _delays;
};
