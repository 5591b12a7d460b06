#pragma once

#include "standins/StandIn.h"
#include "support/Device.h"

/// The stand-in as Evernote, and what a device does to publish to it.
class EvernoteService {
public:
    /// The same options, for a device with a window that uses this service.
    [[nodiscard]] DeviceOptions serving(DeviceOptions options = {}) const;
    /// Gives the device a token, as a sign-in would.
    void grant(const Device &device);
    [[nodiscard]] standin::Evernote &account() { return server.evernote(); }

    /// Taps the cloud button of the month screen, and then Upload.
    static void upload(const Device &device);
    /// Waits for the end of the run, and gives its log.
    static QString outcome(const Device &device);
    /// Waits until the web view shows the authorisation page.
    static void awaitPage(const Device &device);

private:
    QTemporaryDir _folder;

public:
    standin::StandIn server{_folder.path()};
};
