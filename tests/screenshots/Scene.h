#pragma once

#include "support/Device.h"

/// A device and the way that it is held. Each scene is played once for each of them.
struct Layout {
    const char *name;
    bool tablet;
    bool portrait;
    /// As the device stands by default; none for its usual size.
    QSize size{};
};

/// Brings a screen into a state worth looking at. With SOLVANE_SCREENSHOTS naming a folder, its pictures are saved
/// there; without, the scenes still show that every layout loads without a warning, and that every text on show fits.
class Scene : public testing::TestWithParam<Layout> {
protected:
    /// For a device with a window, in this run's layout.
    [[nodiscard]] static DeviceOptions options();
    static void shoot(const Device &device, const QString &name);
};
