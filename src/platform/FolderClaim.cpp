#include "platform/FolderClaim.h"

#include <QDeadlineTimer>
#include <QThread>

using namespace std::chrono_literals;

namespace {

/// The holder listens from the moment it takes the lock, so one that is not heard from in this time never will be;
/// and one that is ending lets go of the folder within it.
constexpr auto PATIENCE = 5s;
constexpr auto RETRY = 20ms;

} // namespace

FolderClaim::FolderClaim(const QString &folder, const StartRequest &request) : _lock(folder)
{
    const QDeadlineTimer deadline(PATIENCE);
    while (_lock.state() == FolderLock::State::HeldElsewhere) {
        if (!_lock.channel().isEmpty() && handOver(_lock.channel(), request, deadline)) {
            _outcome = Outcome::HandedOver;
            return;
        }
        if (deadline.hasExpired()) {
            _outcome = Outcome::Unanswered;
            return;
        }
        QThread::msleep(RETRY.count());
        _lock.retake();
    }
    if (_lock.state() == FolderLock::State::Held) {
        _outcome = Outcome::Holds;
        _requests = std::make_unique<StartRequests>(_lock.channel());
    }
}
