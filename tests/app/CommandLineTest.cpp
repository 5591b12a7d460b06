/*
 * Follows parsed command lines in a device with a window and reads back the alert, which must be
 * absent without the reminder option and must show the update notice with it.
 */
#include "support/Device.h"

TEST(CommandLine, OpensAtTheReminderAsSelectingItDoes)
{
    Device device({.window = true});
    const auto follow = [&](const QStringList &arguments) {
        const CommandLine line = CommandLine::parse(QStringList{u"solvane"_s} + arguments);
        EXPECT_EQ(line.mistake, std::nullopt);
        device->follow(line);
        device.window().settle();
        return device.window().shows(u"idAlertText"_s) ? device.window().text(u"idAlertText"_s) : QString();
    };
    EXPECT_EQ(follow({u"--data-dir"_s, device.path()}), QString());
    EXPECT_EQ(follow({u"--data-dir"_s, device.path(), u"--reminder"_s}), u"Time to update Solvane."_s);
}
