#include "Figures.h"
#include "LongHistory.h"

#include <QTest>

namespace {

constexpr int SAMPLES = 51;

/// The milliseconds from an action to the end of the frame that follows it.
double timeToFrame(QQuickWindow *window, const std::function<void()> &action)
{
    // The frame may come while a pointer event is still being delivered, before an event loop could wait for it.
    bool painted = false;
    const QObject watcher;
    QObject::connect(window, &QQuickWindow::frameSwapped, &watcher, [&painted] { painted = true; });
    return timeOf([&] {
        action();
        while (!painted)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    });
}

/// Compares paging by the next arrow with the page's bare queries and one repaint of the whole window.
void measurePage(const char *name, const LongHistory &device, const std::function<void()> &bareQueries)
{
    Window &window = device.window();
    QQuickWindow *quick = window.quick();
    const QPoint arrow = window.bounds(u"nextArrow"_s).center().toPoint();

    const auto page = [&] {
        const QDate before = device->app.dateDealings().currentDate();
        QTest::mousePress(quick, Qt::LeftButton, {}, arrow);
        window.settle();
        const double time = timeToFrame(quick, [&] { QTest::mouseRelease(quick, Qt::LeftButton, {}, arrow); });
        EXPECT_GT(device->app.dateDealings().currentDate(), before);
        return time;
    };
    const auto floor = [&] {
        // The renderer paints only what has changed, and a new window colour changes everything.
        const QColor other = QColor::fromRgb(quick->color().rgb() ^ 1);
        return timeOf(bareQueries) + timeToFrame(quick, [&] { quick->setColor(other); });
    };
    Figure::compare(name, 3, SAMPLES, page, floor);
}

void measureIdle(const LongHistory &device)
{
    device.window().settle();
    runFor(500ms);
    int frames = 0;
    QObject counter;
    QObject::connect(device.window().quick(), &QQuickWindow::frameSwapped, &counter, [&frames] { ++frames; });
    for (int tenth = 0; tenth < 50; ++tenth) {
        runFor(100ms);
        device.clock->advance(100ms);
    }
    Figure::report("idle_frames", frames, 0);
}

} // namespace

void measureScreens()
{
    const LongHistory device({.window = true});
    Bare bare(device);
    DateDealings &dates = device->app.dateDealings();
    device.clock->advance(2s);

    device.show(SUNDAY.addYears(-10));
    measurePage("page_frame", device, [&] { bare.readWeek(dates.getCurrentDateVO()->week); });
    measureIdle(device);

    device.window().tap(u"idRitual:Ritual 8"_s);
    const GoalVO ritual = device.ritual(u"Ritual 8"_s);
    measurePage("month_frame", device, [&] { bare.readMonth(*dates.getCurrentDateVO(), ritual); });
}
