#pragma once

#include "events/EventDispatcher.h"

/// Asks that the requests which `steps` sends be stored all together or not at all.
struct BatchEvent {
    using Type = EventType<BatchEvent>;

    static constexpr Type BATCH{"batch"};

    Type type;
    std::function<void()> steps;
};
