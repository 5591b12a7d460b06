/*
 * Each lane is a queue whose front call is the one being handled, and it stays there until its
 * answer has been dealt with. `send` appends a call and wakes an empty lane, `startFirst` asks the
 * front call for its request and passes that to the HTTP client, `conclude` runs `answered` or
 * `failed`, and `finishFirst` removes the call and schedules the next. While a handler runs,
 * `_concluding` names its lane, so that `sendNext` can put follow-ups directly behind the call
 * being concluded.
 */
#include "server/SyncServer.h"

#include "server/ServerActivity.h"

using namespace Qt::StringLiterals;

SyncServer::SyncServer(const Context &context, SyncRun &run)
    : _context(context), _run(run), _parser(context, run), _faults(context, run)
{
}

void SyncServer::send(Call call)
{
    call.account = _account;
    // Read before the call is moved away. A lane that already held a call is not started here:
    // `finishFirst` reaches the new one in its turn.
    const Lane lane = call.lane;
    callsIn(lane).push_back(std::move(call));
    // Later, when the transaction that asked for it has been stored or undone.
    if (callsIn(lane).size() == 1)
        callLater(this, [this, lane] { startFirst(lane); });
}

void SyncServer::sendNext(Call call)
{
    if (!_concluding || *_concluding != call.lane) {
        send(std::move(call));
        return;
    }
    call.account = _account;
    std::deque<Call> &calls = callsIn(call.lane);
    // The front call is still in the queue, so the first follow-up goes to index 1, the second to
    // index 2, and they run in the order in which they were sent.
    calls.insert(calls.begin() + 1 + _followUps++, std::move(call));
}

bool SyncServer::isIdle() const
{
    return std::ranges::all_of(_lanes, [](const auto &calls) { return calls.empty(); });
}

void SyncServer::startFirst(Lane lane)
{
    const Call &first = callsIn(lane).front();
    const std::optional<ServerRequest> request = first.account == _account ? first.request() : std::nullopt;
    // Neither `answered` nor `failed` runs for a call that has nothing to send.
    if (!request) {
        finishFirst(lane);
        return;
    }
    _context.send(ServerActivity{ServerActivity::STARTED});
    _context.platform.http->send(request->toHttp(_context.platform.deployment.BASE_URL), this,
                                 [this, lane, sent = *request](const HttpResult &result) {
                                     _concluding = lane;
                                     // The account can change while the request is under way. The
                                     // activity is still reported as ended, to match the STARTED
                                     // above.
                                     if (callsIn(lane).front().account == _account)
                                         conclude(callsIn(lane).front(), sent, result);
                                     else
                                         _context.send(ServerActivity{ServerActivity::SUCCESS});
                                     _concluding.reset();
                                     finishFirst(lane);
                                 });
}

void SyncServer::conclude(const Call &call, const ServerRequest &request, const HttpResult &result)
{
    const std::optional<ServerAnswer> answer = result.fault ? std::nullopt : ServerAnswer::read(result.body);
    _context.send(ServerActivity{answer ? ServerActivity::SUCCESS : ServerActivity::FAILURE});
    if (!answer) {
        recordFailure(call, u"%1: %2"_s.arg(request.description(), result.fault.value_or(u"Unreadable answer"_s)));
    } else {
        _parser.parseXML(*answer);
        if (request.isAnsweredBy(*answer)) {
            if (call.answered)
                call.answered(answer->entities);
            return;
        }
        // A refusal does not consult `report`: in the Records lane it fails the run, in the
        // Account lane only `failed` hears of it.
        if (!answer->isRefusal())
            recordFailure(call, request.description() + u": Unexpected answer"_s);
        else if (call.lane == Lane::Records)
            _run.fail(request.description() + u": Refused"_s);
    }
    if (call.failed)
        call.failed();
}

void SyncServer::recordFailure(const Call &call, const QString &fault)
{
    if (call.report == Report::OnStrip)
        _faults.recordFault(fault);
    else if (call.report == Report::InLog)
        _faults.recordFaultEx(fault);
}

void SyncServer::finishFirst(Lane lane)
{
    std::deque<Call> &calls = callsIn(lane);
    // The queue of a run of another account has been dropped, and the same queue may now run for the new one.
    Sequence sequence = calls.front().account == _account ? calls.front().sequence : nullptr;
    // With two follow-ups, the call at index 2 takes over the sequence. Whatever sequence that
    // call had itself is finished now in its place.
    if (const qsizetype followUps = std::exchange(_followUps, 0); followUps && sequence)
        std::swap(sequence, calls.at(followUps).sequence);
    callsIn(lane).pop_front();
    if (!callsIn(lane).empty())
        callLater(this, [this, lane] { startFirst(lane); });
    if (sequence)
        _context.send(SequenceEvent{.type = EventSequenceDispatcher::EVENT_FINISHED, .sequence = sequence});
}
