/*
 * Times the program until its first load is drawn and reads its peak memory, both against a floor
 * program run the same way, then divides the time at a tenfold history by the ordinary one. Every
 * sample is a fresh process: `start` launches it, waits for its word on the error channel, reads
 * `/proc` and kills it.
 */
#include "Figures.h"
#include "LongHistory.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

constexpr int SAMPLES = 11;
// Taken off the program's time but not off the floor's: a run of 900 ms counts as 700.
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
    // The program's startup category is silent below warnings, so without this rule its line with
    // "drawn" would not come.
    environment.insert(u"QT_LOGGING_RULES"_s, u"solvane.startup.info=true"_s);
    process.setProcessEnvironment(environment);
    process.setReadChannel(QProcess::StandardError);

    Start measured;
    measured.milliseconds = timeOf([&] {
        process.start(program, arguments);
        // The output is gathered, so a word split over two reads is still found. A timeout or an
        // early exit ends the whole benchmark.
        for (QByteArray said; !said.contains("drawn"); said += process.readAll()) {
            if (!process.waitForReadyRead())
                qFatal("%s drew nothing: %s", qPrintable(program), said.constData());
        }
    });
    // Read before the kill, since the entry goes away with the process. Without a match the figure
    // is 0.
    QFile status(u"/proc/%1/status"_s.arg(process.processId()));
    status.open(QIODevice::ReadOnly);
    measured.peakKilobytes =
        QRegularExpression(uR"(VmHWM:\s*(\d+))"_s).match(QString::fromLatin1(status.readAll())).captured(1).toDouble();
    process.kill();
    process.waitForFinished();
    return measured;
}

} // namespace

void measureStart(LongHistory &tenfold)
{
    // Both start from a file that has been opened before, as every start but the first does.
    LongHistory device({.now = QDateTime::currentDateTime()});
    const auto app = [](LongHistory &history) {
        history.stop();
        // The temporary writes the file when it is destroyed at the end of this statement, so
        // before the program starts.
        QSettings(history.path(u"config.ini"_s), QSettings::IniFormat).setValue("BASE_URL", history.options.baseUrl);
        return [&history] {
            return start(QStringLiteral(SOLVANE_PROGRAM), {u"--device"_s, u"tablet"_s, u"--data-dir"_s, history.path(),
                                                           u"--config"_s, history.path(u"config.ini"_s)});
        };
    };
    const auto once = app(device);
    const auto tenTimes = app(tenfold);
    const auto floor = [] { return start(QStringLiteral(EMPTY_WINDOW)); };

    const double time = Figure::compare(
        "start_time", 3, SAMPLES, [&] { return once().milliseconds - FIXED_WAIT_MS; },
        [&] { return floor().milliseconds; });
    Figure::compare(
        "start_memory", 1.7, SAMPLES, [&] { return once().peakKilobytes; }, [&] { return floor().peakKilobytes; });
    const double tenfoldTime = Figure::measure(
        "start_time at ten times", SAMPLES, [&] { return tenTimes().milliseconds - FIXED_WAIT_MS; },
        [&] { return floor().milliseconds; });
    Figure::report("start_growth", tenfoldTime / time, GROWTH_LIMIT);
}
