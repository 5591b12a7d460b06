/*
 * Schedules one reminder through the platform's local notifications and cancels it or all of them.
 * `setupNotification` withdraws the earlier reminder, reads the time from its text, and picks the
 * first day from the clock.
 */
#include "utils/NotificationService.h"

#include "platform/Clock.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {
constexpr auto REMINDER = "dailyReminder"_L1;
constexpr int DEFAULT_HOUR = 21;
} // namespace

NotificationService::NotificationService(LocalNotifications &notifications, const Clock &clock)
    : _notifications(notifications), _clock(clock)
{
    connect(&notifications, &LocalNotifications::selected, this, &NotificationService::selected);
    connect(&notifications, &LocalNotifications::deliveryChanged, this, &NotificationService::deliveryChanged);
}

std::optional<QTime> NotificationService::readTime(const QString &text)
{
    // "21:30" fits the first format and "9:30 PM" the second. The C locale makes AM and PM
    // readable under any system language.
    for (const QString &format : {u"H:mm"_s, u"h:mm AP"_s}) {
        if (const QTime time = QLocale::c().toTime(text.trimmed(), format); time.isValid())
            return time;
    }
    return std::nullopt;
}

QTime NotificationService::timeOf(const QString &text)
{
    // Text that fits neither format, an empty one included, gives 21:00.
    return readTime(text).value_or(QTime(DEFAULT_HOUR, 0));
}

void NotificationService::setupNotification(const QString &timeText)
{
    // The reminder has one fixed id, so changing the time replaces it.
    stopNotificationForCode(REMINDER);
    const QTime time = timeOf(timeText);
    // The clock is read once, so that date and time belong to the same moment. At 20:59 a reminder
    // for 21:00 starts today; at 21:00 exactly it starts tomorrow, because the comparison is
    // strict.
    const QDateTime now = _clock.now();
    _notifications.schedule(REMINDER, {
                                          .title = u"Solvane"_s,
                                          .body = u"Time to update Solvane"_s,
                                          .tickerText = u"Time to update Solvane..."_s,
                                          .actionLabel = u"Solvane"_s,
                                          .actionData = u"Time to update"_s,
                                          .playSound = true,
                                          .vibrate = true,
                                          .firstDay = now.date().addDays(now.time() < time ? 0 : 1),
                                          .time = time,
                                      });
}

void NotificationService::stopNotificationForCode(const QString &id)
{
    _notifications.cancel(id);
}

// Cancels notifications under every id, not just the reminder's, and clears the badge as a step of
// its own.
void NotificationService::stopAll()
{
    _notifications.cancelAll();
    _notifications.setBadgeNumber(0);
}
