#include "platform/Platform.h"

#include "platform/DesktopNotifications.h"
#include "platform/KeyringCredentialStore.h"
#include "platform/NetworkHttpClient.h"
#include "platform/SystemdUserTimers.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::StringLiterals;

Platform Platform::desktop(const Deployment &deployment, const DeviceFacts &device, const StorageFolders &folders,
                           const std::shared_ptr<Clock> &clock)
{
    const auto http = std::make_shared<NetworkHttpClient>(*clock);
    // A test's program has no notifier beside it, and so leaves the user's service manager alone.
    const QString notifier = QCoreApplication::applicationDirPath() + u"/solvane-reminder"_s;
    const auto settings = std::make_shared<FileSettingsStore>(folders.file(u"settings.ini"_s));
    return {
        .deployment = deployment,
        .device = device,
        .folders = folders,
        .random = QRandomGenerator::securelySeeded(),
        .clock = clock,
        .settings = settings,
        .accounts = std::make_shared<AccountFiles>(folders.file(u"accounts.json"_s), settings),
        .sound = std::make_shared<SystemSoundPlayer>(),
        .http = http,
        .reachability = std::make_shared<HttpReachabilityMonitor>(*http, *clock, QUrl(deployment.BASE_URL)),
        .credentials = std::make_shared<KeyringCredentialStore>(*clock, folders.path()),
        .notifications = desktopNotifications(*clock, folders, notifier),
        .links = std::make_shared<DesktopLinkOpener>(),
    };
}

std::shared_ptr<LocalNotifications> Platform::desktopNotifications(Clock &clock, const StorageFolders &folders,
                                                                   const QString &notifier)
{
    // The reminder rings while the program is closed only from an installed or built program, beside which its
    // notifier stands. The service manager is looked for when the reminder is set, not before.
    std::shared_ptr<UserTimers> timers;
    if (QFileInfo(notifier).isExecutable())
        timers = std::make_shared<SystemdUserTimers>();
    return std::make_shared<DesktopNotifications>(clock, folders.file(u"notifications.ini"_s), timers, notifier);
}
