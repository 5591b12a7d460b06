/*
 * Sends queued events in turn, moving on when an `EVENT_FINISHED` that names this queue arrives.
 * Starting the queue uses the same step as finishing an event, so an empty queue ends at once.
 */
#include "events/EventSequenceDispatcher.h"

#include <utility>

EventSequenceDispatcher::EventSequenceDispatcher(EventDispatcher &dispatcher) : _dispatcher(dispatcher) {}

void EventSequenceDispatcher::beginDispatching(std::function<void()> ended)
{
    _ended = std::move(ended);
    _finished = _dispatcher.addEventListener(EVENT_FINISHED, [this](const SequenceEvent &event) {
        if (event.sequence == this)
            eventFinished();
    });
    eventFinished();
}

void EventSequenceDispatcher::eventFinished()
{
    if (_events.empty()) {
        _finished.reset();
        // Emptied before the call, because `ended` may start the queue again and so store a new
        // callback.
        if (const auto ended = std::exchange(_ended, {}))
            ended();
        return;
    }
    // Taken off the queue before it is sent: a listener may announce the finish during `send`,
    // which re-enters this method.
    const auto send = std::move(_events.front());
    _events.pop_front();
    send();
}

void EventSequenceDispatcher::abandon()
{
    _events.clear();
    _ended = {};
    _finished.reset();
}

void EventSequenceDispatcher::eventFailure()
{
    _events.clear();
    eventFinished();
}
