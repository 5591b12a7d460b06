/*
 * Runs the benchmark program and turns its results into an exit code. Main prepares the
 * environment, builds the large history only when a wanted figure needs it, and then calls the
 * measuring functions. Figure::measure has Google Benchmark take the samples and divides the app's
 * median by the floor's, while Figure::report prints a value and counts it in figuresOverLimit
 * when it exceeds its limit.
 */
#include "Figures.h"
#include "LongHistory.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

namespace {

int figuresOverLimit = 0;

/// Takes the medians that Google Benchmark works out, and prints nothing.
struct Medians : benchmark::BenchmarkReporter {
    bool ReportContext(const Context & /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.aggregate_name == "median") {
                app = run.counters.at("app");
                floor = run.counters.at("floor");
            }
        }
    }

    double app = 0;
    double floor = 0;
};

} // namespace

double Figure::measure(const char *name, int samples, const Sample &app, const Sample &floor)
{
    // An unwanted figure counts as 1, so that a caller can still divide by it.
    if (!wanted({name}))
        return 1;
    const auto takeSamples = [&](benchmark::State &state) {
        while (state.KeepRunning()) {
            state.counters["app"] = app();
            state.counters["floor"] = floor();
        }
    };
    // Each repetition runs the loop once, so app and floor are sampled in turns and a drift in the
    // machine's speed touches both. The medians are taken over the repetitions.
    benchmark::RegisterBenchmark(name, takeSamples)->Iterations(1)->Repetitions(samples);
    Medians medians;
    benchmark::RunSpecifiedBenchmarks(&medians);
    // Otherwise the next call would run this benchmark again, after the samples it refers to have
    // gone.
    benchmark::ClearRegisteredBenchmarks();

    if (qEnvironmentVariableIsSet("SOLVANE_BENCH_DETAILS"))
        std::fprintf(stderr, "# %s: %.3f against %.3f\n", name, medians.app, medians.floor);
    return medians.app / medians.floor;
}

double Figure::compare(const char *name, double limit, int samples, const Sample &app, const Sample &floor)
{
    const double value = measure(name, samples, app, floor);
    report(name, value, limit);
    return value;
}

void Figure::report(const char *name, double value, double limit)
{
    if (!wanted({name}))
        return;
    std::printf("%s %.2f %g\n", name, value, limit);
    std::fflush(stdout);
    // Written this way round, a value that is not a number, such as 0 / 0, counts as over. A value
    // equal to its limit passes.
    if (!(value <= limit))
        ++figuresOverLimit;
}

bool Figure::wanted(std::initializer_list<const char *> names)
{
    // For a profile of one figure: the others are then neither sampled nor reported.
    const QByteArray only = qgetenv("SOLVANE_BENCH_ONLY");
    // The variable holds the start of a name: "month" picks month_page and month_frame.
    return only.isEmpty() ||
           std::ranges::any_of(names, [&](const char *name) { return QByteArray(name).startsWith(only); });
}

double timeOf(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Figure::Sample timed(std::function<void()> work)
{
    return [work = std::move(work)] { return timeOf(work); };
}

int main(int argc, char *argv[])
{
    const QTemporaryDir scratch;
    qputenv("XDG_RUNTIME_DIR", scratch.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // Otherwise each frame begins with five idle milliseconds, in the app and in its floor alike.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    benchmark::Initialize(&argc, argv);
    const QGuiApplication application(argc, argv);

    if (Figure::wanted({"week_page", "month_page", "pearl_store", "first_day", "download_store", "start"})) {
        // 500 rituals and the awesome goal over 780 weeks make 390,780 logs.
        LongHistory tenfold({.now = QDateTime::currentDateTime()}, LongHistory::WEEKS, LongHistory::RITUALS * 10);
        measureDatabase(tenfold);
        measureStart(tenfold);
    }
    if (Figure::wanted({"page_frame", "idle_frames", "month_frame"}))
        measureScreens();
    if (Figure::wanted({"first_sync"}))
        measureFirstSync();
    if (Figure::wanted({"reset_repair"}))
        measureResetRepair();
    // Expectations that fail outside a test are kept in the ad hoc result, and fail the run too.
    return figuresOverLimit == 0 && !testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed() ? 0 : 1;
}
