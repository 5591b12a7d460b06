#pragma once

#include "platform/Timer.h"

/// A timer that carries what it is waiting to deliver.
template <class Data>
class DataTimer : public Timer {
public:
    using Timer::Timer;

    Data data{};
};
