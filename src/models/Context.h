#pragma once

#include "events/EventDispatcher.h"
#include "models/MobileAppDataModel.h"
#include "platform/Platform.h"

/// What every manager, table and screen works with. The application object owns all four.
struct Context {
    Platform &platform;
    EventDispatcher &dispatcher;
    ApplicationDataModel &app;
    MobileAppDataModel &mobile;

    [[nodiscard]] Clock &clock() const { return *platform.clock; }
    [[nodiscard]] SettingsStore &settings() const { return *platform.settings; }
    /// What belongs to the signed-in account rather than to the device.
    [[nodiscard]] AccountFiles &account() const { return *platform.accounts; }

    template <class Event>
    void send(const Event &event) const
    {
        dispatcher.dispatchEvent(event);
    }
};
