#include "app/SolvaneMobileVede.h"

#include "app/StartSettings.h"
#include "enum/Setting.h"

using namespace std::chrono_literals;

namespace {
constexpr std::chrono::milliseconds SIGN_IN_LASTS = 48h;
}

SolvaneMobileVede::SolvaneMobileVede(Platform services)
    : platform(std::move(services)), app(platform), mobile(platform, app), context{platform, dispatcher, app, mobile},
      instances(context), appsEventMap(instances), mainEventMap(instances), mobileViewMap(instances, navigator)
{
}

SolvaneMobileVede::~SolvaneMobileVede()
{
    suspend();
}

std::optional<QString> SolvaneMobileVede::start()
{
    // The settings are read here alone, in the order in which each part of the start-up needs them.
    const StartSettings stored = StartSettings::read(*platform.settings);
    app.setStartWeekMonday(stored.startWeekMonday);
    app.initDataModel();
    mobile.skipjack = stored.skipSignUp;
    mobile.setNetworkAllowed(!stored.networkDisabled);
    app.bMuteSounds = stored.muteSounds;
    mobile.initDataModel();
    mobile.bNotifications = stored.notifications;
    mobile.strNotifyTime = stored.notifyTime;
    app.showCommitmentRitualsOnly = stored.focusMode;
    if (stored.lastSyncMode)
        app.setLastSyncMode(*stored.lastSyncMode);
    app.setPearlType(stored.pearlType);

    context.send(DatabaseSyncEvent{.type = DatabaseSyncEvent::INITIALIZEDB});
    if (const auto &failure = instances.database.failure())
        return failure;

    app.fitToDevice(platform.device.size, platform.device.dpi);
    showHome();
    return std::nullopt;
}

void SolvaneMobileVede::activate()
{
    const qint64 signedIn = platform.settings->value(Setting::LOGIN_TIME).toLongLong();
    // Before the age: a stored time far below 0 would overflow it.
    if (!mobile.loggedIn || signedIn <= 0)
        return;
    // A sign-in that seems to lie ahead was stored by a clock that has since been put right.
    const qint64 age = platform.clock->now().toMSecsSinceEpoch() - signedIn;
    if (age >= 0 && age <= SIGN_IN_LASTS.count())
        return;
    context.send(LoginEvent{.type = LoginEvent::SIGNINDB, .bForceTry = true});
    instances.database.sync.run().forgetServerAnswers();
}

void SolvaneMobileVede::suspend()
{
    if (const auto &screen = navigator.activeView())
        screen->suspend();
    platform.settings->save();
}
