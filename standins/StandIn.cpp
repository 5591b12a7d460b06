/*
 * Puts the sync server and Evernote behind one port. The listener decodes a request and the
 * latency delays it, then calls receive(), which logs it and lets the fault hook spoil it.
 * answer() asks the answer hook and then, in one transaction, Evernote and, for what that leaves,
 * the sync server. The response goes back through the latency to the listener, which acts on its
 * delivery mode.
 */
#include "standins/StandIn.h"

#include "standins/Latency.h"
#include "standins/Listener.h"
#include "standins/sync/Answers.h"
#include "standins/sync/SyncServer.h"

using namespace Qt::StringLiterals;

namespace standin {
namespace {

QString text(const Row &row, const char *field)
{
    return row[QLatin1StringView(field)].toString();
}

int number(const Row &row, const char *field)
{
    return row[QLatin1StringView(field)].toInt();
}

// Falls back to `otherwise` before a hook is set and also when an empty function was set.
template <typename Hook, typename Result>
Result ask(const std::shared_ptr<Hook> &hook, const Request &request, Result otherwise)
{
    // A second owner keeps alive a hook that replaces itself while it runs.
    return hook && *hook ? (*std::shared_ptr(hook))(request) : otherwise;
}

} // namespace

// The listener must come before the services: with port 0 the number is known only once it
// listens, and baseUrl() needs it for both. Its lambdas use `_latency`, which is declared, and so
// built, earlier still.
StandIn::StandIn(const QString &dataFolder, quint16 port)
    : _latency(std::make_unique<Latency>()), _listener(std::make_unique<Listener>(
                                                 port,
                                                 [this](const Request &request, const Listener::Reply &reply) {
                                                     // The request is captured by value, since the
                                                     // listener's own may be gone when a delayed call
                                                     // runs.
                                                     _latency->carry(
                                                         request, [this, request] { return receive(request); }, reply);
                                                 },
                                                 [this](std::chrono::milliseconds delay, std::function<void()> call) {
                                                     _latency->after(delay, std::move(call));
                                                 })),
      _database(std::make_unique<Database>(dataFolder))
{
    _database->transaction([&] {
        _sync = std::make_unique<SyncServer>(*_database, baseUrl(), [this](const Mail &mail) {
            // Stored first, so an observer that calls mails() finds the new mail.
            _mails.append(mail);
            if (_mailObserver)
                _mailObserver(mail);
        });
        _evernote = std::make_unique<Evernote>(*_database, dataFolder, baseUrl());
    });
}

// Defined here because unique_ptr must see the whole of Latency, Listener and SyncServer, which
// the header only declares.
StandIn::~StandIn() = default;

quint16 StandIn::port() const
{
    return _listener->port();
}

QString StandIn::baseUrl() const
{
    return u"http://127.0.0.1:%1/"_s.arg(port());
}

Response StandIn::receive(const Request &request)
{
    // Logged before a fault can return early, so refused and hanging requests are listed too.
    _requests.append(request);
    // A probe returns before the hooks are asked, so it uses up no fault meant for another
    // request.
    if (request.method == u"HEAD")
        return {request.path.isEmpty() ? Status::Ok : Status::NotFound};

    const Fault fault = ask(_faults, request, Fault::None);
    switch (fault) {
    case Fault::None:
        break;
    case Fault::Refused:
        return plainText(Status::Unavailable, u"Try again later."_s);
    case Fault::Unanswered: {
        // Applied first, so the change stays although the client gets half the body: of 100 bytes
        // announced, 50 are sent.
        Response response = answer(request);
        response.headers.clear(); // A lost sign-in answer leaves the client without its cookie.
        response.delivery = Response::Delivery::CutOff;
        return response;
    }
    case Fault::Garbage:
        return {Status::Ok, "<<This is & not XML"};
    case Fault::Error:
        return errorResult(InjectedErrorCode);
    case Fault::SessionExpired:
        // Leaves the switch instead of returning, so the request still reaches answer(), with its
        // session gone.
        _sync->accounts().expireSession(request.session);
        break;
    case Fault::DatabaseReset:
        return result(u"DBRESET"_s);
    case Fault::RecordsLost:
        // Without a session nothing is dropped, but the answer is the same.
        if (const auto session = _sync->accounts().session(request.session))
            _database->transaction([&] { _sync->dropRecords(session->account); });
        return result(u"DBRESET"_s);
    case Fault::Hang:
        return {.delivery = Response::Delivery::Never};
    case Fault::Dropped:
    case Fault::Trickled: {
        Response response = answer(request);
        // Trickling sends the head at once and then a byte every 5 seconds, so a body of 12 bytes
        // takes a minute.
        response.delivery = fault == Fault::Dropped ? Response::Delivery::Dropped : Response::Delivery::Trickled;
        return response;
    }
    }
    return answer(request);
}

Response StandIn::answer(const Request &request)
{
    std::optional<Response> response = ask(_answers, request, std::optional<Response>());
    if (response)
        return *response;
    try {
        _database->transaction([&] {
            response = _evernote->handle(request);
            if (!response)
                response = _sync->handle(request);
        });
        return *response;
    } catch (const std::runtime_error &error) {
        // A note copy that cannot be written ends up here, for example, and becomes an error
        // answer instead of leaving the handler as an exception.
        qWarning("The stand-in failed: %s", error.what());
        return plainText(Status::InternalError, QString::fromUtf8(error.what()));
    }
}

QList<Category> StandIn::categories(const QString &userName) const
{
    QList<Category> list;
    // The values are positional here and in the getters below, so their order must follow the
    // members of the struct.
    for (const Row &row : _sync->liveRecords(userName, Kind::Categories))
        list.append({text(row, "key"), text(row, "name"), text(row, "description"), number(row, "myorder")});
    return list;
}

QList<Ritual> StandIn::rituals(const QString &userName) const
{
    QList<Ritual> list;
    for (const Row &row : _sync->liveRecords(userName, Kind::Rituals)) {
        list.append({text(row, "key"), text(row, "name"), text(row, "shortname"), text(row, "description"),
                     text(row, "reason"), text(row, "categorykey"), text(row, "categoryname"),
                     number(row, "numperweek"), number(row, "dowtarget"), number(row, "deactive"),
                     number(row, "myorder")});
    }
    return list;
}

QList<WeekLog> StandIn::weekLogs(const QString &userName) const
{
    QList<WeekLog> list;
    for (const Row &row : _sync->liveRecords(userName, Kind::WeekLogs)) {
        list.append(
            {text(row, "key"), text(row, "goalkey"), text(row, "goalname"), number(row, "week"), number(row, "value")});
    }
    return list;
}

QList<AwesomeLog> StandIn::awesomeLogs(const QString &userName) const
{
    QList<AwesomeLog> list;
    for (const Row &row : _sync->liveRecords(userName, Kind::AwesomeLogs))
        list.append({text(row, "key"), number(row, "week"), number(row, "value")});
    return list;
}

std::optional<Settings> StandIn::settings(const QString &userName) const
{
    const QString account = _sync->accounts().idOf(userName);
    // An empty id means that there is no such user, which differs from a user with default
    // settings.
    if (account.isEmpty())
        return std::nullopt;
    return _sync->accounts().settings(account);
}

void StandIn::setServerStatus(int status)
{
    _sync->setServerStatus(status);
}

void StandIn::setListOrder(ListOrder order)
{
    _sync->setListOrder(order);
}

void StandIn::expireSessions()
{
    _sync->accounts().expireSessions();
}

} // namespace standin
