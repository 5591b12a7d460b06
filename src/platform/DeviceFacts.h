#pragma once

#include <QSize>
#include <QString>

/// What the app knows about the device that it runs on.
struct DeviceFacts {
    QSize size; ///< In layout units.
    int dpi = 0;
    bool fillsScreen = false;
    QString manufacturer;
    QString operatingSystem;

    /// A desktop that plays a phone or a tablet.
    [[nodiscard]] static DeviceFacts phone();
    [[nodiscard]] static DeviceFacts tablet();
    /// A touch screen reports its own facts; a desktop is a tablet.
    [[nodiscard]] static DeviceFacts detect();
};
