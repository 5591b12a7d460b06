#pragma once

#include "standins/Http.h"
#include "standins/evernote/Evernote.h"
#include "standins/sync/AccountData.h"

#include <functional>
#include <memory>
#include <optional>

namespace standin {

class Latency;
class Listener;
class SyncServer;

/// The ways in which a test can make a request go wrong.
enum class Fault {
    None,
    Refused,        ///< Status 503; not applied.
    Unanswered,     ///< Applied, but the connection closes in the middle of the answer.
    Garbage,        ///< Status 200 with a body that is not XML; not applied.
    Error,          ///< An ERROR answer with `InjectedErrorCode`; not applied.
    SessionExpired, ///< The request's session is dropped, and then the request is handled.
    DatabaseReset,  ///< A DBRESET answer; not applied, and nothing is really reset.
    RecordsLost,    ///< The session's account really loses every record, and a DBRESET answers; not applied.
    Hang,           ///< Never answered; not applied.
    Dropped,        ///< Applied, and then the connection closes before a byte of the answer.
    Trickled,       ///< Applied, and answered a byte at a time, too slowly for anyone to wait for the end.
};

inline constexpr int InjectedErrorCode = 42;

/// Stands in for the sync server and for Evernote on one loopback port, on the event loop of the thread that makes it.
class StandIn {
public:
    using FaultHook = std::function<Fault(const Request &)>;
    using AnswerHook = std::function<std::optional<Response>(const Request &)>;

    /// Port 0 picks a free one. Throws std::runtime_error when the port or the folder cannot be had.
    explicit StandIn(const QString &dataFolder, quint16 port = 0);
    ~StandIn();
    Q_DISABLE_COPY_MOVE(StandIn)

    [[nodiscard]] quint16 port() const;
    /// Ends in "/".
    [[nodiscard]] QString baseUrl() const;
    Evernote &evernote() { return *_evernote; }

    /// Everything that arrived, the HEAD probes included.
    [[nodiscard]] QList<Request> requests() const { return _requests; }
    void clearRequests() { _requests.clear(); }
    [[nodiscard]] QList<Mail> mails() const { return _mails; }
    void setMailObserver(std::function<void(const Mail &)> observer) { _mailObserver = std::move(observer); }

    // An account's live records in order of change, and its settings.
    [[nodiscard]] QList<Category> categories(const QString &userName) const;
    [[nodiscard]] QList<Ritual> rituals(const QString &userName) const;
    [[nodiscard]] QList<WeekLog> weekLogs(const QString &userName) const;
    [[nodiscard]] QList<AwesomeLog> awesomeLogs(const QString &userName) const;
    [[nodiscard]] std::optional<Settings> settings(const QString &userName) const;

    /// The `serverstatus` of the status answers; 1 at first.
    void setServerStatus(int status);
    /// The order in which downloads list records; in order of change at first.
    void setListOrder(ListOrder order);
    void expireSessions();

    /// The hook is asked as each request but a HEAD probe arrives; it may do anything but destroy the stand-in.
    void setFaults(FaultHook hook) { _faults = std::make_shared<FaultHook>(std::move(hook)); }
    /// The hook is asked after the faults; a response from it is sent as it is, and the request is not applied.
    void setAnswers(AnswerHook hook) { _answers = std::make_shared<AnswerHook>(std::move(hook)); }
    /// How long requests take on their way to the server and back; also what the delays run on. Test control only.
    Latency &latency() { return *_latency; }

private:
    Response receive(const Request &request);
    Response answer(const Request &request);

    std::unique_ptr<Latency> _latency;
    std::unique_ptr<Listener> _listener;
    std::unique_ptr<Database> _database;
    std::unique_ptr<SyncServer> _sync;
    std::unique_ptr<Evernote> _evernote;
    QList<Request> _requests;
    QList<Mail> _mails;
    std::function<void(const Mail &)> _mailObserver;
    std::shared_ptr<FaultHook> _faults;
    std::shared_ptr<AnswerHook> _answers;
};

} // namespace standin
