/*
 * Keeps three things in step for each reminder: its entry in the schedule, its timer with the
 * service manager, and its bubble on the screen. The schedule calls the bubbles while the program
 * runs; the timers start the notifier for the time when it does not. `_delivery` holds what is
 * known of the timers, and after construction it changes only through `setDelivery`, which tells
 * the listeners.
 */
#include "platform/DesktopNotifications.h"

#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusMessage>

using namespace Qt::StringLiterals;

namespace {
constexpr int NAME_DIGITS = 12;
}

// Members are built in the order of their declaration. `_schedule` is given only the address of
// `_bubbles`, which is built after it, and `_timers` tests `notifier` before `_notifier` moves it
// away. Without a notifier the timers are dropped, so the other methods need to test `_timers`
// alone.
DesktopNotifications::DesktopNotifications(Clock &clock, const QString &schedulePath,
                                           std::shared_ptr<UserTimers> timers, QString notifier)
    : _schedulePath(schedulePath),
      _schedule(clock, schedulePath, std::bind_front(&NotificationBubbles::show, &_bubbles)),
      _timers(notifier.isEmpty() ? nullptr : std::move(timers)), _notifier(std::move(notifier)),
      _open(openMark(schedulePath))
{
    // A lock that an ended run left behind is taken over; one that another run holds is left to it.
    _open.tryLock(0);
    connect(&_bubbles, &NotificationBubbles::selected, this, &LocalNotifications::selected);
    connect(&_bubbles, &NotificationBubbles::problem, this, &LocalNotifications::problem);
    // Set directly, so no signal is sent from the constructor.
    _delivery = {.whileClosed = haveTimers()};
}

void DesktopNotifications::schedule(const QString &id, const DailyNotification &notification)
{
    // The timer is set even if the schedule could not be saved; the two failures are told
    // separately.
    tellIfUnsaved(_schedule.put(id, notification));
    ringWhileClosed(id, notification);
}

void DesktopNotifications::restore()
{
    for (const QString &id : _schedule.ids())
        ringWhileClosed(id, _schedule.at(id));
}

void DesktopNotifications::cancel(const QString &id)
{
    tellIfUnsaved(_schedule.remove(id));
    if (_timers)
        _timers->remove(timerName(id));
    _bubbles.withdraw(id);
    setDelivery({.whileClosed = haveTimers()});
}

void DesktopNotifications::cancelAll()
{
    // The timers go first, because their names are made from the ids that `clear` removes.
    if (_timers) {
        for (const QString &id : _schedule.ids())
            _timers->remove(timerName(id));
    }
    tellIfUnsaved(_schedule.clear());
    for (const QString &id : _bubbles.shown())
        _bubbles.withdraw(id);
    setDelivery({});
}

void DesktopNotifications::setBadgeNumber(int number)
{
    // Docks and task bars take an application's badge from this signal.
    QDBusMessage update =
        QDBusMessage::createSignal(u"/solvane"_s, u"com.canonical.Unity.LauncherEntry"_s, u"Update"_s);
    // Zero is sent as well, with the count marked invisible, which is how a badge is taken away.
    update << u"application://solvane.desktop"_s
           << QVariantMap{{u"count"_s, qint64(number)}, {u"count-visible"_s, number > 0}};
    QDBusConnection::sessionBus().send(update);
}

void DesktopNotifications::tellIfUnsaved(bool saved)
{
    if (!saved)
        emit problem(
            u"The reminder could not be saved in %1: the next start finds it as it was before."_s.arg(_schedulePath));
}

void DesktopNotifications::ringWhileClosed(const QString &id, const DailyNotification &notification)
{
    if (!_timers)
        return;
    // The schedule's path and the id are handed to the notifier as arguments. A result means that
    // the timer was refused, and holds the reason.
    const auto refusal = _timers->daily(timerName(id), notification.time, {_notifier, _schedulePath, id});
    setDelivery({.whileClosed = !refusal, .whyNot = refusal.value_or(QString())});
    if (refusal)
        emit problem(u"The reminder comes only while Solvane is open, because %1."_s.arg(*refusal));
}

bool DesktopNotifications::haveTimers() const
{
    const QStringList ids = _schedule.ids();
    // `all_of` is true for an empty list, so an empty schedule is ruled out first.
    return _timers && !ids.isEmpty() &&
           std::all_of(ids.cbegin(), ids.cend(), [this](const QString &id) { return _timers->has(timerName(id)); });
}

void DesktopNotifications::setDelivery(const Delivery &delivery)
{
    // The new state is stored before the signal, so a listener that asks `delivery()` gets it; an
    // equal state sends nothing.
    if (std::exchange(_delivery, delivery) != delivery)
        emit deliveryChanged();
}

QString DesktopNotifications::timerName(const QString &id) const
{
    // Made from the path and the id alone, so a later run finds the timers of an earlier one.
    const QByteArray folder = QCryptographicHash::hash(_schedulePath.toUtf8(), QCryptographicHash::Sha1).toHex();
    return u"solvane-%1-%2"_s.arg(id, QString::fromLatin1(folder.left(NAME_DIGITS)));
}
