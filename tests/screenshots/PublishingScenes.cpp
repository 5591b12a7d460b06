#include "screenshots/Scene.h"
#include "support/EvernoteService.h"
#include "support/SampleData.h"

TEST_P(Scene, Publishing)
{
    // Declared before the device and so destroyed after it, because the device's options keep a
    // pointer to this service.
    EvernoteService service;
    Device device(service.serving(options()));
    Window &window = device.window();
    addSampleData(device);
    service.grant(device);
    window.tap(u"idRitual:Morning run"_s);

    window.tap(u"idPublish"_s);
    shoot(device, u"publish-start"_s);
    window.tap(u"idChooseMonth"_s);
    shoot(device, u"publish-month"_s);
    window.tap(u"idDone"_s);
    window.tap(u"idUpload"_s);
    EvernoteService::outcome(device);
    shoot(device, u"publish-finished"_s);
    window.tap(u"idAlertCloseButton"_s);
    shoot(device, u"publish-panel"_s);

    service.account().failNextCall(7);
    EvernoteService::upload(device);
    EvernoteService::outcome(device);
    shoot(device, u"publish-failed"_s);
}

TEST_P(Scene, EvernoteSignIn)
{
    EvernoteService service;
    Device device(service.serving(options()));
    // The fault is set before the screen is pushed, so that the new screen's first request already
    // meets it.
    const auto signIn = [&](standin::Fault fault) {
        service.server.setFaults([fault](const standin::Request &) { return fault; });
        device->navigator.popView();
        device->navigator.pushView({ScreenId::OAuthViewEvernote});
    };

    signIn(standin::Fault::Refused);
    ASSERT_TRUE(waitUntil([&] { return device.window().shows(u"idMsg"_s); }));
    shoot(device, u"evernote-failed"_s);
    signIn(standin::Fault::None);
    EvernoteService::awaitPage(device);
    shoot(device, u"evernote-page"_s);
    signIn(standin::Fault::Hang);
    shoot(device, u"evernote-busy"_s);
}
