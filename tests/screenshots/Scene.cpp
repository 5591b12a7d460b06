/*
 * Turns the layout of the current run into device options, and checks and photographs the window
 * of a device made from them.
 */
#include "screenshots/Scene.h"

#include <QDir>

DeviceOptions Scene::options()
{
    DeviceFacts facts = GetParam().tablet ? DeviceFacts::tablet() : DeviceFacts::phone();
    if (!GetParam().size.isEmpty())
        facts.size = GetParam().size;
    // A phone's usual size stands upright and a tablet's lies down, so the size is turned only
    // when both flags agree. An upright tablet has true and true and is turned; the small phone
    // has false and true and keeps its 320 by 480.
    if (GetParam().portrait == GetParam().tablet)
        facts.size.transpose();
    return {.facts = facts, .window = true, .now = QDateTime(QDate(2026, 6, 25), QTime(18, 30))};
}

void Scene::shoot(const Device &device, const QString &name)
{
    // The pointer would leave a highlight on what it tapped last.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(device.window().quick(), &leave);
    const QImage picture = device.window().grab();
    // A failed grab ends this call only; the scene that asked for the picture plays on.
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(device.window().misfits(), QStringList()) << name;

    const QString folder = qEnvironmentVariable("SOLVANE_SCREENSHOTS");
    if (!folder.isEmpty()) {
        // The layout's name keeps the runs apart, as in week-smallPhone.png.
        EXPECT_TRUE(picture.save(QDir(folder).filePath(u"%1-%2.png"_s.arg(name, QString::fromUtf8(GetParam().name)))));
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, Scene,
                         testing::Values(Layout{"portraitPhone", false, true}, Layout{"landscapePhone", false, false},
                                         Layout{"portraitTablet", true, true}, Layout{"landscapeTablet", true, false},
                                         // The smallest phone that the layouts are made for.
                                         Layout{"smallPhone", false, true, {320, 480}}),
                         [](const auto &info) { return info.param.name; });
