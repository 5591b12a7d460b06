/*
 * Photographs the week screen from the first start of an empty app to a week full of sample data,
 * by tapping and by keyboard. The clock is moved by hand, so what depends on time shows the same
 * state in each run. The keyboard scene is one long walk: each picture starts from where the focus
 * was left by the one before, so a key added or removed shifts all that follow.
 */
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

    // Launching without the clock advance and the settling that a full start adds keeps the app at
    // its splash screen.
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

    // The name is set directly and the sync notices are sent by hand, since nothing listens on the
    // default server address.
    device->app.username = Device::USER;
    device->app.uiFeedbackVerbose(SyncNotice::Step, 2);
    device.window().tap(u"idCommitmentMode"_s);
    device->app.uiFeedbackVerbose(SyncNotice::Step, 3);
    shoot(device, u"week-focus"_s);
}

TEST_P(Scene, WeekByKeyboard)
{
    Device device(options());
    addSampleData(device);
    device.clock->advance(1s);
    Window &window = device.window();
    shoot(device, u"week-keys-start"_s);
    window.press(Qt::Key_Tab);
    shoot(device, u"week-keys-bar"_s);
    window.press(Qt::Key_Tab);
    shoot(device, u"week-keys-bar2"_s);
    // The number of stops before the first pearl may differ between layouts; the limit of 12 ends
    // the loop if the focus never gets there.
    for (int stop = 0; stop < 12 && !window.focused().startsWith(u"idPearl:"_s); ++stop)
        window.press(Qt::Key_Tab);
    shoot(device, u"week-keys-cell"_s);
    window.press(Qt::Key_Home);
    shoot(device, u"week-keys-name"_s);
    window.press(Qt::Key_Up);
    shoot(device, u"week-keys-awesome"_s);
    // Leaves out the upright phones only; a phone lying down and both tablets take this path.
    if (!GetParam().portrait || GetParam().tablet) {
        window.press(Qt::Key_Down);
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Up})
            window.press(key);
        shoot(device, u"week-keys-letter"_s);
    }
    // The lowest ritual, which the grid scrolls to on a phone lying down.
    for (int row = 0; row < 12; ++row)
        window.press(Qt::Key_Down);
    shoot(device, u"week-keys-last"_s);

    // The ring over each style of pearl.
    if (GetParam().tablet && !GetParam().portrait) {
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up})
            window.press(key);
        for (int style = 1; style <= 11; ++style) {
            device->app.setPearlType(style);
            // Paging a week ahead and back makes the week show its rows anew after the style has
            // changed, and ends on today again.
            device.show(device.clock->now().date().addDays(7));
            device.show(device.clock->now().date());
            window.settle();
            shoot(device, u"week-keys-style%1"_s.arg(style));
        }
    }
}
