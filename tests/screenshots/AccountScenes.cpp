/*
 * Walks through sign-up and sign-in as on a first start and takes a picture at each stage. The
 * settings are cleared before the device is made, since the start screen depends on them.
 */
#include "screenshots/Scene.h"

TEST_P(Scene, Account)
{
    DeviceOptions firstStart = options();
    firstStart.settings.clear();
    Device device(firstStart);
    Window &window = device.window();
    shoot(device, u"signup-start"_s);
    window.pointer = Window::Pointer::Finger;
    for (int swipe = 0; swipe < 4; ++swipe)
        window.swipe({0, -200});
    shoot(device, u"signup-features"_s);

    window.tap(u"idSignup"_s);
    window.type(u"idUsername"_s, Device::USER);
    window.type(u"idPass1"_s, u"secret"_s);
    // Differs from the first password, so the picture shows the form with two entries that do not
    // match.
    window.type(u"idPass2"_s, u"sec"_s);
    shoot(device, u"signup"_s);

    window.tap(u"idBack"_s);
    window.tap(u"idSignin"_s);
    shoot(device, u"signin"_s);
    window.type(u"idUsername"_s, Device::USER);
    window.type(u"idPass1"_s, u"secret"_s);
    window.tap(u"idSignin"_s);
    device.settle();
    shoot(device, u"signin-failed"_s);
}
