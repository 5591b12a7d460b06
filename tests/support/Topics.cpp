/*
 * Closes the settings, selects a tab by its label and taps the row of a topic if one is given,
 * then waits until the device has settled.
 */
#include "support/Topics.h"

#include "support/Device.h"

namespace {
void open(Device &device, const QString &tab, const QString &topic)
{
    device->showSettings(false);
    device->navigator.select(static_cast<int>(device->navigator.labels().indexOf(tab)));
    if (!topic.isEmpty())
        device.window().tap(topic);
    device.settle();
}
} // namespace

void openSettings(Device &device, const QString &topic)
{
    open(device, u"Settings"_s, topic);
}

void openHelp(Device &device, const QString &topic)
{
    open(device, u"Help"_s, topic);
}
