/*
 * Drives the app's real window as a user would: it finds visible items by object name, sends them
 * touch, mouse or key events, and reads back their properties and bounds. Most actions end in
 * `settle`, which waits until nothing on show moves and a new frame has been drawn, so the next
 * step meets items in their final places. `tap` and `drag` settle beforehand too, while `tapAt`
 * trusts the position it is given.
 */
#include "support/Window.h"

#include "components/ScreenHost.h"
#include "support/Printing.h"
#include "support/Waiting.h"

#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/// Topmost first.
QQuickItem *findIn(QQuickItem *parent, const std::function<bool(QQuickItem *)> &matches)
{
    QList<QQuickItem *> children = parent->childItems();
    std::ranges::stable_sort(children, std::greater(), &QQuickItem::z);
    // The search goes depth first: a match wins over the items inside it, and a hidden item is
    // passed over with all that it holds.
    for (QQuickItem *child : std::as_const(children)) {
        if (!child->isVisible())
            continue;
        if (QQuickItem *found = matches(child) ? child : findIn(child, matches))
            return found;
    }
    return nullptr;
}

bool isMoving(QQuickItem *item)
{
    if (const auto *host = qobject_cast<ScreenHost *>(item))
        return host->isMoving();
    // A pop-up is on show but not yet, or no longer, `opened` while it comes or goes, so that
    // counts as moving.
    if (item->inherits("QQuickPopupItem"))
        return !item->parent()->property("opened").toBool();
    return item->inherits("QQuickFlickable") && item->property("moving").toBool();
}

void scrollIntoView(QQuickItem *item)
{
    // Goes on past the first scrolling area, as areas may be nested; the place is mapped afresh
    // for each, after the inner ones have scrolled.
    for (QQuickItem *area = item->parentItem(); area; area = area->parentItem()) {
        if (!area->inherits("QQuickFlickable"))
            continue;
        const double middle = item->mapToItem(area, item->boundingRect().center()).y();
        // In an area 400 high, a middle at 450 is clamped to 390, so the content scrolls on by 60;
        // one between 10 and 390 stays. The inner maximum keeps the bounds in order for areas less
        // than 20 high.
        const double overshoot = middle - std::clamp(middle, 10.0, std::max(10.0, area->height() - 10));
        if (overshoot != 0)
            area->setProperty("contentY", area->property("contentY").toDouble() + overshoot);
    }
}

} // namespace

Window::Window(SolvaneMobileVede &application) : _main(application)
{
    if (!quick())
        qFatal("The window could not be loaded");
    EXPECT_TRUE(waitUntil([this] { return quick()->isExposed() && quick()->isActive(); }));
}

QQuickItem *Window::find(const QString &name) const
{
    QQuickItem *item = quick()->contentItem();
    // Each step is searched for inside the item of the step before, so "list/row" finds a row
    // within the list. A step without a match makes the whole result null.
    for (const QString &step : name.split(u'/')) {
        // A pop-up's name is not that of the item which shows it.
        const auto isNamed = [&step](QQuickItem *each) {
            return each->objectName() == step ||
                   (each->inherits("QQuickPopupItem") && each->parent()->objectName() == step);
        };
        item = item ? findIn(item, isNamed) : nullptr;
    }
    return item;
}

QAccessibleInterface *Window::reader(const QString &name) const
{
    // Qt keeps accessibility off until an assistive tool asks for it, so it is switched on here.
    QAccessible::setActive(true);
    QQuickItem *item = find(name);
    EXPECT_TRUE(item) << name << " is not on show";
    return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
}

bool Window::act(const QString &name, const QString &action)
{
    QAccessibleInterface *control = reader(name);
    QAccessibleActionInterface *actions = control ? control->actionInterface() : nullptr;
    // An action that the control does not offer gives false without failing the test; a control
    // that is not on show does both.
    if (!actions || !actions->actionNames().contains(action))
        return false;
    actions->doAction(action);
    settle();
    return true;
}

QVariant Window::property(const QString &name, const char *property) const
{
    const QQuickItem *item = find(name);
    EXPECT_TRUE(item) << name << " is not on show";
    return item ? item->property(property) : QVariant();
}

