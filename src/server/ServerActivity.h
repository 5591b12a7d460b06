#pragma once

#include "events/EventDispatcher.h"

/// The notices around each request to the sync server, which drive the busy indicator and the sync icon.
struct ServerActivity {
    using Type = EventType<ServerActivity>;

    static constexpr Type STARTED{"serverCallStarted"};
    static constexpr Type SUCCESS{"serverCallFinishedSuccessfully"};
    static constexpr Type FAILURE{"serverCallFailed"};

    Type type;
};
