#include "screenshots/Scene.h"
#include "support/SampleData.h"

TEST_P(Scene, FirstStart)
{
    Device device(options());
    shoot(device, u"getting-started"_s);
    device.window().tap(u"idOK"_s);
    device.clock->advance(1s);
    shoot(device, u"week-empty"_s);
    device.window().tap(u"idCommitmentMode"_s);
    shoot(device, u"alert"_s);

    device.stop();
    device.launch();
    shoot(device, u"splash"_s);
}

TEST_P(Scene, Week)
{
    Device device(options());
    addSampleData(device);
    device.clock->advance(1s);
    shoot(device, u"week"_s);

    device.window().tap(u"idSyncButton"_s);
    shoot(device, u"week-message"_s);
    device.window().tap(u"idAlertCloseButton"_s);

    device->app.username = Device::USER;
    device->app.uiFeedbackVerbose(SyncNotice::Step, 2);
    device.window().tap(u"idCommitmentMode"_s);
    device->app.uiFeedbackVerbose(SyncNotice::Step, 3);
    shoot(device, u"week-focus"_s);
}
