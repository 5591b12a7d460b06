/*
 * Files listeners under a type's name as weak references and calls them in the order in which they
 * were added.
 */
#include "events/EventDispatcher.h"

EventDispatcher::Subscription EventDispatcher::add(std::string_view type, Listener listener)
{
    auto subscription = std::make_shared<const Listener>(std::move(listener));
    auto &listeners = _listeners[type];
    listeners.remove_if([](const auto &each) { return each.expired(); });
    listeners.push_back(subscription);
    return subscription;
}

void EventDispatcher::deliver(std::string_view type, const void *event)
{
    const auto found = _listeners.find(type);
    if (found == _listeners.end())
        return;
    // A copy, since a listener may add or drop others.
    const auto listeners = found->second;
    for (const auto &each : listeners) {
        // Skips a listener dropped earlier in this delivery, and keeps alive one that drops itself
        // while running.
        if (const auto listener = each.lock())
            (*listener)(event);
    }
}
