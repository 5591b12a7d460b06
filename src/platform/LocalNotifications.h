#pragma once

#include <QDateTime>
#include <QObject>

/// A notification that alerts once each day and goes away when it is selected.
struct DailyNotification {
    QString title;
    QString body;
    QString tickerText;
    QString actionLabel;
    QString actionData;
    bool playSound = false;
    bool vibrate = false;
    /// The first firing, as a local date and a local time: it keeps its hour when the clocks change.
    QDate firstDay;
    QTime time;
};

/// Whether the scheduled notifications come also while the program is closed.
struct Delivery {
    bool whileClosed = false;
    /// Why they come only while it runs, as the end of a sentence; empty where nothing tells.
    QString whyNot;

    bool operator==(const Delivery &) const = default;
};

/// The device's local notifications. A schedule lasts from one run to the next.
class LocalNotifications : public QObject {
    Q_OBJECT

public:
    /// Replaces the notification of the same identifier.
    virtual void schedule(const QString &id, const DailyNotification &notification) = 0;
    virtual void cancel(const QString &id) = 0;
    virtual void cancelAll() = 0;
    virtual void setBadgeNumber(int number) = 0;
    /// Hands the kept schedule to the system once more, where an earlier run could not.
    virtual void restore() = 0;
    [[nodiscard]] virtual Delivery delivery() const = 0;

signals:
    void selected(const QString &id);
    /// Why a notification could not be shown.
    void problem(const QString &text);
    void deliveryChanged();
};
