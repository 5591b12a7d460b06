/*
 * Builds the clock's delays on single-shot timers, which need a running event loop, and reads the
 * time from the system.
 */
#include "platform/Clock.h"

#include <QTimer>

namespace {

class TimerAlarm final : public Clock::Alarm {
public:
    TimerAlarm(std::chrono::milliseconds delay, std::function<void()> call)
    {
        _timer.setSingleShot(true);
        _timer.setTimerType(Qt::PreciseTimer);
        _timer.callOnTimeout(std::move(call));
        _timer.start(delay);
    }

private:
    // Owned by the alarm, so destroying the alarm stops the timer and the call is never made.
    QTimer _timer;
};

} // namespace

int Clock::hoursEastOfUtc() const
{
    using namespace std::chrono;
    // The cast drops the fraction: 19800 s (5:30 east) gives 5, and -12600 s gives -3.
    return static_cast<int>(duration_cast<hours>(seconds(now().offsetFromUtc())).count());
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

std::unique_ptr<Clock::Alarm> SystemClock::after(std::chrono::milliseconds delay, std::function<void()> call)
{
    return std::make_unique<TimerAlarm>(delay, std::move(call));
}

void callLater(QObject *context, std::function<void()> call)
{
    QMetaObject::invokeMethod(context, std::move(call), Qt::QueuedConnection);
}
