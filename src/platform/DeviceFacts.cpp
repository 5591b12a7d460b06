/*
 * Describes the device either by fixed sizes or from the primary screen, with the system's names
 * filled in the same way for both. `detect` needs the application object to exist, since it asks
 * that for the screen.
 */
#include "platform/DeviceFacts.h"

#include <QGuiApplication>
#include <QInputDevice>
#include <QScreen>
#include <QSysInfo>

#include <algorithm>

namespace {

DeviceFacts thisSystemWith(QSize size, int dpi)
{
    return {.size = size,
            .dpi = dpi,
            .manufacturer = QSysInfo::productType(),
            .operatingSystem = QSysInfo::prettyProductName()};
}

bool hasTouchScreen()
{
    return std::ranges::any_of(QInputDevice::devices(), [](const QInputDevice *device) {
        return device->type() == QInputDevice::DeviceType::TouchScreen;
    });
}

} // namespace

DeviceFacts DeviceFacts::phone()
{
    return thisSystemWith({360, 640}, 320);
}

DeviceFacts DeviceFacts::tablet()
{
    return thisSystemWith({960, 640}, 240);
}

DeviceFacts DeviceFacts::detect()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no screen to ask, the tablet's fixed facts are used too.
    if (!screen || !hasTouchScreen())
        return tablet();
    // The pixel ratio turns density per layout unit into density per device pixel: 160 at a ratio
    // of 2 gives 320.
    DeviceFacts facts =
        thisSystemWith(screen->availableSize(), qRound(screen->physicalDotsPerInch() * screen->devicePixelRatio()));
    facts.fillsScreen = true;
    return facts;
}
