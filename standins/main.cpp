#include "standins/StandIn.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <csignal>
#include <iostream>
#include <stdexcept>
#include <sys/signalfd.h>

using namespace Qt::StringLiterals;

namespace {

struct Options {
    quint16 port;
    QString dataFolder;
};

// Needs the application object, which supplies the arguments and the name in the default data
// folder.
Options readOptions()
{
    const QCommandLineOption port(u"port"_s, u"The port on 127.0.0.1 (default 8642; 0 picks a free one)."_s, u"N"_s,
                                  u"8642"_s);
    const QCommandLineOption folder(u"data-dir"_s, u"The folder for accounts, records and notes."_s, u"DIR"_s,
                                    QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Stands in for Solvane's sync server and for Evernote."_s);
    parser.addHelpOption();
    parser.addOptions({port, folder});
    // Ends the program by itself after --help or an unknown option.
    parser.process(QCoreApplication::arguments());

    if (!parser.positionalArguments().isEmpty())
        throw std::runtime_error("unexpected argument " + parser.positionalArguments().constFirst().toStdString());
    bool isPort = false;
    // The conversion fails for text, negative numbers and anything above 65535, and isPort then
    // turns false.
    const Options options{parser.value(port).toUShort(&isPort), parser.value(folder)};
    if (!isPort)
        throw std::runtime_error("--port needs a number from 0 to 65535");
    if (options.dataFolder.isEmpty())
        throw std::runtime_error("--data-dir needs a folder");
    return options;
}

/// A descriptor that becomes readable on SIGTERM or SIGINT, which then no longer end the process by themselves.
int catchEndSignals()
{
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGTERM);
    sigaddset(&endSignals, SIGINT);
    // Without blocking, the default action would end the process before the descriptor could be
    // read.
    sigprocmask(SIG_BLOCK, &endSignals, nullptr);
    return signalfd(-1, &endSignals, SFD_CLOEXEC);
}

void print(const QString &line)
{
    // The flush lets a program that reads this output through a pipe see each line at once.
    std::cout << line.toStdString() << std::endl;
}

} // namespace

int main(int argc, char *argv[])
{
    // Comes first so that threads started later inherit the blocked signals; one that did not
    // could still be ended by them.
    const int endSignals = catchEndSignals();
    const QCoreApplication application(argc, argv);
    // Can only be made once the application exists, because it relies on the event dispatcher.
    const QSocketNotifier end(endSignals, QSocketNotifier::Read);
    QObject::connect(&end, &QSocketNotifier::activated, &QCoreApplication::quit);
    try {
        const Options options = readOptions();
        standin::StandIn standIn(options.dataFolder, options.port);
        standIn.setMailObserver(
            [](const standin::Mail &mail) { print(u"Mail to %1: %2. %3"_s.arg(mail.to, mail.subject, mail.text)); });
        // Nobody reads the request log here, so it need not grow.
        standIn.setFaults([&](const standin::Request &) {
            standIn.clearRequests();
            return standin::Fault::None;
        });
        // With port 0 the address is not known before the server has started.
        print(u"Listening on "_s + standIn.baseUrl());
        print(
            u"Evernote consumer key %1, secret %2"_s.arg(standin::DefaultConsumerKey, standin::DefaultConsumerSecret));
        print(u"Data in "_s + options.dataFolder);
        // Runs inside the block because the server lives only as long as its scope.
        return QCoreApplication::exec();
    } catch (const std::runtime_error &error) {
        std::cerr << "solvane-standin: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
