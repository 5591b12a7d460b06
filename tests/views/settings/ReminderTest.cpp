/*
 * Runs the daily reminder on a clock that the tests move, from a Friday noon over restarts and
 * both clock changes. Most tests set the reminder on the notifications page and then let
 * remindersIn() step through the hours, reading each reminder from the error log because no
 * notification service takes it. The last test starts a display and a notification daemon on a
 * private bus instead, and there the error log has to stay empty.
 */
#include "support/Device.h"
#include "support/PrivateBus.h"
#include "support/Topics.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString BOX = u"idDailyNotifications"_s;

/// A Friday noon. The clocks go forward in the night to Sunday.
const QDate FRIDAY(2026, 3, 6);

// Without an argument no usable time is stored, and the reminder then comes at 21:00.
DeviceOptions optionsWith(const QVariant &storedTime = {})
{
    return {.window = true,
            .now = QDateTime(FRIDAY, QTime(12, 0)),
            .settings = {{u"skipjack"_s, true}, {u"disablenetwork"_s, true}, {u"NotifyTime"_s, storedTime}}};
}

/// Lets time pass, and gives the moments at which a reminder was due. Where there is no notification service, the
/// error log tells of each.
QStringList remindersIn(const Device &device, std::chrono::hours time)
{
    QStringList moments;
    // One step a minute, so 12h makes 720 steps. Larger steps would blur the moment at which a
    // reminder was due.
    for (auto passed = 0min; passed < time; ++passed) {
        const int entries = device->mobile.utils.nErrorsInLog();
        device.clock->advance(1min);
        if (device->mobile.utils.nErrorsInLog() == entries)
            continue;
        // Exactly one new entry may appear in a step, so a reminder that comes twice in the same
        // minute fails here.
        EXPECT_EQ(device->mobile.utils.nErrorsInLog(), entries + 1);
        EXPECT_TRUE(device.errorLog().contains(u"No reminder was shown, because no notification service took it"));
        // The clock is read after it has moved: the step from 20:59 to 21:00 is listed as 21:00.
        moments.append(device.clock->now().toString(u"ddd HH:mm"));
    }
    return moments;
}

QByteArray dunstctl(const QStringList &arguments)
{
    QProcess process;
    process.start(u"dunstctl"_s, arguments);
    EXPECT_TRUE(process.waitForFinished());
    return process.readAllStandardOutput().trimmed();
}

} // namespace

TEST(Reminder, ComesAtTheChosenTimeEachDayOverARestartAndAClockChange)
{
    Device device(optionsWith());
    openSettings(device, u"notifications"_s);
    // The time can be chosen only once the box is ticked.
    EXPECT_FALSE(device.window().property(u"idChooseTimeButton"_s, "enabled").toBool());
    device.window().tap(BOX);
    device.window().tap(u"idBack"_s);
    EXPECT_THAT(remindersIn(device, 12h), ElementsAre(u"Fri 21:00"_s));

    device.window().tap(u"notifications"_s);
    device.window().tap(u"idChooseTimeButton"_s);
    device.window().tap(u"idHour/idEntry20"_s);
    device.window().tap(u"idMinute/idEntry2"_s);
    device.window().tap(u"idAcceptTime"_s);
    device.window().tap(u"idBack"_s);
    EXPECT_EQ(device.window().property(u"notifications"_s, "message"), u"Daily Notification at 20:02"_s);
    // The clock stood at midnight after the first 12 hours, so these 48 take in Saturday and
    // Sunday, the day of the change. The reminder keeps to 20:02 by the wall clock.
    EXPECT_THAT(remindersIn(device, 48h), ElementsAre(u"Sat 20:02"_s, u"Sun 20:02"_s));
    device.restart();
    EXPECT_THAT(remindersIn(device, 24h), ElementsAre(u"Mon 20:02"_s));

    openSettings(device, u"notifications"_s);
    device.window().tap(BOX);
    device.window().tap(u"idBack"_s);
    // The restart shows that switching off is kept as well, and that no reminder from the earlier
    // run is left over.
    device.restart();
    EXPECT_THAT(remindersIn(device, 24h), IsEmpty());
}

