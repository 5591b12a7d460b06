#include "FakeServiceManager.h"
#include "platform/DesktopNotifications.h"
#include "platform/SystemdUserTimers.h"
#include "platform/UnitFiles.h"
#include "support/Device.h"
#include "support/PrivateBus.h"
#include "support/Topics.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QStandardPaths>

#include <csignal>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Reads a command line by the service manager's documented rules: words split at blanks, a word may stand in
/// double or single quotes, C escapes, "%%" for a percent and "$$" for a dollar, except in the program's own path,
/// where a dollar is only a dollar. Any other specifier or variable fails the test, since the manager would put in a
/// value of its own.
QStringList commandLine(const QString &line)
{
    QStringList words;
    QString word;
    bool inWord = false;
    QChar quote;
    for (qsizetype at = 0; at < line.size(); ++at) {
        const QChar each = line[at];
        const QChar next = at + 1 < line.size() ? line[at + 1] : QChar();
        if (quote.isNull() && each == u' ') {
            if (inWord)
                words.append(std::exchange(word, {}));
            inWord = false;
        } else if (!inWord && (each == u'"' || each == u'\'')) {
            quote = each;
            inWord = true;
        } else if (each == quote) {
            quote = {};
        } else if (each == u'$' && words.isEmpty()) {
            word += each;
        } else if (each == u'%' || each == u'$') {
            EXPECT_EQ(next, each) << "An unescaped " << QString(each).toStdString() << " in " << line.toStdString();
            word += each;
            inWord = true;
            ++at;
        } else if (each == u'\\') {
            const QHash<QChar, QChar> escapes{{u'\\', u'\\'}, {u'"', u'"'},  {u'\'', u'\''}, {u'n', u'\n'},
                                              {u't', u'\t'},  {u'r', u'\r'}, {u's', u' '}};
            if (next == u'x') {
                word += QChar(line.mid(at + 2, 2).toUShort(nullptr, 16));
                at += 3;
            } else {
                EXPECT_TRUE(escapes.contains(next)) << line.toStdString();
                word += escapes.value(next);
                ++at;
            }
            inWord = true;
        } else {
            word += each;
            inWord = true;
        }
    }
    EXPECT_TRUE(quote.isNull()) << "An open quote in " << line.toStdString();
    if (inWord)
        words.append(word);
    return words;
}

QString field(const QString &unit, const QString &key)
{
    const QRegularExpressionMatch found =
        QRegularExpression(u"^%1=(.*)$"_s.arg(key), QRegularExpression::MultilineOption).match(unit);
    return found.captured(1);
}

QString read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

/// What the manager's own check says of unit files: nothing, where it would load them as they are.
QString verified(const QStringList &files)
{
    QProcess verify;
    verify.setProcessChannelMode(QProcess::MergedChannels);
    verify.start(u"systemd-analyze"_s, QStringList{u"verify"_s, u"--man=no"_s} + files);
    EXPECT_TRUE(verify.waitForFinished());
    const QString said = QString::fromUtf8(verify.readAll());
    return verify.exitCode() == 0 ? said : u"exit %1: %2"_s.arg(verify.exitCode()).arg(said);
}

/// The notifier, as it would be installed in `folder`.
QString notifierIn(const QString &folder)
{
    const QString notifier = folder + u"/solvane-reminder"_s;
    EXPECT_TRUE(QDir().mkpath(folder) && QFile::copy(QStringLiteral(SOLVANE_NOTIFIER), notifier))
        << folder.toStdString();
    return notifier;
}

} // namespace

TEST(UnitFiles, ACommandArrivesAsItWasGiven)
{
    const QStringList command{
        u"/opt/My Apps/$HOME 100%/solvane-reminder"_s,
        u"/home/ada/100% sure/$HOME/${USER}/notifications.ini"_s,
        u"say \"hi\" and 'bye' \\ back"_s,
        u"a line\nbreak, a\ttab and a bell\a"_s,
        u"Ünïcødé ✓ ; &&"_s,
        QString(),
    };
    const QString service = UnitFiles::service(u"A reminder"_s, command);
    EXPECT_EQ(commandLine(field(service, u"ExecStart"_s)), command);
    EXPECT_FALSE(field(service, u"ExecStart"_s).contains(u'\n'));
}

