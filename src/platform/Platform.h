#pragma once

#include "platform/AccountFiles.h"
#include "platform/Clock.h"
#include "platform/CredentialStore.h"
#include "platform/Deployment.h"
#include "platform/DeviceFacts.h"
#include "platform/HttpClient.h"
#include "platform/LinkOpener.h"
#include "platform/LocalNotifications.h"
#include "platform/ReachabilityMonitor.h"
#include "platform/SettingsStore.h"
#include "platform/SoundPlayer.h"
#include "platform/StorageFolders.h"

#include <QRandomGenerator>

/// Everything that the app needs from the device. A service may use those declared before it.
struct Platform {
    Deployment deployment;
    DeviceFacts device;
    StorageFolders folders;
    QRandomGenerator random;
    std::shared_ptr<Clock> clock;
    std::shared_ptr<SettingsStore> settings;
    /// The database file that is open, and the values of its account.
    std::shared_ptr<AccountFiles> accounts;
    std::shared_ptr<SoundPlayer> sound;
    std::shared_ptr<HttpClient> http;
    std::shared_ptr<ReachabilityMonitor> reachability;
    std::shared_ptr<CredentialStore> credentials;
    std::shared_ptr<LocalNotifications> notifications;
    std::shared_ptr<LinkOpener> links;

    /// The services of a freedesktop system.
    [[nodiscard]] static Platform desktop(const Deployment &deployment, const DeviceFacts &device,
                                          const StorageFolders &folders, const std::shared_ptr<Clock> &clock);
    /// The notifications of a freedesktop system, which ring while the program is closed through `notifier`.
    [[nodiscard]] static std::shared_ptr<LocalNotifications>
    desktopNotifications(Clock &clock, const StorageFolders &folders, const QString &notifier);
};
