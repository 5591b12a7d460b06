#pragma once

#include "database/sync/OneClock.h"
#include "database/sync/TwoDevices.h"

/// Two devices, signed in to one account with "Run", and their server, all on one fake clock: so the server may take
/// its time over each request while the test moves time along.
struct ClockedPair : OneClock, TwoDevices {
    ClockedPair() : TwoDevices([this](DeviceOptions &options) { join(options); })
    {
        drive(server);
        connect();
    }

    void untilBothRest()
    {
        EXPECT_TRUE(runUntil([this] { return idle(a) && idle(b); }, std::chrono::minutes(2)))
            << "The devices never come to rest";
    }

    /// A run, on the clock that the server's delays go by. False when it failed.
    bool syncs(Device &device)
    {
        device->app.uiFeedbackVerbose(SyncNotice::Started);
        device.send(DatabaseSyncEvent{.type = DatabaseSyncEvent::STARTSYNC});
        untilBothRest();
        return !device->app.bSyncErrorEncountered();
    }

    /// Past every window, with a server that answers at once again.
    void pastEveryWindow()
    {
        server.latency().setDelays(std::chrono::milliseconds(0), std::chrono::milliseconds(0), 0);
        wait(ServerCopy::LONGEST_OVERLAP + std::chrono::seconds(1));
    }
};
