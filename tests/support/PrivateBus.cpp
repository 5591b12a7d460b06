/*
 * Runs the current test a second time in a child process under a session bus of its own, and
 * starts the services it needs there. An environment variable marks the child, where `enter`
 * returns true at once; in the parent it blocks until the child ends, reports a failure with the
 * child's output, and returns false.
 */
#include "support/PrivateBus.h"

#include "support/Waiting.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTemporaryDir>

#include <csignal>
#include <gtest/gtest.h>
#include <sys/prctl.h>

using namespace Qt::StringLiterals;

namespace {
constexpr const char *MARK = "SOLVANE_PRIVATE_BUS";
constexpr int LONGEST_RUN_MS = 300'000;
} // namespace

bool PrivateBus::isInside()
{
    return qEnvironmentVariableIsSet(MARK);
}

bool PrivateBus::enter()
{
    if (isInside())
        return true;

    // Lives until the child has ended, so services write their files here and not in the user's
    // home.
    const QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(MARK), u"1"_s);
    environment.insert(u"HOME"_s, home.path());
    for (const char *desktop : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION"})
        environment.remove(QString::fromLatin1(desktop));

    const testing::TestInfo *test = testing::UnitTest::GetInstance()->current_test_info();
    const QString filter =
        u"--gtest_filter=%1.%2"_s.arg(QLatin1StringView(test->test_suite_name()), QLatin1StringView(test->name()));
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(u"dbus-run-session"_s, {u"--"_s, QCoreApplication::applicationFilePath(), filter});
    // `dbus-run-session` passes on the exit code of the program it runs, so a failed test in the
    // child arrives here as a code other than 0. A run past the limit of 300 seconds counts as
    // failed too.
    const bool passed =
        run.waitForFinished(LONGEST_RUN_MS) && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
    EXPECT_TRUE(passed) << run.errorString().toStdString() << '\n' << run.readAll().toStdString();
    return false;
}

bool PrivateBus::waitForService(const QString &name)
{
    const QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    return bus && waitUntil([&] { return bus->isServiceRegistered(name).value(); });
}

Daemon::Daemon(const QString &program, const QStringList &arguments)
{
    setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    setProcessChannelMode(ForwardedErrorChannel);
    start(program, arguments);
    EXPECT_TRUE(waitForStarted()) << program.toStdString() << " does not start";
}

Daemon::~Daemon()
{
    // Ended and awaited here, because the destructor of QProcess would kill a program that still
    // runs.
    terminate();
    waitForFinished();
}

KeyringDaemon::KeyringDaemon()
    : Daemon(u"gnome-keyring-daemon"_s, {u"--foreground"_s, u"--unlock"_s, u"--components=secrets"_s})
{
    write("password");
    // The daemon reads the password up to the end of its input, so it unlocks nothing until the
    // channel is closed.
    closeWriteChannel();
    EXPECT_TRUE(PrivateBus::waitForService(u"org.freedesktop.secrets"_s));
}
