#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string_view>
#include <unordered_map>

/// The name of one kind of event, tied to the class that carries its payload.
template <class Event>
struct EventType {
    std::string_view name;

    bool operator==(const EventType &) const = default;
};

/// Delivers an event to everyone who listens for its type, before `dispatchEvent` returns.
///
/// An event is a plain struct whose first field is its `type`.
class EventDispatcher {
    using Listener = std::function<void(const void *)>;

public:
    /// Keeps a listener registered for as long as it is held.
    using Subscription = std::shared_ptr<const Listener>;

    template <class Event, class Handler>
    [[nodiscard]] Subscription addEventListener(EventType<Event> type, Handler handler)
    {
        return add(type.name, [handler](const void *event) { handler(*static_cast<const Event *>(event)); });
    }

    template <class Event>
    void dispatchEvent(const Event &event)
    {
        deliver(event.type.name, &event);
    }

private:
    Subscription add(std::string_view type, Listener listener);
    void deliver(std::string_view type, const void *event);

    std::unordered_map<std::string_view, std::list<std::weak_ptr<const Listener>>> _listeners;
};
