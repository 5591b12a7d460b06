#pragma once

#include "platform/Deployment.h"
#include "platform/DeviceFacts.h"

#include <QStringList>

/// What the program was asked to do.
struct CommandLine {
    static constexpr auto USAGE =
        "Usage: solvane [--device phone|tablet] [--data-dir DIR] [--config FILE] [--reminder]";

    DeviceFacts (*device)() = &DeviceFacts::detect;
    QString dataDir; ///< Empty for the standard location.
    Deployment deployment = Deployment::ofBuild();
    bool help = false;
    /// Opens at the daily reminder's dialog, as selecting the reminder does.
    bool reminder = false;
    /// One line that says what is wrong with the arguments.
    std::optional<QString> mistake;

    [[nodiscard]] static CommandLine parse(const QStringList &arguments);
};
