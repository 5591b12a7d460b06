#pragma once

#include "platform/NotificationBubbles.h"
#include "platform/NotificationSchedule.h"
#include "platform/UserTimers.h"

#include <QLockFile>

/// Local notifications on a freedesktop desktop. While the program runs it shows them itself; where the user's
/// service manager takes a timer, that starts the notifier at the same time each day, which rings only while the
/// program is closed, so that a reminder comes once either way.
class DesktopNotifications final : public LocalNotifications {
    Q_OBJECT

public:
    /// Without `timers`, or without a `notifier` program, notifications come only while the program runs.
    DesktopNotifications(Clock &clock, const QString &schedulePath, std::shared_ptr<UserTimers> timers = {},
                         QString notifier = {});

    /// The file whose lock says that the program runs on the schedule, so that the notifier keeps quiet.
    [[nodiscard]] static QString openMark(const QString &schedulePath)
    {
        return schedulePath + QStringLiteral(".open");
    }

    void schedule(const QString &id, const DailyNotification &notification) override;
    void cancel(const QString &id) override;
    void cancelAll() override;
    void setBadgeNumber(int number) override;
    void restore() override;
    [[nodiscard]] Delivery delivery() const override { return _delivery; }

private:
    void tellIfUnsaved(bool saved);
    /// Where the user's service manager takes it, sets the timer that rings while the program is closed.
    void ringWhileClosed(const QString &id, const DailyNotification &notification);
    /// Whether each scheduled notification has its timer. Asks nobody, so that it costs no time at start.
    [[nodiscard]] bool haveTimers() const;
    void setDelivery(const Delivery &delivery);
    /// The timer's name: one for each notification of each data folder.
    [[nodiscard]] QString timerName(const QString &id) const;

    QString _schedulePath;
    NotificationSchedule _schedule;
    NotificationBubbles _bubbles;
    std::shared_ptr<UserTimers> _timers;
    QString _notifier;
    QLockFile _open;
    Delivery _delivery;
};