QRectF Window::bounds(const QString &name) const
{
    const QQuickItem *item = find(name);
    EXPECT_TRUE(item) << name << " is not on show";
    return item ? item->mapRectToScene({0, 0, item->width(), item->height()}) : QRectF();
}

void Window::tap(const QString &name)
{
    settle();
    QQuickItem *item = find(name);
    ASSERT_TRUE(item) << name << " is not on show";
    scrollIntoView(item);
    // The bounds are taken only now, as scrolling may have moved the item.
    tapAt(bounds(name).center());
}

void Window::tapAt(QPointF position)
{
    point(Phase::Press, position);
    point(Phase::Release, position);
    settle();
}

void Window::type(const QString &name, const QString &text)
{
    tap(name);
    // Selects and deletes the old text first, so that the new text replaces it. That arrives in
    // one piece as an input method's commit, the way an on-screen keyboard delivers it.
    QTest::keyClick(quick(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(quick(), Qt::Key_Delete);
    QInputMethodEvent input;
    input.setCommitString(text);
    ASSERT_TRUE(quick()->activeFocusItem());
    QGuiApplication::sendEvent(quick()->activeFocusItem(), &input);
    settle();
}

void Window::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(quick(), key, modifiers);
    settle();
}

QString Window::focused() const
{
    const QQuickItem *item = quick()->activeFocusItem();
    return item ? item->objectName() : QString();
}

void Window::drag(QPointF from, QPointF to, const std::function<void()> &whileHeld)
{
    constexpr int STEPS = 10;
    settle();
    point(Phase::Press, from);
    // Ten moves with 16 ms before each make the drag last at least 160 ms. From x = 0 to 100, the
    // third move is at 30.
    for (int step = 1; step <= STEPS; ++step) {
        runFor(16ms);
        point(Phase::Move, from + (to - from) * step / STEPS);
    }
    runFor(16ms);
    // Runs with the pointer resting at `to` and not yet released.
    if (whileHeld)
        whileHeld();
    point(Phase::Release, to);
    settle();
}

void Window::swipe(QPointF by)
{
    const QPointF middle(quick()->width() / 2.0, quick()->height() / 2.0);
    // In a window 400 wide, a swipe by 200 to the right goes from x = 100 to 300.
    drag(middle - by / 2, middle + by / 2);
}

void Window::rotate()
{
    const QSize turned = quick()->size().transposed();
    quick()->resize(turned);
    // The content takes the new size only once the window has handled the resize.
    EXPECT_TRUE(waitUntil([&] { return quick()->contentItem()->size() == turned; }));
    settle();
}

void Window::settle() const
{
    EXPECT_TRUE(waitUntil([this] { return !findIn(quick()->contentItem(), isMoving); }));
    // Layouts take their final places when a frame is drawn.
    bool drawn = false;
    // Connected before the frame is asked for, so that it cannot be missed.
    const auto watch = QObject::connect(quick(), &QQuickWindow::frameSwapped, [&drawn] { drawn = true; });
    quick()->update();
    EXPECT_TRUE(waitUntil([&drawn] { return drawn; }));
    // The connection refers to the local `drawn`, so it must not outlive this call.
    QObject::disconnect(watch);
}

QImage Window::grab() const
{
    settle();
    return quick()->grabWindow();
}

void Window::point(Phase phase, QPointF position)
{
    const QPoint at = position.toPoint();
    if (pointer == Pointer::Finger) {
        // One device serves the whole process, so a press and its release come from the same
        // screen.
        static QPointingDevice *const touchScreen = QTest::createTouchDevice();
        auto touch = QTest::touchEvent(quick(), touchScreen);
        // The touch is sent when `touch` goes out of scope, at the end of this block. All phases
        // use point 0, which makes them one finger.
        phase == Phase::Press ? touch.press(0, at) : phase == Phase::Move ? touch.move(0, at) : touch.release(0, at);
    } else if (phase == Phase::Move) {
        QTest::mouseMove(quick(), at, 16);
    } else if (phase == Phase::Press) {
        QTest::mousePress(quick(), Qt::LeftButton, {}, at);
    } else {
        QTest::mouseRelease(quick(), Qt::LeftButton, {}, at);
    }
}
