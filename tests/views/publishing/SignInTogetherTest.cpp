#include "support/EvernoteService.h"

// Two devices that sign in to one account at once: each exchange must be signed with its own temporary secret.
TEST(PublishingSignIn, TwoDevicesThatSignInAtOnceEachGetATokenOfTheirOwn)
{
    EvernoteService service;
    Device first(service.serving());
    Device second(service.serving());
    const std::array<Device *, 2> devices{&first, &second};
    for (Device *device : devices) {
        device->addRitual(u"Run"_s);
        device->window().tap(u"idRitual:Run"_s);
        EvernoteService::upload(*device);
        EvernoteService::awaitPage(*device);
    }

    // The second agrees first.
    for (Device *device : {&second, &first}) {
        Window &window = device->window();
        window.tapAt(window.bounds(u"webView"_s).topLeft() + standin::AuthorizeButton.center());
        ASSERT_TRUE(waitUntil([&window] { return window.shows(u"idUpload"_s); }));
    }
    QSet<QString> tokens;
    for (Device *device : devices) {
        tokens.insert(device->keyring->secrets.value(u"evernote"_s));
        device->window().settle();
        device->window().tap(u"idUpload"_s);
        EXPECT_THAT(EvernoteService::outcome(*device).toStdString(), testing::EndsWith("finished."));
    }
    EXPECT_EQ(tokens.size(), 2);
    EXPECT_EQ(service.account().notes().size(), 4);
}
