#include "Figures.h"
#include "LongHistory.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

constexpr int SAMPLES = 11;
constexpr double FIXED_WAIT_MS = 200;

struct Start {
    double milliseconds = 0;
    double peakKilobytes = 0;
};

/// Runs a program until it says that it has drawn what is waited for.
Start start(const QString &program, const QStringList &arguments = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_LOGGING_RULES"_s, u"solvane.startup.info=true"_s);
    process.setProcessEnvironment(environment);
    process.setReadChannel(QProcess::StandardError);

    Start measured;
    measured.milliseconds = timeOf([&] {
        process.start(program, arguments);
        for (QByteArray said; !said.contains("drawn"); said += process.readAll()) {
            if (!process.waitForReadyRead())
                qFatal("%s drew nothing: %s", qPrintable(program), said.constData());
        }
    });
    QFile status(u"/proc/%1/status"_s.arg(process.processId()));
    status.open(QIODevice::ReadOnly);
    measured.peakKilobytes =
        QRegularExpression(uR"(VmHWM:\s*(\d+))"_s).match(QString::fromLatin1(status.readAll())).captured(1).toDouble();
    process.kill();
    process.waitForFinished();
    return measured;
}

} // namespace

void measureStart()
{
    LongHistory device({.now = QDateTime::currentDateTime()});
    device.stop();
    QSettings(device.path(u"config.ini"_s), QSettings::IniFormat).setValue("BASE_URL", device.options.baseUrl);
    const auto app = [&device] {
        return start(QStringLiteral(SOLVANE_PROGRAM), {u"--device"_s, u"tablet"_s, u"--data-dir"_s, device.path(),
                                                       u"--config"_s, device.path(u"config.ini"_s)});
    };
    const auto floor = [] { return start(QStringLiteral(EMPTY_WINDOW)); };

    Figure::compare(
        "start_time", 3, SAMPLES, [&] { return app().milliseconds - FIXED_WAIT_MS; },
        [&] { return floor().milliseconds; });
    Figure::compare(
        "start_memory", 2, SAMPLES, [&] { return app().peakKilobytes; }, [&] { return floor().peakKilobytes; });
}
