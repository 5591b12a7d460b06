/*
 * Turns the Qt event loop from within a test, for a condition, for a few turns or for a set time.
 */
#include "support/Waiting.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <ctime>

using namespace std::chrono_literals;

bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    // Waiting for events could sleep without end; this tick wakes it every 5 ms, so that the
    // condition and the deadline are looked at again.
    QTimer heartbeat;
    heartbeat.start(5ms);
    runDeferredCalls();
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // `processEvents` leaves deferred deletions alone when no outer loop is running, so they
        // are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void runDeferredCalls()
{
    // A deferred call may defer another.
    for (int turn = 0; turn < 3; ++turn) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void runFor(std::chrono::milliseconds time)
{
    QEventLoop loop;
    QTimer::singleShot(time, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void setTimeZone(const char *name)
{
    qputenv("TZ", name);
    tzset();
}
