#pragma once

#include "app/CommandLine.h"
#include "maps/AppsEventMap.h"
#include "maps/MainEventMap.h"
#include "maps/MobileViewMap.h"

/// The application object: it makes and owns everything but the window, and runs the start-up sequence.
class SolvaneMobileVede : public Living<SolvaneMobileVede> {
public:
    explicit SolvaneMobileVede(Platform services);
    ~SolvaneMobileVede();

    /// Reads the settings, opens the database and shows the week screen. Gives the reason when the app cannot run.
    [[nodiscard]] std::optional<QString> start();

    void resize(QSize size) { app.setScreenSize(size); }
    /// Does what a started app's command line asks of the screens.
    void follow(const CommandLine &line)
    {
        if (line.reminder)
            mobile.notificationDialog();
    }
    /// The first load is on screen. What may take a round trip to the session's services waits for this.
    void firstLoadDrawn() { platform.notifications->restore(); }
    /// The app has come to the foreground. After two days it signs in again.
    void activate();
    /// The app goes into the background or ends: nothing may be left unsaved.
    void suspend();

    void showHome() { navigator.showHome(); }
    void showSettings(bool helpFirst) { navigator.showSettings(helpFirst); }
    void showLogin() { navigator.showLogin(); }

    // Each may use those before it.
    Platform platform;
    EventDispatcher dispatcher;
    ApplicationDataModel app;
    MobileAppDataModel mobile;
    Context context;
    Instances instances;
    AppsEventMap appsEventMap;
    MainEventMap mainEventMap;
    TabbedNavigator navigator;
    MobileViewMap mobileViewMap;
};
