/*
 * Puts a keyring-backed credential store into the device, has the service revoke the token it
 * granted, and asks the store for that token after a restart.
 */
#include "platform/KeyringCredentialStore.h"
#include "support/EvernoteService.h"
#include "support/PrivateBus.h"

// A token that the service refuses leaves the desktop's keyring, not only this run's memory of it.
TEST(PublishingKeyring, ARefusedTokenIsGoneAfterARestart)
{
    // Where enter() gives false, the rest of the test is skipped.
    if (!PrivateBus::enter())
        return;
    const KeyringDaemon keyring;
    EvernoteService service;
    Device device(service.serving({.adjust = [](Platform &platform) {
        platform.credentials = std::make_shared<KeyringCredentialStore>(*platform.clock, platform.folders.path());
    }}));
    device.addRitual(u"Run"_s);
    device.window().tap(u"idRitual:Run"_s);
    service.grant(device);
    service.account().revokeTokens();
    EvernoteService::upload(device);
    ASSERT_TRUE(waitUntil([&device] { return device.screen().id() == ScreenId::OAuthViewEvernote; }));

    device.restart();
    std::optional<QString> token;
    bool answered = false;
    device->platform.credentials->read(u"evernote"_s, &device->mobile, [&](const std::optional<QString> &secret) {
        answered = true;
        token = secret;
    });
    // The answer comes through a callback, so the flag tells "answered, with no token" from "not
    // answered yet".
    ASSERT_TRUE(waitUntil([&answered] { return answered; }));
    EXPECT_EQ(token.value_or(QString()), QString());
}
