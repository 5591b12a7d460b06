#include "platform/Platform.h"

#include "platform/DesktopNotifications.h"
#include "platform/KeyringCredentialStore.h"
#include "platform/NetworkHttpClient.h"

using namespace Qt::StringLiterals;

Platform Platform::desktop(const Deployment &deployment, const DeviceFacts &device, const StorageFolders &folders,
                           const std::shared_ptr<Clock> &clock)
{
    const auto http = std::make_shared<NetworkHttpClient>(*clock);
    const auto settings = std::make_shared<FileSettingsStore>(folders.file(u"settings.ini"_s));
    return {
        .deployment = deployment,
        .device = device,
        .folders = folders,
        .random = QRandomGenerator::securelySeeded(),
        .clock = clock,
        .settings = settings,
        .accounts = std::make_shared<AccountFiles>(folders.file(u"accounts.json"_s), *settings),
        .sound = std::make_shared<SystemSoundPlayer>(),
        .http = http,
        .reachability = std::make_shared<HttpReachabilityMonitor>(*http, *clock, QUrl(deployment.BASE_URL)),
        .credentials = std::make_shared<KeyringCredentialStore>(*clock, folders.path()),
        .notifications = std::make_shared<DesktopNotifications>(*clock, folders.file(u"notifications.ini"_s)),
        .links = std::make_shared<DesktopLinkOpener>(),
    };
}
