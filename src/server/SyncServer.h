#pragma once

#include "events/EventSequenceDispatcher.h"
#include "server/FaultHandler.h"
#include "server/GaeParser.h"
#include "server/ServerRequest.h"

#include <array>
#include <deque>

/// Carries requests to the sync server and hands out their answers, always on a later turn of the event loop.
class SyncServer : public QObject {
public:
    /// Within a lane one request ends before the next goes out, so nothing overtakes an earlier change.
    enum class Lane { Records, Account };
    /// What a failure does beside running `failed`.
    enum class Report { OnStrip, InLog, Never };

    struct Call {
        Lane lane = Lane::Records;
        /// Asked when the call's turn has come; none means that nothing needs to be sent any more.
        std::function<std::optional<ServerRequest>()> request;
        std::function<void(const EntityList &)> answered;
        /// After a fault, a refusal, or an answer in another form than the request expects.
        std::function<void()> failed;
        Report report = Report::OnStrip;
        Sequence sequence = nullptr;
        /// Set by `send`: the account for which it was asked.
        int account = 0;
    };

    /// `run` hears of every failure that a report names.
    SyncServer(const Context &context, SyncRun &run);

    void send(Call call);
    /// From an answer's handler: the call goes next, before those already waiting in its lane, and after any that
    /// the same handler sent so. The answered call's sequence ends with the last of them.
    void sendNext(Call call);
    [[nodiscard]] bool isIdle() const;
    /// Another account has signed in. What was asked for before is not sent, and the answers to what is under way go
    /// unread: they would go to the new account's records, or to its session.
    void forgetCalls() { ++_account; }
    [[nodiscard]] const GaeParser &parser() const { return _parser; }

private:
    std::deque<Call> &callsIn(Lane lane) { return _lanes.at(static_cast<size_t>(lane)); }
    void startFirst(Lane lane);
    void conclude(const Call &call, const ServerRequest &request, const HttpResult &result);
    void recordFailure(const Call &call, const QString &fault);
    void finishFirst(Lane lane);

    Context _context;
    SyncRun &_run;
    GaeParser _parser;
    FaultHandler _faults;
    std::array<std::deque<Call>, 2> _lanes;
    std::optional<Lane> _concluding;
    qsizetype _followUps = 0;
    int _account = 0;
};
