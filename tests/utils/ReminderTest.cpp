/*
 * Sets a reminder, stops the device and builds a fresh NotificationSchedule on the same
 * notifications.ini, then moves the clock by hand and records its time at each firing.
 */
#include "platform/NotificationSchedule.h"
#include "support/Device.h"

TEST(Reminder, FirstFiresAtTheNextOccurrenceOfItsTime)
{
    // A time already past moves to the next day, as 21:30 set at 21:45 does; a text that is no
    // time falls back to 21:00.
    const struct {
        QString text;
        QTime now;
        QDateTime first;
    } cases[] = {
        {u"21:30"_s, {20, 0}, {{2026, 7, 31}, {21, 30}}},  {u"21:30"_s, {21, 45}, {{2026, 8, 1}, {21, 30}}},
        {u"9:00 PM"_s, {10, 0}, {{2026, 7, 31}, {21, 0}}}, {u"07:05"_s, {22, 0}, {{2026, 8, 1}, {7, 5}}},
        {u"soon"_s, {10, 0}, {{2026, 7, 31}, {21, 0}}},
    };
    for (const auto &each : cases) {
        Device device({.now = {QDate(2026, 7, 31), each.now}});
        // Must be replaced by the next call, or 23:59 would add a second firing within the 24
        // hours.
        device->mobile.notificationSrv.setupNotification(u"23:59"_s);
        device->mobile.notificationSrv.setupNotification(each.text);
        device.stop();

        QList<QDateTime> firings;
        const NotificationSchedule nextRun(*device.clock, device.path(u"notifications.ini"_s),
                                           [&](auto &&...) { firings.append(device.clock->now()); });
        device.clock->advance(24h);
        EXPECT_EQ(firings, QList{each.first}) << each.text;
    }
}

TEST(Reminder, ComesOnTheChosenDayAfterTheClockWasSetBack)
{
    Device device({.now = {QDate(2026, 7, 31), QTime(20, 0)}});
    device->mobile.notificationSrv.setupNotification(u"21:30"_s);
    device.stop();

    QList<QDateTime> firings;
    const NotificationSchedule schedule(*device.clock, device.path(u"notifications.ini"_s),
                                        [&](auto &&...) { firings.append(device.clock->now()); });
    // From 20:00 on 31 July, 72 hours take in 21:30 on three evenings.
    device.clock->advance(72h);
    EXPECT_EQ(firings.size(), 3);

    firings.clear();
    // Back from 3 August; the reminder must not wait until that date comes round again.
    device.clock->set({QDate(2026, 7, 31), QTime(12, 0)});
    device.clock->advance(12h);
    EXPECT_EQ(firings, (QList<QDateTime>{{QDate(2026, 7, 31), QTime(21, 30)}}));
}