TEST(Reminder, ComesOnceOnTheDaysThatSkipOrRepeatItsHour)
{
    Device spring(optionsWith(u"02:30"_s));
    openSettings(spring, u"notifications"_s);
    spring.window().tap(BOX);
    spring->suspend();
    // On Sunday 8 March the clocks jump from 02:00 to 03:00, so 02:30 does not exist and the
    // reminder comes at 03:30. On Monday it is back at 02:30.
    EXPECT_THAT(remindersIn(spring, 72h), ElementsAre(u"Sat 02:30"_s, u"Sun 03:30"_s, u"Mon 02:30"_s));
    spring.stop();

    Device autumn(optionsWith(u"01:30"_s));
    // On Sunday 1 November 01:30 comes twice, and only one reminder may be listed for that day.
    autumn.clock->set(QDateTime(QDate(2026, 10, 31), QTime(12, 0)));
    openSettings(autumn, u"notifications"_s);
    autumn.window().tap(BOX);
    autumn->suspend();
    EXPECT_THAT(remindersIn(autumn, 48h), ElementsAre(u"Sun 01:30"_s, u"Mon 01:30"_s));
}

TEST(Reminder, IsScheduledWhenTheAppEndsOnItsPageAndAnUnreadableTimeIsNine)
{
    // Both the hour and the minute are out of range, so the stored time cannot be read and 21:00
    // takes its place.
    Device device(optionsWith(u"25:61"_s));
    openSettings(device, u"notifications"_s);
    EXPECT_EQ(device.window().text(u"idDailyTime"_s), u"9:00 PM"_s);
    device.window().tap(BOX);
    // The restart comes while the page is still open, without a tap on idBack, so leaving the page
    // cannot be what schedules the reminder.
    device.restart();
    EXPECT_THAT(remindersIn(device, 24h), ElementsAre(u"Fri 21:00"_s));
}

TEST(Reminder, ThePickerOpensOnTheCurrentTimeAndCanBeCancelled)
{
    Device device(optionsWith(u"07:45"_s));
    Window &window = device.window();
    openSettings(device, u"notifications"_s);
    window.tap(BOX);
    window.tap(u"idChooseTimeButton"_s);
    window.tap(u"idHour/idEntry8"_s);
    window.tap(u"idCancelTime"_s);
    // The hour turned to 8 is dropped on cancelling. Accepting below gives 07:44, so the picker
    // had opened at 07:45 again and not at the cancelled hour.
    EXPECT_EQ(window.text(u"idDailyTime"_s), u"07:45"_s);

    window.tap(u"idChooseTimeButton"_s);
    window.tap(u"idMinute/idEntry44"_s);
    window.tap(u"idAcceptTime"_s);
    EXPECT_EQ(window.text(u"idDailyTime"_s), u"07:44"_s);
}

TEST(Reminder, ShowsOnARealDesktopAndOpensItsDialogWhenSelected)
{
    if (!PrivateBus::enter())
        return;
    // With -displayfd 1 the server picks a free display and writes its number to standard output
    // once it is ready, which is the line awaited next.
    Daemon screen(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-nolisten"_s, u"tcp"_s});
    ASSERT_TRUE(waitUntil([&] { return screen.canReadLine(); }));
    // This has to be set before dunst starts, since a child process takes its environment from
    // this one.
    qputenv("DISPLAY", ':' + screen.readLine().trimmed());
    const Daemon dunst(u"dunst"_s, {});
    ASSERT_TRUE(PrivateBus::waitForService(u"org.freedesktop.Notifications"_s));
    const auto displays = [](const char *count) {
        return waitUntil([count] { return dunstctl({u"count"_s, u"displayed"_s}) == count; });
    };

    Device device(optionsWith());
    openSettings(device, u"notifications"_s);
    device.window().tap(BOX);
    device.window().tap(u"idBack"_s);
    // Noon plus 8:59 is 20:59, a minute before the default time. The next minute brings the
    // notification.
    device.clock->advance(8h + 59min);
    EXPECT_TRUE(displays("0"));
    device.clock->advance(1min);
    ASSERT_TRUE(displays("1"));

    // Invokes the notification's action, as a click by the user would.
    dunstctl({u"action"_s, u"0"_s});
    ASSERT_TRUE(waitUntil([&] { return device.window().shows(u"idAlertText"_s); }));
    EXPECT_EQ(device.window().text(u"idAlertText"_s), u"Time to update Solvane."_s);
    EXPECT_TRUE(displays("0"));
    // The notification was closed but stays in the daemon's history, where its text can still be
    // read.
    EXPECT_TRUE(dunstctl({u"history"_s}).contains("Time to update Solvane"));
    EXPECT_EQ(device.errorLog(), QString());
}
