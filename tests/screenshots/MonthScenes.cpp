/*
 * Pictures the month screen for two rituals and for the awesomeness entry, reaching it by a
 * navigation event that carries the name instead of by taps.
 */
#include "screenshots/Scene.h"
#include "support/SampleData.h"

namespace {

void open(const Device &device, const QString &name)
{
    device.send(NavigationEvent{NavigationEvent::GO_MONTH_EVENT, name});
}

} // namespace

TEST_P(Scene, Month)
{
    Device device(options());
    addSampleData(device);
    open(device, u"Morning run"_s);
    shoot(device, u"month"_s);

    device.window().tap(u"idHome"_s);
    // Set before the month is opened, so that the screen is built with this pearl type.
    device->app.setPearlType(1);
    open(device, u"Stretch"_s);
    device.window().tap(u"backArrow"_s);
    shoot(device, u"month-pearls"_s);

    device.window().tap(u"idHome"_s);
    device->app.setPearlType(9);
    open(device, Keys::AWESOME_NAME);
    shoot(device, u"month-awesomeness"_s);
}
