#pragma once

#include "platform/Platform.h"

/// Stands in for the loudspeaker.
struct RecordedSounds final : SoundPlayer {
    void play(Sound sound) override { played.append(sound); }

    QList<Sound> played;
};

/// Stands in for the browser and the mail program.
struct RecordedLinks final : LinkOpener {
    void open(const QUrl &link) override { opened.append(link); }

    QList<QUrl> opened;
};

/// A keyring that outlives the app's runs. The real one has a test of its own.
struct MemoryKeyring final : CredentialStore {
    void read(const QString &entry, QObject *context, Found found) override
    {
        const auto secret = secrets.contains(entry) ? std::optional(secrets.value(entry)) : std::nullopt;
        callLater(context, [found, secret] { found(secret); });
    }

    void write(const QString &entry, const QString &secret, QObject *context, Written written) override
    {
        secrets.insert(entry, secret);
        if (written)
            callLater(context, [written] { written(true); });
    }

    QHash<QString, QString> secrets;
};
