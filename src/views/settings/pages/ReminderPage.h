#pragma once

#include "views/settings/pages/SettingsPage.h"

/// The page that switches the daily reminder and sets its time.
class ReminderPage : public SettingsPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The settings screen owns its pages")
    Q_PROPERTY(bool on READ isOn NOTIFY changed)
    Q_PROPERTY(QString timeText READ timeText NOTIFY changed)
    Q_PROPERTY(int hour READ hour NOTIFY changed)
    Q_PROPERTY(int minute READ minute NOTIFY changed)
    Q_PROPERTY(QString deliveryNote READ deliveryNote NOTIFY changed)

public:
    explicit ReminderPage(const Context &context);

    [[nodiscard]] bool isOn() const { return mobile().bNotifications; }
    [[nodiscard]] QString timeText() const { return mobile().strNotifyTime; }
    [[nodiscard]] int hour() const { return NotificationService::timeOf(timeText()).hour(); }
    [[nodiscard]] int minute() const { return NotificationService::timeOf(timeText()).minute(); }
    /// Whether the reminder as it is scheduled comes also while the app is closed. Empty while none is.
    [[nodiscard]] QString deliveryNote() const;

    // Both store the choice, and leave the schedule to `reschedule`.
    Q_INVOKABLE void setOn(bool on);
    Q_INVOKABLE void setTime(int hour, int minute);

    /// Makes the schedule follow the choices, if they have changed.
    void reschedule();

signals:
    void changed();

private:
    std::pair<bool, QString> _scheduled;
};
