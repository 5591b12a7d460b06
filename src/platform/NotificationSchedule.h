#pragma once

#include "platform/LocalNotifications.h"
#include "platform/Timer.h"

#include <QMap>

/// Keeps daily notifications in a file and says when one is due.
class NotificationSchedule {
public:
    using Due = std::function<void(const QString &id, const DailyNotification &)>;

    /// Arms what an earlier run left in the file. A firing that passed while the app was closed is not made up for.
    NotificationSchedule(Clock &clock, QString path, Due due);

    /// Each gives false when the file could not be saved; the change holds for this run all the same.
    bool put(const QString &id, const DailyNotification &notification);
    bool remove(const QString &id);
    bool clear();
    [[nodiscard]] QStringList ids() const { return _entries.keys(); }
    [[nodiscard]] DailyNotification at(const QString &id) const { return _entries.value(id); }

    /// What the file holds, as it was stored.
    [[nodiscard]] static QMap<QString, DailyNotification> read(const QString &path);
    /// Whether `now` is the moment of today's firing, or a little after it.
    [[nodiscard]] static bool isDue(DailyNotification notification, const QDateTime &now);

private:
    void load();
    bool store();
    void arm();
    void fireDue();
    void advance(DailyNotification &notification) const;

    Clock &_clock;
    QString _path;
    Due _due;
    Timer _timer;
    QMap<QString, DailyNotification> _entries; ///< `firstDay` moves on to the day of the next firing.
};