// The manager refuses a program whose path holds quotes, backslashes or control characters, and puts in nothing for
// a dollar there; the data folder may hold anything.
TEST(UserTimers, StartTheNotifierFromEveryFolderThatTheManagerTakesAndSayWhyNotElsewhere)
{
    if (!PrivateBus::enter())
        return;
    const bool canVerify = !QStandardPaths::findExecutable(u"systemd-analyze"_s).isEmpty();
    const QTemporaryDir place;
    const QString units = place.filePath(u"units"_s);
    const FakeServiceManager manager(units);
    SystemdUserTimers timers(units);
    const struct {
        QString folder;
        bool taken;
    } cases[] = {
        {u"Plain"_s, true},       {u"My Apps"_s, true},      {u"100% $HOME ${USER} $$ $"_s, true},
        {u"a ; b & c"_s, true},   {u"Ünïcødé ✓"_s, true},    {u"it's"_s, false},
        {u"say \"hi\""_s, false}, {u"back\\slash"_s, false}, {u"line\nbreak"_s, false},
        {u"a\ttab"_s, false},     {u"bell\a"_s, false},      {u"delete\x7f"_s, false},
    };
    int number = 0;
    for (const auto &each : cases) {
        SCOPED_TRACE(each.folder.toStdString());
        const QString folder = place.filePath(each.folder);
        const QStringList command{notifierIn(folder), folder + u"/notifications.ini"_s, u"dailyReminder"_s};
        const QString name = u"solvane-case-%1"_s.arg(++number);
        const auto refusal = timers.daily(name, QTime(21, 0), command);
        const QString service = units + u'/' + name + u".service"_s;
        if (!each.taken) {
            ASSERT_TRUE(refusal.has_value());
            EXPECT_TRUE(refusal->contains(u"cannot start a program from the folder '%1'"_s.arg(folder)));
            EXPECT_THAT(QDir(units).entryList({name + u".*"_s}), IsEmpty());
            continue;
        }
        EXPECT_EQ(refusal, std::nullopt);
        EXPECT_EQ(commandLine(field(read(service), u"ExecStart"_s)), command);
        if (canVerify) {
            EXPECT_EQ(verified({service, units + u'/' + name + u".timer"_s}), QString());
        }
        EXPECT_TRUE(manager.running().contains(name + u".timer"_s));
    }
}

