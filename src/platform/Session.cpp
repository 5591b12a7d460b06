/*
 * Judges the display from the environment and Qt's platform name, and turns signals into an
 * ordinary exit: the handler writes to an eventfd, whose notifier ends the event loop.
 * `quitOnTermination` needs the application object, which owns the notifier.
 */
#include "platform/Session.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/eventfd.h>

bool Session::hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

bool Session::isWatched()
{
    return QGuiApplication::platformName() != u"offscreen" && QGuiApplication::platformName() != u"minimal";
}

void Session::quitOnTermination()
{
    // A signal handler may do next to nothing, so it only wakes the event loop.
    static const int wakeUp = eventfd(0, EFD_CLOEXEC);
    auto *notifier = new QSocketNotifier(wakeUp, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [notifier] {
        // Nothing reads the eventfd, so it stays readable, and an enabled notifier would fire
        // again and again.
        notifier->setEnabled(false);
        QCoreApplication::exit();
    });

    struct sigaction action = {};
    action.sa_handler = [](int) { eventfd_write(wakeUp, 1); };
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
}
