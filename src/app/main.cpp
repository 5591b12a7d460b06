#include "app/CommandLine.h"
#include "app/MainWindow.h"
#include "app/SolvaneMobileVede.h"
#include "platform/FolderClaim.h"
#include "platform/Session.h"

#include <QGuiApplication>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

void say(QString text)
{
    // A path may hold line breaks; the text still takes one line.
    text.replace(u'\n', u"\\n"_s).replace(u'\r', u"\\r"_s);
    std::fprintf(stderr, "solvane: %s\n", qUtf8Printable(text));
}

int fail(const QString &reason)
{
    say(reason);
    return EXIT_FAILURE;
}

/// Says why, and shows it to a user who is looking; a later start brings the message forward.
int cannotRun(const QString &reason, const StartRequests *requests)
{
    fail(reason);
    if (Session::isWatched()) {
        MainWindow message(reason);
        message.comeForwardFor(requests);
        QGuiApplication::exec();
    }
    return EXIT_FAILURE;
}

/// Shows the app until it ends, or until its database turns out to be damaged.
int run(SolvaneMobileVede &application, const StartRequests *requests)
{
    const DatabaseHelper &database = application.instances.database;
    {
        MainWindow main(application);
        if (!main.window())
            return fail(u"The window could not be loaded."_s);
        main.comeForwardFor(requests);
        if (requests) {
            // A later start, such as the reminder's notifier, asks the running program what it would have done.
            QObject::connect(requests, &StartRequests::arrived, &main, [&application](const StartRequest &request) {
                const CommandLine later =
                    CommandLine::parse(QStringList{QCoreApplication::applicationFilePath()} + request.arguments);
                if (!later.mistake)
                    application.follow(later);
            });
        }
        // Also a sign for whoever cannot see the window that the app is up.
        main.firstLoadDrawn = [&application] {
            say(u"Running, with the data in %1"_s.arg(application.platform.folders.path()));
        };
        QObject::connect(&database, &DatabaseHelper::failed, qApp, [] { QCoreApplication::exit(EXIT_FAILURE); });
        const int status = QGuiApplication::exec();
        if (!database.failure())
            return status;
    }
    return cannotRun(*database.failure(), requests);
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    const CommandLine line = CommandLine::parse(arguments);
    if (line.mistake)
        return fail(*line.mistake);
    if (line.help) {
        std::puts(CommandLine::USAGE);
        return EXIT_SUCCESS;
    }

    QGuiApplication::setApplicationName(u"Solvane"_s);
    QGuiApplication::setDesktopFileName(u"solvane"_s);
    if (!Session::hasDisplay())
        return fail(u"There is no display to open a window on."_s);

    // The web view, which is loaded only for signing in to Evernote, needs this from the start.
    QGuiApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QGuiApplication qt(argc, argv);

    // Before anything in the data folder is read or written: two programs on one folder lose each other's taps.
    const StorageFolders folders(line.dataDir.isEmpty() ? StorageFolders::standardLocation() : line.dataDir);
    const FolderClaim claim(folders.path(), StartRequest::ofThisStart(arguments));
    if (claim.outcome() == FolderClaim::Outcome::HandedOver)
        return EXIT_SUCCESS;
    if (claim.outcome() == FolderClaim::Outcome::Unanswered)
        return fail(u"The data folder '%1' is in use by another program, which does not answer."_s.arg(folders.path()));
    if (claim.outcome() != FolderClaim::Outcome::Holds || !folders.prepare())
        return fail(u"The data folder '%1' cannot be written to."_s.arg(folders.path()));
    Session::quitOnTermination();

    SolvaneMobileVede application(
        Platform::desktop(line.deployment, line.device(), folders, std::make_shared<SystemClock>()));
    if (const auto failure = application.start())
        return cannotRun(*failure, claim.requests());
    application.follow(line);
    return run(application, claim.requests());
}
