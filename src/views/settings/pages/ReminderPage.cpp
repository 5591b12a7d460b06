/*
 * Choices are stored at once, but the notification service hears of them only in `reschedule`.
 * `_scheduled` keeps the switch and time that were last handed over, so that several changes in
 * one visit lead to one update or to none.
 */
#include "views/settings/pages/ReminderPage.h"

#include "enum/Setting.h"

using namespace Qt::StringLiterals;

// What is stored at the start counts as scheduled already, so a visit without changes schedules
// nothing.
ReminderPage::ReminderPage(const Context &context) : SettingsPage(context), _scheduled(isOn(), timeText())
{
    connect(&mobile().notificationSrv, &NotificationService::deliveryChanged, this, &ReminderPage::changed);
}

QString ReminderPage::deliveryNote() const
{
    // A reminder turned on here is scheduled only when the page is left.
    if (!isOn() || !_scheduled.first)
        return {};
    const Delivery delivery = mobile().notificationSrv.delivery();
    if (delivery.whileClosed)
        return u"The reminder comes at this time every day, also while Solvane is closed."_s;
    if (delivery.whyNot.isEmpty())
        return u"The reminder comes only while Solvane is running, so leave it open in the background."_s;
    return u"The reminder comes only while Solvane is running, because %1. Leave it open in the background."_s.arg(
        delivery.whyNot);
}

void ReminderPage::setOn(bool on)
{
    mobile().bNotifications = on;
    settings().saveValue(Setting::ENABLE_NOTIFICATIONS, on);
    emit changed();
}

void ReminderPage::setTime(int hour, int minute)
{
    const QTime time(hour, minute);
    // An hour of 24 or a minute of 60 gives an invalid time, and the old one stays.
    if (!time.isValid())
        return;
    mobile().strNotifyTime = time.toString(u"HH:mm");
    settings().saveValue(Setting::NOTIFY_TIME, timeText());
    emit changed();
}

void ReminderPage::reschedule()
{
    const std::pair chosen(isOn(), timeText());
    // Records the new choice and compares the old one in one step. Turning the reminder off and on
    // again at the same time ends here.
    if (std::exchange(_scheduled, chosen) == chosen)
        return;
    if (isOn())
        mobile().notificationSrv.setupNotification(timeText());
    else
        mobile().notificationSrv.stopAll();
    // `deliveryNote` depends on `_scheduled`, which has just changed.
    emit changed();
}
