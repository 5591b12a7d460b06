/*
 * Turns the arguments into a `CommandLine` whose defaults give way to the options that were set.
 * The first problem found ends the parse with a result that carries a `mistake`, which callers
 * must check before they use the rest. The address is checked last, since a configuration file may
 * replace the deployment of the build.
 */
#include "app/CommandLine.h"

#include "export/ServiceAddress.h"

#include <QCommandLineParser>

using namespace Qt::StringLiterals;

CommandLine CommandLine::parse(const QStringList &arguments)
{
    const QCommandLineOption device(u"device"_s, {}, u"kind"_s);
    const QCommandLineOption dataDir(u"data-dir"_s, {}, u"dir"_s);
    const QCommandLineOption config(u"config"_s, {}, u"file"_s);
    const QCommandLineOption help(QStringList{u"h"_s, u"help"_s});
    const QCommandLineOption reminder(u"reminder"_s);
    QCommandLineParser parser;
    parser.addOptions({device, dataDir, config, help, reminder});
    // `parse` hands errors back, where `process` would end the program, and a running app parses
    // the arguments of later starts too. The first entry is skipped as the program's name.
    if (!parser.parse(arguments))
        return {.mistake = parser.errorText()};
    if (!parser.positionalArguments().isEmpty())
        return {.mistake = u"Unexpected argument '%1'."_s.arg(parser.positionalArguments().first())};

    CommandLine line{.dataDir = parser.value(dataDir), .help = parser.isSet(help), .reminder = parser.isSet(reminder)};
    if (parser.isSet(device)) {
        const QString kind = parser.value(device);
        if (kind != u"phone" && kind != u"tablet")
            return {.mistake = u"The device must be 'phone' or 'tablet', not '%1'."_s.arg(kind)};
        // Only the function is chosen here; `main` calls it once the Qt application exists.
        line.device = kind == u"phone" ? &DeviceFacts::phone : &DeviceFacts::tablet;
    }
    if (parser.isSet(config)) {
        const auto deployment = Deployment::fromFile(parser.value(config));
        if (!deployment)
            return {.mistake = u"The configuration file '%1' cannot be read."_s.arg(parser.value(config))};
        line.deployment = *deployment;
    }
    // The sign-in sends the password's digest, and every request the session's cookie.
    if (!ServiceAddress::isSafe(QUrl(line.deployment.BASE_URL)))
        return {.mistake = u"BASE_URL '%1' must be https, or http to this device."_s.arg(line.deployment.BASE_URL)};
    return line;
}
