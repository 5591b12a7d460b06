/*
 * Takes pictures of the screens where rituals and categories are edited, each test on a device of
 * its own. The pictures depend on the order of the taps, as each screen is reached from the one
 * before; callouts and forms are closed before the walk goes on.
 */
#include "screenshots/Scene.h"
#include "support/SampleData.h"

TEST_P(Scene, FirstRitual)
{
    Device device(options());
    Window &window = device.window();
    window.tap(u"idOK"_s);
    window.tap(u"idSettingsButton"_s);
    shoot(device, u"rituals-empty"_s);

    // Set by hand, as no sign-in really runs: adding a ritual now brings up an alert. It must be
    // reset before the next tap on addGoal, which is to open the form.
    device->mobile.signInUpInProgress = true;
    window.tap(u"addGoal"_s);
    shoot(device, u"rituals-signing-in"_s);
    window.tap(u"idAlertCloseButton"_s);
    device->mobile.signInUpInProgress = false;

    window.tap(u"addGoal"_s);
    shoot(device, u"ritual-new"_s);
    window.tap(u"idHelp"_s);
    shoot(device, u"tour-tip"_s);
    device->mobile.toggleTourTip(Tour::WEEK);
    shoot(device, u"tour-tip-pages"_s);
    // Nothing was typed into the new ritual, so saving it is refused.
    window.tap(u"idSave"_s);
    shoot(device, u"ritual-refused"_s);
}

TEST_P(Scene, Rituals)
{
    Device device(options());
    addSampleData(device);
    Window &window = device.window();
    window.tap(u"idSettingsButton"_s);
    shoot(device, u"rituals"_s);

    window.tap(u"idRow:Morning run"_s);
    shoot(device, u"ritual"_s);
    window.tap(u"idInfo2"_s);
    shoot(device, u"ritual-callout-days"_s);
    window.tap(u"InfoCommit2"_s);
    window.tap(u"idDeleteButton"_s);
    window.tap(u"idReason"_s);
    window.drag({5, 300}, {5, 100});
    shoot(device, u"ritual-delete"_s);
    window.tap(u"idInfo3"_s);
    shoot(device, u"ritual-callout-reason"_s);
    window.tap(u"infoRitual1"_s);
    window.tap(u"cancelButton"_s);

    window.tap(u"idReorder"_s);
    const QPointF from = window.bounds(u"idRow:Morning run"_s).center();
    // The callback runs while the drag is still held. It waits until the other row has moved up to
    // y = 0, as a picture taken earlier would catch the rows on their way.
    window.drag(from, from + QPointF(0, 80), [&] {
        EXPECT_TRUE(waitUntil([&] { return window.property(u"idRow:Drink water"_s, "y") == 0; }));
        shoot(device, u"rituals-reorder"_s);
    });
}

TEST_P(Scene, Categories)
{
    Device device(options());
    device.addRitual(u"Stretch"_s);
    Window &window = device.window();
    window.tap(u"idSettingsButton"_s);
    window.tap(u"idTabCategories"_s);
    shoot(device, u"categories"_s);
    window.tap(u"idRow:Health"_s);
    shoot(device, u"category"_s);
}
