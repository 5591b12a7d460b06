/*
 * Runs the program on a virtual X display, where a Python script reads and operates it over the
 * accessibility bus, and compares the lines that the script prints with the expected ones. The
 * private bus comes first, then the display, then the reader flag, then the program and last the
 * script. The program and the script must share the same display, so its number goes to both.
 */
#include "support/Device.h"
#include "support/PrivateBus.h"

#include <QDBusInterface>
#include <QDBusVariant>
#include <QStandardPaths>

namespace {

/// Debian's own Python, which has the bindings of the accessibility bus.
const QString PYTHON = u"/usr/bin/python3"_s;

bool canRead()
{
    // Without Xvfb no Python is started. An interpreter that can't run gives a negative result
    // instead of 0, so that too counts as unable to read.
    return !QStandardPaths::findExecutable(u"Xvfb"_s).isEmpty() &&
           QProcess::execute(PYTHON, {u"-c"_s, u"import pyatspi"_s}) == 0;
}

} // namespace

TEST(ScreenReaderDesktop, HearsAndPressesTheProgramOverTheRealAccessibilityBus)
{
    if (!canRead())
        GTEST_SKIP() << "This machine has no X server or no screen reader bindings";
    if (!PrivateBus::enter())
        return;
    // With -displayfd 1 the server picks a free display and writes its number to standard output,
    // so a line "99" becomes ":99" below.
    Daemon screen(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-nolisten"_s, u"tcp"_s});
    ASSERT_TRUE(waitUntil([&] { return screen.canReadLine(); }));
    const QString display = u':' + QString::fromLatin1(screen.readLine().trimmed());
    // A screen reader says that it is there before the program starts.
    QDBusInterface status(u"org.a11y.Bus"_s, u"/org/a11y/bus"_s, u"org.freedesktop.DBus.Properties"_s);
    ASSERT_TRUE(
        status.call(u"Set"_s, u"org.a11y.Status"_s, u"ScreenReaderEnabled"_s, QVariant::fromValue(QDBusVariant(true)))
            .errorMessage()
            .isEmpty());

    const QTemporaryDir data;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DISPLAY"_s, display);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    Daemon program(u"env"_s, {u"DISPLAY="_s + display, u"QT_QPA_PLATFORM=xcb"_s, QStringLiteral(SOLVANE_PROGRAM),
                              u"--device"_s, u"tablet"_s, u"--data-dir"_s, data.path()});
    QProcess reader;
    reader.setProcessEnvironment(environment);
    // Errors of the script go to the test's own error output, so its standard output holds just
    // the lines compared below.
    reader.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    reader.start(PYTHON, {QStringLiteral(SOLVANE_READER)});
    ASSERT_TRUE(waitUntil([&] { return reader.state() == QProcess::NotRunning; }, 60s));
    EXPECT_EQ(reader.exitCode(), 0);
    // Each screen and pop-up gives the keyboard to its first control, and the reader's Press and Toggle act.
    EXPECT_EQ(QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
              (QStringList{u"focus: push button 'Skip' '' focused"_s, u"password text '' 'Password'"_s,
                           u"reads '\u25CF\u25CF\u25CF\u25CF\u25CF\u25CF\u25CF'"_s,
                           u"dialog 'Welcome to Solvane' '' focused"_s, u"focus: push button 'OK' '' focused"_s,
                           u"focus: push button 'Rituals and settings' '' focused"_s,
                           u"focus: push button 'Help' '' focused"_s, u"check box 'Monday' '' checked"_s,
                           u"check box 'Deactivate, but keep its pearls' ''"_s}));
}
