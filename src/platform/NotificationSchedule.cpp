/*
 * Fires each notification once a day, from entries held in memory and written to a settings file.
 * Every change rewrites the whole file and sets the one timer anew. When the timer runs out, what
 * is due moves on to its next day and is handed to the callback, and the timer is set again. Days
 * moved on by the timer or at loading reach the file only with the next write; until then, loading
 * works them out afresh.
 */
#include "platform/NotificationSchedule.h"

#include "platform/AbandonedLock.h"
#include "platform/FolderSync.h"
#include "platform/SettingsText.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/// Timers stand still while the machine sleeps and do not see its clock being set, so look at the time often.
constexpr std::chrono::milliseconds LONGEST_WAIT = 1min;
/// The day on which the clocks go back.
constexpr std::chrono::milliseconds LONGEST_DAY = 25h;
/// How far from its moment a firing that another program was woken for still counts as on time.
constexpr auto EARLIEST = 1min;
constexpr auto LATEST = 15min;

// Where the clocks jump from 02:00 to 03:00, a time of 02:30 fires at 03:30 on that day. The
// entry's own time is not changed, so the day after it is 02:30 again.
QDateTime firingOf(const DailyNotification &notification)
{
    const QDateTime firing(notification.firstDay, notification.time);
    // The hour that daylight-saving time skips comes an hour later.
    return firing.isValid() ? firing : QDateTime(notification.firstDay, notification.time.addSecs(3600));
}

/// The day of the first firing after `now`.
QDate nextDay(DailyNotification notification, const QDateTime &now)
{
    // Changes only the copy. At 09:00 a time of 08:00 gives tomorrow and 10:00 gives today; at
    // exactly 08:00 it is tomorrow already, so that a firing does not repeat.
    notification.firstDay = now.date();
    return firingOf(notification) > now ? now.date() : now.date().addDays(1);
}

} // namespace

NotificationSchedule::NotificationSchedule(Clock &clock, QString path, Due due)
    : _clock(clock), _path(std::move(path)), _due(std::move(due)), _timer(clock)
{
    load();
    arm();
}

// The day is taken as it is given, so a moment that has already passed fires as soon as the timer
// runs.
bool NotificationSchedule::put(const QString &id, const DailyNotification &notification)
{
    _entries.insert(id, notification);
    return store();
}

bool NotificationSchedule::remove(const QString &id)
{
    // An identifier that is not there counts as removed, without a write.
    return _entries.remove(id) == 0 || store();
}

bool NotificationSchedule::clear()
{
    _entries.clear();
    return store();
}

QMap<QString, DailyNotification> NotificationSchedule::read(const QString &path)
{
    const QSettings file(path, SettingsText::format());
    QMap<QString, DailyNotification> entries;
    for (const QString &id : file.childGroups()) {
        const auto field = [&](const char *name) { return file.value(id + u'/' + QLatin1StringView(name)); };
        DailyNotification notification{
            .title = field("title").toString(),
            .body = field("body").toString(),
            .tickerText = field("ticker").toString(),
            .actionLabel = field("actionLabel").toString(),
            .actionData = field("actionData").toString(),
            .playSound = field("sound").toBool(),
            .vibrate = field("vibrate").toBool(),
            .firstDay = field("firstDay").toDate(),
            .time = field("time").toTime(),
        };
        // A group whose day or time is missing or unreadable is left out, since no firing could be
        // worked out from it.
        if (notification.firstDay.isValid() && notification.time.isValid())
            entries.insert(id, notification);
    }
    return entries;
}

// Compares with today's firing, once the first day has come: a time of 08:00 is due from 07:59 to
// 08:15, both included.
bool NotificationSchedule::isDue(DailyNotification notification, const QDateTime &now)
{
    if (notification.firstDay > now.date())
        return false;
    notification.firstDay = now.date();
    const qint64 late = firingOf(notification).msecsTo(now);
    return late >= -std::chrono::milliseconds(EARLIEST).count() && late <= std::chrono::milliseconds(LATEST).count();
}

// Firings that passed while the program was closed are not made up for: they move to their next
// day before the timer is first set.
void NotificationSchedule::load()
{
    _entries = read(_path);
    for (DailyNotification &notification : _entries)
        advance(notification);
}

bool NotificationSchedule::store()
{
    releaseAbandonedLock(_path);
    QSettings file(_path, SettingsText::format());
    // Emptied first, so that removed entries do not stay behind in the file.
    file.clear();
    for (const auto &[id, notification] : _entries.asKeyValueRange()) {
        file.beginGroup(id);
        file.setValue("title", notification.title);
        file.setValue("body", notification.body);
        file.setValue("ticker", notification.tickerText);
        file.setValue("actionLabel", notification.actionLabel);
        file.setValue("actionData", notification.actionData);
        file.setValue("sound", notification.playSound);
        file.setValue("vibrate", notification.vibrate);
        file.setValue("firstDay", notification.firstDay.toString(Qt::ISODate));
        file.setValue("time", notification.time.toString(Qt::ISODate));
        file.endGroup();
    }
    // Written out now and not when the object goes, so that the folder is synced after the file
    // and the status below covers the write.
    file.sync();
    syncFolder(QFileInfo(_path).absolutePath());
    // Done even when the write failed, so that the change still holds for this run.
    arm();
    return file.status() == QSettings::NoError;
}

void NotificationSchedule::arm()
{
    if (_entries.isEmpty()) {
        _timer.stop();
        return;
    }
    auto wait = LONGEST_WAIT;
    for (DailyNotification &notification : _entries) {
        // A clock that was set back must not leave the next firing days ahead.
        if (_clock.now().msecsTo(firingOf(notification)) > LONGEST_DAY.count())
            notification.firstDay = nextDay(notification, _clock.now());
        // Narrows the wait to the nearest firing: with firings in 40 and 10 seconds it goes from
        // 60 to 40 to 10. One that has passed gives 0.
        wait = std::clamp(std::chrono::milliseconds(_clock.now().msecsTo(firingOf(notification))), 0ms, wait);
    }
    _timer.start(wait, [this] { fireDue(); });
}

void NotificationSchedule::fireDue()
{
    for (const auto &[id, notification] : _entries.asKeyValueRange()) {
        if (firingOf(notification) <= _clock.now()) {
            // Moved on before the callback, which therefore gets the next day in firstDay. After a
            // sleep over several firings only one comes, because this goes straight to the next
            // one ahead.
            advance(notification);
            _due(id, notification);
        }
    }
    arm();
}

// Leaves alone a firing that lies ahead by up to 25 hours. One that has passed, is due right now
// or lies further ahead gets the nearest day on which its time is still to come.
void NotificationSchedule::advance(DailyNotification &notification) const
{
    const QDateTime now = _clock.now();
    const qint64 wait = now.msecsTo(firingOf(notification));
    if (wait <= 0 || wait > LONGEST_DAY.count())
        notification.firstDay = nextDay(notification, now);
}
