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

/// The first item on show of that class, in the window's tree of items.
QQuickItem *partOf(QQuickItem *item, const char *type)
{
    if (item->inherits(type) && item->isVisible())
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = partOf(child, type))
            return found;
    }
    return nullptr;
}

/// Compares paging by the next arrow with the page's bare queries and one repaint of the part of the window that a
/// page changes, from the pictures that it already has.
void measurePage(const char *name, double limit, const LongHistory &device, const char *changedPart,
                 const std::function<void()> &bareQueries)
{
    Window &window = device.window();
    QQuickWindow *quick = window.quick();
    const QPoint arrow = window.bounds(u"nextArrow"_s).center().toPoint();
    QQuickItem *part = partOf(quick->contentItem(), changedPart);
    ASSERT_NE(part, nullptr) << changedPart;

    const auto page = [&] {
        const QDate before = device->app.dateDealings().currentDate();
        QTest::mousePress(quick, Qt::LeftButton, {}, arrow);
        window.settle();
        const double time = timeToFrame(quick, [&] { QTest::mouseRelease(quick, Qt::LeftButton, {}, arrow); });
        EXPECT_GT(device->app.dateDealings().currentDate(), before);
        return time;
    };
    const auto floor = [&] {
        // The renderer paints only what has changed, and an item moved by a pixel has changed all over. (A new window
        // colour would repaint nothing: the screens cover the window's own.) It is put back after the timing.
        const double x = part->x();
        const double time = timeOf(bareQueries) + timeToFrame(quick, [&] { part->setX(x + 1); });
        timeToFrame(quick, [&] { part->setX(x); });
        return time;
    };
    Figure::compare(name, limit, SAMPLES, page, floor);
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
    measurePage("page_frame", 3, device, "PearlGrid", [&] { bare.readWeek(dates.getCurrentDateVO()->week); });
    measureIdle(device);

    device.window().tap(u"idRitual:Ritual 8"_s);
    const GoalVO ritual = device.ritual(u"Ritual 8"_s);
    measurePage("month_frame", 2, device, "MonthSideItem", [&] { bare.readMonth(*dates.getCurrentDateVO(), ritual); });
}
