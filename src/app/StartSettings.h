#pragma once

#include "models/SyncFeedback.h"

#include <QString>

#include <optional>

class SettingsStore;

/// What the start-up takes from the settings store, in the order in which it needs it.
struct StartSettings {
    bool startWeekMonday = false; ///< Wanted before the date helper is made.
    bool skipSignUp = false;
    bool networkDisabled = false;
    bool muteSounds = false;
    bool notifications = false;
    QString notifyTime;
    bool focusMode = false;
    std::optional<StatusIcon> lastSyncMode; ///< None: the icon keeps its own.
    int pearlType = 0;

    /// Each key of the device with the default that stands for it while it is missing or unreadable.
    [[nodiscard]] static StartSettings read(const SettingsStore &stored);
};
