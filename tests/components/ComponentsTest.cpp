/*
 * Checks drawing sizes, picture choice and QML controls, the last by building them from inline QML
 * inside the window of a running device. What is built there becomes a child of the window's
 * content item, so the window's lookups by object name reach it like the program's own controls.
 * Each test that has a window first taps idOK, then builds, then lets the window settle before it
 * reads anything.
 */
#include "components/TargetRings.h"
#include "components/Viewport.h"
#include "support/Device.h"

#include <QQmlComponent>
#include <QTest>

// All three rows fit an outer radius of half the size less 5, and a step of a fifth of that,
// rounded down: 32 gives 11 and a step of 2, so the innermost is 11 - 4 * 2 = 3.
TEST(TargetRings, ShrinkInFiveEqualSteps)
{
    using Radii = std::array<int, 5>;
    EXPECT_EQ(TargetRings::radii(32), (Radii{11, 9, 7, 5, 3}));
    EXPECT_EQ(TargetRings::radii(24), (Radii{7, 6, 5, 4, 3}));
    EXPECT_EQ(TargetRings::radii(80), (Radii{35, 28, 21, 14, 7}));
}

TEST(Viewport, ChoosesAFeaturePictureAndItsSize)
{
    // A small or large of 0 means that no size was asked for, and the screen alone decides. A size
    // given for just one kind selects that kind, even large on a 320 by 480 screen. With both
    // given, the 900 by 560 screen takes the large one, 400.
    const struct {
        QSize screen;
        int dpi;
        int small;
        int large;
        const char *file;
        int size;
    } cases[] = {
        {{320, 480}, 320, 0, 0, "a-small-320.jpg", 250},   {{180, 300}, 160, 0, 0, "a-small-160.jpg", 120},
        {{900, 500}, 240, 0, 0, "a-large-240.jpg", 440},   {{900, 560}, 240, 0, 0, "a-large-240.jpg", 600},
        {{900, 560}, 240, 300, 0, "a-small-240.jpg", 300}, {{900, 560}, 240, 300, 400, "a-large-240.jpg", 400},
        {{320, 480}, 320, 0, 350, "a-large-320.jpg", 350},
    };
    Device device;
    const Viewport viewport;
    for (const auto &each : cases) {
        // One Viewport serves all the rows, so its answers must follow the screen fitted last and
        // not the one it was made on.
        device->app.fitToDevice(each.screen, each.dpi);
        EXPECT_EQ(viewport.featurePicture(u"a"_s, each.small, each.large).fileName(), QString::fromUtf8(each.file));
        EXPECT_EQ(viewport.featureSize(each.small, each.large), each.size);
    }
}

TEST(Components, ThoseThatNoScreenUsesYetStillWork)
{
    Device device({.window = true, .adjust = [](Platform &platform) { platform.device.manufacturer = u"iOS"_s; }});
    device.window().tap(u"idOK"_s);
    // The window's own engine is used, so that the new items can live in its scene.
    QQmlComponent component(qmlEngine(device.window().quick()));
    component.setData(R"(
        import QtQuick
        import Solvane
        Item {
            BusyPopUp { visible: true }
            BusyPopUpServer { visible: true; Component.onCompleted: setLatestCall(2) }
            BusyPopUpVerbose { visible: true; nCurrStep: 2; nTotalSteps: 5; Component.onCompleted: addStep("One") }
            PanelSkin { objectName: "panel"; width: 300; height: 200; title: "Title" }
            PagedListSkin { objectName: "pages"; width: 100; height: 80; model: 3; delegate: Item { width: 100 } }
        })",
                      {});
    // The parent is set at creation, which puts the item into the scene. The pointer owns the item
    // and is declared after the device, so the item goes before the window does.
    const std::unique_ptr<QObject> made(component.createWithInitialProperties(
        {{u"parent"_s, QVariant::fromValue(device.window().quick()->contentItem())}}));
    ASSERT_TRUE(made) << component.errorString();
    device.window().settle();

    EXPECT_TRUE(device.window().property(u"panel"_s, "iosLook").toBool());
    // Pages are 100 wide, so 150 lies halfway between the starts at 100 and 200, and page must
    // then read 2.
    device.window().find(u"pages"_s)->setProperty("contentX", 150);
    EXPECT_EQ(device.window().property(u"pages"_s, "page").toInt(), 2);
    EXPECT_EQ(device.window().text(u"idStep"_s), u"Step 2 of 5"_s);
    // Set to true first, so that the false below can come only from the tap on idClose.
    device->app.bVerboseUI = true;
    device.window().tap(u"idClose"_s);
    EXPECT_FALSE(device->app.bVerboseUI);
}

