/*
 * Reads and writes each secret through a QKeychain job of its own, with a copy in memory that is
 * asked first. Both kinds of job share one runner, which reports once: when the job ends or when
 * its time is up. A failure is told as a problem, and the caller is still answered while its
 * context lives.
 */
#include "platform/KeyringCredentialStore.h"

#include "platform/Timer.h"

#include <QPointer>
#include <qt6keychain/keychain.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {
constexpr auto SERVICE = "Solvane"_L1;
/// A job waits without end on a prompt that nobody answers.
constexpr auto PATIENCE = 30s;
} // namespace

KeyringCredentialStore::KeyringCredentialStore(Clock &clock, QString device) : _clock(clock), _device(std::move(device))
{
}

void KeyringCredentialStore::read(const QString &entry, QObject *context, Found found)
{
    // A known entry is answered before this returns, any other one later.
    if (_known.contains(entry)) {
        found(_known.value(entry));
        return;
    }
    auto *job = new QKeychain::ReadPasswordJob(SERVICE);
    // A secret written while this job waited wins over what the keyring gives, and answers the
    // read even when the keyring fails.
    run(job, entry, [this, job, entry, alive = QPointer(context), found = std::move(found)](const auto &failure) {
        if (failure)
            emit problem(u"The keyring did not give \"%1\": %2"_s.arg(entry, *failure));
        else if (!_known.contains(entry))
            _known.insert(entry, job->textData());
        if (alive)
            found(_known.contains(entry) ? std::optional(_known.value(entry)) : std::nullopt);
    });
}

void KeyringCredentialStore::write(const QString &entry, const QString &secret, QObject *context, Written written)
{
    // Kept before the keyring answers, so that reads see the new secret at once.
    _known.insert(entry, secret);
    auto *job = new QKeychain::WritePasswordJob(SERVICE);
    job->setTextData(secret);
    run(job, entry, [this, entry, alive = QPointer(context), written = std::move(written)](const auto &failure) {
        if (failure)
            emit problem(u"No keyring took \"%1\", so it is kept for this run only: %2"_s.arg(entry, *failure));
        if (alive && written)
            written(!failure);
    });
}

void KeyringCredentialStore::run(QKeychain::Job *job, const QString &entry, Ended ended)
{
    // The job deletes itself when it ends, which may be after this store is gone: the keyring still refers to it.
    auto *watch = new QObject(this);
    auto patience = std::make_shared<Timer>(_clock);
    // Disconnecting makes the first outcome the only one: after a timeout the job is left to
    // itself, and its late answer is not heard.
    const auto end = [job, watch, ended = std::move(ended)](const std::optional<QString> &failure) {
        job->disconnect(watch);
        watch->deleteLater();
        ended(failure);
    };
    connect(job, &QKeychain::Job::finished, watch, [job, patience, end] {
        patience->stop();
        end(job->error() == QKeychain::NoError ? std::nullopt : std::optional(job->errorString()));
    });
    patience->start(PATIENCE, [end] { end(u"it did not answer"_s); });

    job->setInsecureFallback(false);
    // Entry "token" on device "ab" is kept under "token@ab".
    job->setKey(entry + u'@' + _device);
    job->start();
}
