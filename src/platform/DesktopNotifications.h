#pragma once

#include "platform/NotificationSchedule.h"

#include <QHash>

/// Local notifications through the freedesktop notification service on the session bus.
class DesktopNotifications final : public LocalNotifications {
    Q_OBJECT

public:
    DesktopNotifications(Clock &clock, const QString &schedulePath);

    void schedule(const QString &id, const DailyNotification &notification) override;
    void cancel(const QString &id) override;
    void cancelAll() override;
    void setBadgeNumber(int number) override;

private slots:
    void onActionInvoked(uint serviceId);

private:
    void show(const QString &id, const DailyNotification &notification);
    void withdraw(const QString &id);

    NotificationSchedule _schedule;
    QHash<QString, uint> _shown; ///< The service's number for each notification that it was given.
    bool _listening = false;
};
