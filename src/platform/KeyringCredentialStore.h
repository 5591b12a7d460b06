#pragma once

#include "platform/CredentialStore.h"

#include <QHash>

class Clock;

namespace QKeychain {
class Job;
}

/// Secrets in the system keyring. Where there is none, or it stays locked, they last for this run only.
class KeyringCredentialStore final : public CredentialStore {
    Q_OBJECT

public:
    /// Entries are named after `device`, so that two data folders never share a secret.
    KeyringCredentialStore(Clock &clock, QString device);

    void read(const QString &entry, QObject *context, Found found) override;
    void write(const QString &entry, const QString &secret, QObject *context, Written written) override;

private:
    using Ended = std::function<void(const std::optional<QString> &failure)>;

    void run(QKeychain::Job *job, const QString &entry, Ended ended);

    Clock &_clock;
    QString _device;
    QHash<QString, QString> _known;
};
