#pragma once

#include "platform/LocalNotifications.h"

#include <QHash>

/// Notifications shown at once by the freedesktop notification service on the session bus.
class NotificationBubbles final : public QObject {
    Q_OBJECT

public:
    /// Replaces the one of the same identifier that is on display.
    void show(const QString &id, const DailyNotification &notification);
    void withdraw(const QString &id);
    [[nodiscard]] QStringList shown() const { return _shown.keys(); }

signals:
    void selected(const QString &id);
    /// It went away: selected, dismissed, or expired.
    void closed(const QString &id);
    void problem(const QString &text);

private slots:
    void onActionInvoked(uint serviceId);
    void onClosed(uint serviceId);

private:
    void listen();

    QHash<QString, uint> _shown; ///< The service's number for each notification that it was given.
    bool _listening = false;
};
