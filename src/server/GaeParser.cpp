/*
 * Dispatches an answer by its type. Confirmations become goal or log events that carry the new and
 * the old key, and refusals become a sign-in event, a reset event or an error log entry. The run
 * decides whether a sign-in or reset event goes out, and a list of entities passes without effect.
 */
#include "server/GaeParser.h"

#include "events/GoalEvent.h"
#include "events/GoalLogEvent.h"
#include "events/MobileEvent.h"

using namespace Qt::StringLiterals;

void GaeParser::parseXML(const ServerAnswer &answer) const
{
    switch (answer.type) {
    case ServerAnswer::Type::Entities:
        break;
    case ServerAnswer::Type::Update:
    case ServerAnswer::Type::Delete:
        confirm(answer);
        break;
    case ServerAnswer::Type::NotLoggedIn:
        notLoggedIn();
        break;
    case ServerAnswer::Type::DatabaseReset:
        if (_run.takeDatabaseReset())
            _context.send(MobileEvent{.type = MobileEvent::DBRESET});
        break;
    case ServerAnswer::Type::Error:
        _context.app.setLastSyncMode(StatusIcon::Red);
        _context.mobile.utils.errorLogs(u"Error Code recieved from Server: "_s + answer.code);
        break;
    }
}

void GaeParser::notLoggedIn() const
{
    if (!_run.awaitsSession())
        _context.send(MobileEvent{.type = MobileEvent::SIGNINDB});
}

void GaeParser::confirm(const ServerAnswer &answer) const
{
    const bool updated = answer.type == ServerAnswer::Type::Update;
    // The event struct is deduced from the type constant, so one lambda sends both goal and log
    // events.
    const auto send = [&]<class Event>(EventType<Event> type) {
        _context.send(Event{.type = type, .key = answer.key, .oldkey = answer.oldkey});
    };
    // Without a key the event could not name its record, so nothing is sent.
    if (answer.key.isEmpty())
        return;
    if (answer.kind == u"Goal")
        send(updated ? GoalEvent::DBGOALUPDATED : GoalEvent::DBGOALDELETED);
    else if (answer.kind == u"Category")
        send(updated ? GoalEvent::DBCATEGORYUPDATED : GoalEvent::DBCATEGORYDELETED);
    else if (updated && (answer.kind == u"Goallog" || answer.kind == u"Awesome"))
        send(GoalLogEvent::DBGOALLOGUPDATED);
}
