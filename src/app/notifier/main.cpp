// The daily reminder while Solvane is closed. The user's service manager starts it at the reminder's time, as
// `solvane-reminder SCHEDULE ID`; it shows the reminder that the schedule holds, and opens Solvane on its data
// folder at the reminder's dialog when the user selects it. It keeps quiet for a reminder that is no longer in the
// schedule, or not due now, and while Solvane runs on that folder, which then rings by itself.
#include "platform/Clock.h"
#include "platform/DesktopNotifications.h"
#include "platform/NotificationBubbles.h"
#include "platform/UserScope.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

bool programIsOpen(const QString &schedule)
{
    QLockFile open(DesktopNotifications::openMark(schedule));
    return !open.tryLock(0);
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication qt(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fputs("Usage: solvane-reminder SCHEDULE ID\n", stderr);
        return EXIT_FAILURE;
    }
    const QString &schedule = arguments[1];
    const QString &id = arguments[2];
    const auto reminder = NotificationSchedule::read(schedule).value(id);
    if (!reminder.time.isValid() || !NotificationSchedule::isDue(reminder, SystemClock().now()) ||
        programIsOpen(schedule))
        return EXIT_SUCCESS;

    NotificationBubbles bubbles;
    QObject::connect(&bubbles, &NotificationBubbles::problem, &qt, [](const QString &text) {
        std::fprintf(stderr, "solvane-reminder: %s\n", qUtf8Printable(text));
        QCoreApplication::exit(EXIT_FAILURE);
    });
    QObject::connect(&bubbles, &NotificationBubbles::selected, &qt, [&schedule] {
        // Opened meanwhile, the program is there already; a second one must not share its data folder.
        if (programIsOpen(schedule))
            return;
        // The manager ends the notifier's service with all of its processes, so the program needs a scope of its own.
        const QString program = QCoreApplication::applicationDirPath() + u"/solvane"_s;
        const auto failure =
            UserScope::launch(program, {u"--data-dir"_s, QFileInfo(schedule).absolutePath(), u"--reminder"_s});
        if (failure)
            std::fprintf(stderr, "solvane-reminder: %s\n", qUtf8Printable(*failure));
    });
    QObject::connect(&bubbles, &NotificationBubbles::closed, &qt, &QCoreApplication::quit);
    bubbles.show(id, reminder);
    return QCoreApplication::exec();
}
