#pragma once

#include "events/EventDispatcher.h"

#include <deque>

class EventSequenceDispatcher;

/// Marks an event as sent by a queue. Null for an event that was sent on its own.
using Sequence = const EventSequenceDispatcher *;

/// Tells a queue that its event has been dealt with.
struct SequenceEvent {
    EventType<SequenceEvent> type;
    Sequence sequence = nullptr;
};

/// A queue that sends its events one at a time, each when the one before has been announced finished.
class EventSequenceDispatcher {
public:
    static constexpr EventType<SequenceEvent> EVENT_FINISHED{"eventSequenceDispatcher_eventFinished"};
    static constexpr EventType<SequenceEvent> EVENT_FAILURE{"eventSequenceDispatcher_eventFailure"};

    explicit EventSequenceDispatcher(EventDispatcher &dispatcher);

    template <class Event>
    void addEvent(Event event)
    {
        event.sequence = this;
        _events.emplace_back([this, event] { _dispatcher.dispatchEvent(event); });
    }
    [[nodiscard]] bool isEmpty() const { return _events.empty(); }

    /// `ended` runs when the last event has finished; it may fill and start the queue again.
    void beginDispatching(std::function<void()> ended = {});
    void eventFinished();
    /// Drops the remaining events and ends.
    void eventFailure();
    /// Drops the remaining events, and stops listening without ending.
    void abandon();

private:
    EventDispatcher &_dispatcher;
    std::deque<std::function<void()>> _events;
    std::function<void()> _ended;
    EventDispatcher::Subscription _finished;
};
