#pragma once

#include "platform/LocalNotifications.h"

#include <QTime>

#include <optional>

class Clock;

/// The one daily reminder to update the rituals.
class NotificationService : public QObject {
    Q_OBJECT

public:
    NotificationService(LocalNotifications &notifications, const Clock &clock);

    /// Reads "21:30" or "9:30 PM".
    [[nodiscard]] static std::optional<QTime> readTime(const QString &text);
    /// Like `readTime`, but anything else counts as nine in the evening.
    [[nodiscard]] static QTime timeOf(const QString &text);

    /// Replaces the reminder by one that first fires at the next occurrence of the time.
    void setupNotification(const QString &timeText);
    void stopNotificationForCode(const QString &id);
    void stopAll();
    /// Whether the reminder also comes while the app is closed.
    [[nodiscard]] Delivery delivery() const { return _notifications.delivery(); }

signals:
    void selected();
    void deliveryChanged();

private:
    LocalNotifications &_notifications;
    const Clock &_clock;
};
