#include "FakeServiceManager.h"
#include "platform/DesktopNotifications.h"
#include "platform/SystemdUserTimers.h"
#include "platform/UnitFiles.h"
#include "support/Device.h"
#include "support/PrivateBus.h"

#include <QDirIterator>
#include <QRegularExpression>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Reads a command line by the service manager's documented rules: words split at blanks, a word may stand in
/// double or single quotes, C escapes, "%%" for a percent and "$$" for a dollar. Any other specifier or variable
/// fails the test, since the manager would put in a value of its own.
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

} // namespace

TEST(UnitFiles, ACommandArrivesAsItWasGiven)
{
    const QStringList command{
        u"/opt/My Apps/solvane-reminder"_s,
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

// Without a service manager in the session, the reminder rings only while the program runs, as the other reminder
// tests show; with one, its timer starts the notifier, which rings only while the program is closed.
TEST(UserTimers, RingTheReminderWhileTheProgramIsClosedInStepWithItsSettings)
{
    if (!PrivateBus::enter())
        return;
    EXPECT_TRUE(SystemdUserTimers::ofSession() == nullptr);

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

    // The notifier opens the program that stands beside it; here that only writes down how it was started.
    const QTemporaryDir place;
    const QString programs = place.filePath(u"programs"_s);
    const QString units = place.filePath(u"config/systemd/user"_s);
    const QString data = place.filePath(u"My 100% \"$HOME\" data"_s);
    ASSERT_TRUE(QDir().mkpath(programs) && QDir().mkpath(data));
    const QString notifier = programs + u"/solvane-reminder"_s;
    ASSERT_TRUE(QFile::copy(QStringLiteral(SOLVANE_NOTIFIER), notifier));
    QFile program(programs + u"/solvane"_s);
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.started\"\n");
    program.close();
    program.setPermissions(program.permissions() | QFileDevice::ExeOwner);

    const FakeServiceManager manager(units);
    ASSERT_TRUE(SystemdUserTimers::ofSession() != nullptr);
    const QString schedule = data + u"/notifications.ini"_s;
    // The reminder is set for the present minute of the real clock, which the notifier reads.
    const QDateTime now = QDateTime::currentDateTime();
    Device device({.now = now.addSecs(-3600), .adjust = [&](Platform &platform) {
                       platform.notifications = std::make_shared<DesktopNotifications>(
                           *platform.clock, schedule, std::make_shared<SystemdUserTimers>(units), notifier);
                   }});
    device->mobile.notificationSrv.setupNotification(now.toString(u"HH:mm"));

    const QString timer = QDir(units).entryList({u"solvane-dailyReminder-*.timer"_s}).value(0);
    ASSERT_FALSE(timer.isEmpty());
    const QString service = QString(timer).replace(u".timer"_s, u".service"_s);
    EXPECT_EQ(field(read(units + u'/' + timer), u"OnCalendar"_s), now.toString(u"'*-*-*' HH:mm:00"));
    EXPECT_THAT(manager.calls(), ElementsAre(u"Reload"_s, u"EnableUnitFiles %1 false true"_s.arg(timer),
                                             u"RestartUnit %1 replace"_s.arg(timer)));
    EXPECT_EQ(manager.running().value(timer), read(units + u'/' + timer));
    EXPECT_THAT(manager.enabled(), ElementsAre(timer));

    const QStringList started = commandLine(field(read(units + u'/' + service), u"ExecStart"_s));
    ASSERT_EQ(started, (QStringList{notifier, schedule, u"dailyReminder"_s}));
    const auto notify = [&] {
        auto run = std::make_unique<QProcess>();
        run->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run->start(started[0], started.mid(1));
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
    EXPECT_TRUE(waitUntil([&] { return !read(programs + u"/solvane.started"_s).isEmpty(); }));
    EXPECT_EQ(read(programs + u"/solvane.started"_s), u"--data-dir\n%1\n"_s.arg(data));
    EXPECT_TRUE(displays(0));

    // Opened meanwhile, the program is not started a second time on the same folder.
    ASSERT_TRUE(QFile::remove(programs + u"/solvane.started"_s));
    const auto thenOpened = notify();
    ASSERT_TRUE(displays(1));
    device.start();
    QProcess::execute(u"dunstctl"_s, {u"action"_s, u"0"_s});
    EXPECT_TRUE(thenOpened->waitForFinished());
    EXPECT_FALSE(QFile::exists(programs + u"/solvane.started"_s));

    // Turned off, the reminder leaves no timer behind, and one that fired all the same keeps quiet.
    device->mobile.notificationSrv.stopAll();
    EXPECT_THAT(manager.calls().mid(3), ElementsAre(u"StopUnit %1 replace"_s.arg(timer),
                                                    u"DisableUnitFiles %1 false"_s.arg(timer), u"Reload"_s));
    EXPECT_THAT(manager.running(), IsEmpty());
    EXPECT_THAT(manager.enabled(), IsEmpty());
    EXPECT_THAT(QDir(units).entryList(QDir::Files), IsEmpty());
    EXPECT_EQ(device.errorLog(), QString());
    device.stop();
    const auto afterStop = notify();
    EXPECT_TRUE(afterStop->waitForFinished());
    EXPECT_EQ(afterStop->exitCode(), 0);
    EXPECT_TRUE(displays(0));
}
