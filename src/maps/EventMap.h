#pragma once

#include "maps/Instances.h"

#include <vector>

/// A table of what happens for each type of event. A handler has run to its end when the dispatch returns.
class EventMap : public QObject {
protected:
    using Call = SyncServer::Call;

    explicit EventMap(Instances &instances)
        : goals(instances.goals), logs(instances.logs), comments(instances.comments), database(instances.database),
          tables(instances.database.tables), gaeService(instances.gaeService), context(instances.context)
    {
    }

    template <class Event, class Handler>
    void on(EventType<Event> type, Handler handler)
    {
        _rows.push_back(context.dispatcher.addEventListener(type, handler));
    }

    /// Like `on`, but whatever the handler causes to be written is stored whole or not at all.
    template <class Event, class Handler>
    void onChange(EventType<Event> type, Handler handler)
    {
        on(type, [this, handler](const Event &event) { tables.sqlConnection.transaction([&] { handler(event); }); });
    }

    /// Sends a request that does not depend on what is stored when its turn comes.
    void request(const ServerRequest &request, Call call)
    {
        call.request = [request] { return request; };
        gaeService.send(std::move(call));
    }

    GoalManager &goals;
    GoalLogManager &logs;
    CommentManager &comments;
    DatabaseHelper &database;
    Tables &tables;
    SyncServer &gaeService;
    Context context;

private:
    std::vector<EventDispatcher::Subscription> _rows;
};