TEST(Skins, FollowTheirStates)
{
    Device device({.window = true});
    Window &window = device.window();
    window.tap(u"idOK"_s);
    QQmlComponent component(qmlEngine(window.quick()));
    component.setData(R"(
        import QtQuick
        import Solvane
        Column {
            y: 100
            CommitmentsButtonImageSkin { objectName: "toggle"; checked: true; hoverEnabled: true }
            SettingsButtonImageSkin { objectName: "button"; hoverEnabled: true }
            MyToggleSwitchSkin { objectName: "switch" }
            PanelSkin { objectName: "titled"; width: 300; height: 150; title: "Title"; Item { objectName: "first" } }
            PanelSkin { objectName: "untitled"; width: 300; height: 150; Item { objectName: "second" } }
        })",
                      {});
    const std::unique_ptr<QObject> made(
        component.createWithInitialProperties({{u"parent"_s, QVariant::fromValue(window.quick()->contentItem())}}));
    ASSERT_TRUE(made) << component.errorString();
    window.settle();
    // Reads the property afresh on each call, so the same name can be checked before and after a
    // change.
    const auto shape = [&](const QString &name) { return window.property(name, "shape").toInt(); };
    constexpr int NO_SHAPE = 0;
    constexpr int RECTANGLE = 1;

    EXPECT_EQ(shape(u"toggle"_s), RECTANGLE) << "A toggle that is on is lit at rest";
    EXPECT_EQ(shape(u"button"_s), NO_SHAPE);
    // The pointer reverses both: the lit toggle loses its rectangle and the plain button gains
    // one.
    for (const QString &name : {u"toggle"_s, u"button"_s}) {
        QTest::mouseMove(window.quick(), window.bounds(name).center().toPoint());
        window.settle();
        EXPECT_EQ(shape(name), name == u"button" ? RECTANGLE : NO_SHAPE) << name << " under the pointer";
    }
    // The column starts at y 100, so this point is above both buttons and no hover affects the
    // checks that follow.
    QTest::mouseMove(window.quick(), {5, 5});
    window.find(u"toggle"_s)->setEnabled(false);
    window.settle();
    EXPECT_EQ(shape(u"toggle"_s), NO_SHAPE);
    EXPECT_EQ(window.property(u"toggle"_s, "opacity").toDouble(), 1.0) << "A disabled toggle that is on is not dimmed";
    // Still disabled, but now off, so half opacity comes from the two together.
    window.find(u"toggle"_s)->setProperty("checked", false);
    EXPECT_EQ(window.property(u"toggle"_s, "opacity").toDouble(), 0.5);

    const auto track = window.find(u"switch"_s)->property("indicator").value<QQuickItem *>();
    ASSERT_TRUE(track);
    // Hues are compared, so a lighter or darker gold would fail as well. A grey has hue -1 and
    // passes.
    EXPECT_NE(track->property("color").value<QColor>().hue(), QColor(u"#F6B91E"_s).hue()) << "Off is not gold";

    // A line of title and two paddings down, also without a title; with one, below its bar.
    const double line = window.find(u"titled/titleDisplay"_s)->height();
    // Distance from the top of the panel to the top of its content, wherever the column has placed
    // the panel.
    const auto below = [&](const QString &panel, const QString &content) {
        return window.bounds(panel + u'/' + content).top() - window.bounds(panel).top();
    };
    EXPECT_EQ(below(u"untitled"_s, u"second"_s), line + 2 * 20);
    EXPECT_GE(below(u"titled"_s, u"first"_s), 2 + 3 * line);
}