// Without a service manager in the session, the reminder rings only while the program runs, as the other reminder
// tests show; with one, its timer starts the notifier, which rings only while the program is closed, and opens the
// program at its reminder in a scope of its own, which outlives the notifier's service. The manager is slow here,
// and two data folders set their reminders in turn.
TEST(UserTimers, RingTheReminderWhileTheProgramIsClosedInStepWithItsSettings)
{
    if (!PrivateBus::enter())
        return;
    Daemon screen(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-nolisten"_s, u"tcp"_s});
    ASSERT_TRUE(waitUntil([&] { return screen.canReadLine(); }));
    qputenv("DISPLAY", ':' + screen.readLine().trimmed());
    const Daemon dunst(u"dunst"_s, {});
    ASSERT_TRUE(PrivateBus::waitForService(u"org.freedesktop.Notifications"_s));
    const auto displays = [](int count) {
        return waitUntil([count] {
            QProcess dunstctl;
            dunstctl.start(u"dunstctl"_s, {u"count"_s, u"displayed"_s});
            return dunstctl.waitForFinished() && dunstctl.readAll().trimmed().toInt() == count;
        });
    };

    // The notifier opens the program that stands beside it; here that only writes down how it was started, and
    // stays until the test ends.
    const QTemporaryDir place;
    const QString programs = place.filePath(u"programs"_s);
    const QString units = SystemdUserTimers::userUnitFolder();
    const QString data = place.filePath(u"My 100% \"$HOME\" data"_s);
    ASSERT_TRUE(QDir().mkpath(data));
    const QString notifier = notifierIn(programs);
    QFile program(programs + u"/solvane"_s);
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\nprintf '%s\\n' \"$$\" \"$@\" > \"$0.started\"\nexec sleep 300\n");
    program.close();
    program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
    const auto started = [&] { return read(programs + u"/solvane.started"_s).split(u'\n', Qt::SkipEmptyParts); };

    // The reminder is set for the present minute of the real clock, which the notifier reads.
    const QDateTime now = QDateTime::currentDateTime();
    const QString schedule = data + u"/notifications.ini"_s;
    const auto deviceOn = [&](const QString &folder) {
        return DeviceOptions{.window = true,
                             .now = now.addSecs(-3600),
                             .settings = {{u"skipjack"_s, true}, {u"NotifyTime"_s, now.toString(u"HH:mm")}},
                             .adjust = [folder, notifier](Platform &platform) {
                                 platform.notifications =
                                     Platform::desktopNotifications(*platform.clock, StorageFolders(folder), notifier);
                             }};
    };
    Device device(deviceOn(data));
    const auto shownNote = [&] {
        return device.window().shows(u"idDeliveryNote"_s) ? device.window().text(u"idDeliveryNote"_s) : QString();
    };
    const auto note = [&] {
        openSettings(device, u"notifications"_s);
        return shownNote();
    };

    // Turned on while the session has no service manager yet, the reminder says so once it is set.
    openSettings(device, u"notifications"_s);
    device.window().tap(u"idDailyNotifications"_s);
    EXPECT_EQ(shownNote(), QString());
    device.window().tap(u"idBack"_s);
    EXPECT_EQ(note(), u"The reminder comes only while Solvane is running, because there is no service manager in this "
                      "session to start it. Leave it open in the background."_s);
    EXPECT_THAT(QDir(units).entryList(QDir::Files), IsEmpty());

    // Once the manager is there, setting the reminder again sets its timer.
    const FakeServiceManager manager(units, 200ms);
    for (int turn = 0; turn < 2; ++turn) {
        openSettings(device, u"notifications"_s);
        device.window().tap(u"idDailyNotifications"_s);
        device.window().tap(u"idBack"_s);
    }
    const QString timer = QDir(units).entryList({u"solvane-dailyReminder-*.timer"_s}).value(0);
    ASSERT_FALSE(timer.isEmpty());
    const QString service = QString(timer).replace(u".timer"_s, u".service"_s);
    EXPECT_EQ(field(read(units + u'/' + timer), u"OnCalendar"_s), now.toString(u"'*-*-*' HH:mm:00"));
    EXPECT_THAT(manager.calls(), ElementsAre(u"Reload"_s, u"EnableUnitFiles %1 false true"_s.arg(timer),
                                             u"RestartUnit %1 replace"_s.arg(timer)));
    EXPECT_EQ(manager.running().value(timer), read(units + u'/' + timer));
    EXPECT_THAT(manager.enabled(), ElementsAre(timer));
    EXPECT_EQ(note(), u"The reminder comes at this time every day, also while Solvane is closed."_s);
    device.window().tap(u"idBack"_s);

    // Another data folder, whose reminder was set where no timer could be, gets one of its own at its next start,
    // once its first screen is drawn.
    const QString otherData = place.filePath(u"other"_s);
    DeviceOptions withoutTimers = deviceOn(otherData);
    const auto withTimers = std::exchange(withoutTimers.adjust, [otherData](Platform &platform) {
        platform.notifications =
            std::make_shared<DesktopNotifications>(*platform.clock, otherData + u"/notifications.ini"_s);
    });
    ASSERT_TRUE(QDir().mkpath(otherData));
    Device other(withoutTimers);
    other->mobile.notificationSrv.setupNotification(now.toString(u"HH:mm"));
    other.options.adjust = withTimers;
    other.restart();
    EXPECT_TRUE(waitUntil([&] { return manager.running().size() == 2; }));
    EXPECT_EQ(QDir(units).entryList({u"solvane-dailyReminder-*.timer"_s}).size(), 2);

    const QStringList line = commandLine(field(read(units + u'/' + service), u"ExecStart"_s));
    ASSERT_EQ(line, (QStringList{notifier, schedule, u"dailyReminder"_s}));
    const auto notify = [&] {
        auto run = std::make_unique<QProcess>();
        run->start(line[0], line.mid(1));
        EXPECT_TRUE(run->waitForStarted());
        return run;
    };

    // The open program rings by itself.
    const auto whileOpen = notify();
    EXPECT_TRUE(whileOpen->waitForFinished());
    EXPECT_EQ(whileOpen->exitCode(), 0);
    EXPECT_TRUE(displays(0));

    device.stop();
    const auto whileClosed = notify();
    ASSERT_TRUE(displays(1));
    QProcess::execute(u"dunstctl"_s, {u"action"_s, u"0"_s});
    EXPECT_TRUE(whileClosed->waitForFinished());
    EXPECT_EQ(whileClosed->exitCode(), 0);
    EXPECT_EQ(whileClosed->readAllStandardError(), QByteArray());
    ASSERT_EQ(started().size(), 4);
    const uint opened = started()[0].toUInt();
    EXPECT_EQ(started().mid(1), (QStringList{u"--data-dir"_s, data, u"--reminder"_s}));
    EXPECT_THAT(manager.scopes().values(), ElementsAre(QList{opened}));
    EXPECT_TRUE(manager.scopes().firstKey().endsWith(u".scope"));
    EXPECT_TRUE(displays(0));
    ::kill(pid_t(opened), SIGTERM);

    // Opened meanwhile, the program is not started a second time on the same folder.
    ASSERT_TRUE(QFile::remove(programs + u"/solvane.started"_s));
    const auto thenOpened = notify();
    ASSERT_TRUE(displays(1));
    device.start();
    QProcess::execute(u"dunstctl"_s, {u"action"_s, u"0"_s});
    EXPECT_TRUE(thenOpened->waitForFinished());
    EXPECT_FALSE(QFile::exists(programs + u"/solvane.started"_s));

    // Turned off, the reminder leaves no timer behind, and one that fired all the same keeps quiet.
    const qsizetype callsBefore = manager.calls().size();
    device->mobile.notificationSrv.stopAll();
    EXPECT_THAT(manager.calls().mid(callsBefore), ElementsAre(u"StopUnit %1 replace"_s.arg(timer),
                                                              u"DisableUnitFiles %1 false"_s.arg(timer), u"Reload"_s));
    EXPECT_THAT(manager.running().keys(), ElementsAre(testing::Ne(timer)));
    EXPECT_THAT(QDir(units).entryList({timer, service}), IsEmpty());
    device.stop();
    const auto afterStop = notify();
    EXPECT_TRUE(afterStop->waitForFinished());
    EXPECT_EQ(afterStop->exitCode(), 0);
    EXPECT_TRUE(displays(0));
}
