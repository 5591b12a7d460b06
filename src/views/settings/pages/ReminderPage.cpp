#include "views/settings/pages/ReminderPage.h"

#include "enum/Setting.h"

void ReminderPage::setOn(bool on)
{
    mobile().bNotifications = on;
    settings().saveValue(Setting::ENABLE_NOTIFICATIONS, on);
    emit changed();
}

void ReminderPage::setTime(int hour, int minute)
{
    const QTime time(hour, minute);
    if (!time.isValid())
        return;
    mobile().strNotifyTime = time.toString(u"HH:mm");
    settings().saveValue(Setting::NOTIFY_TIME, timeText());
    emit changed();
}

void ReminderPage::reschedule()
{
    const std::pair chosen(isOn(), timeText());
    if (std::exchange(_scheduled, chosen) == chosen)
        return;
    if (isOn())
        mobile().notificationSrv.setupNotification(timeText());
    else
        mobile().notificationSrv.stopAll();
}
