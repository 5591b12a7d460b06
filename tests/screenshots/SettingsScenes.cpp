/*
 * Walks through the settings and help screens and photographs each page. The settings scene needs
 * a server of its own, because it signs up halfway through and shows the pages with and without an
 * account. It ends by making the settings file impossible to write, which is why that step comes
 * last.
 */
#include "screenshots/Scene.h"
#include "standins/StandIn.h"
#include "support/Topics.h"

TEST_P(Scene, Settings)
{
    const QTemporaryDir folder;
    const standin::StandIn server(folder.path());
    DeviceOptions online = options();
    online.baseUrl = server.baseUrl();
    Device device(online);
    Window &window = device.window();

    openSettings(device, u"account"_s);
    shoot(device, u"settings-no-account"_s);
    device.signUp();
    openSettings(device);
    shoot(device, u"settings"_s);

    window.tap(u"icon"_s);
    // The pictures take their names from this list and not from the screen, so its order has to be
    // the order in which the next arrow turns the pages.
    for (const char *topic :
         {"icon", "week", "notifications", "online", "email", "account", "feedback", "sound", "version"}) {
        device.settle();
        shoot(device, u"settings-"_s + QLatin1StringView(topic));
        window.tap(u"nextArrow"_s);
    }

    openSettings(device, u"feedback"_s);
    window.tap(u"idProblems"_s);
    window.tap(u"idIncludeErrorLogs"_s);
    shoot(device, u"settings-problem"_s);
    openSettings(device, u"notifications"_s);
    window.tap(u"idDailyNotifications"_s);
    window.tap(u"idChooseTimeButton"_s);
    shoot(device, u"settings-time"_s);
    window.tap(u"idAcceptTime"_s);
    openSettings(device, u"notifications"_s);
    shoot(device, u"settings-reminder"_s);
    openSettings(device, u"quillon"_s);
    shoot(device, u"surveys"_s);

    const QString file = device.path(u"settings.ini"_s);
    // A folder in place of the file makes the next attempt to save a setting fail.
    ASSERT_TRUE(QFile::remove(file) && QDir().mkdir(file));
    openSettings(device, u"sound"_s);
    window.tap(u"idSounds"_s);
    shoot(device, u"settings-not-saved"_s);
}

TEST_P(Scene, Help)
{
    Device device(options());
    openHelp(device);
    shoot(device, u"help"_s);
    device.window().tap(u"started"_s);
    for (int page = 1; page <= 13; ++page) {
        // Here the name comes from the topic that the screen itself reports, so the pages may
        // change places without mislabelled pictures.
        shoot(device, u"help-"_s + device.screen().property("topic").toString());
        device.window().tap(u"nextArrow"_s);
    }
}
