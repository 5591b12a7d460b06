/*
 * Checks that dragging over a long description turns to another ritual without scrolling the text,
 * while the wheel and the scroll bar scroll it without changing the ritual.
 */
#include "support/Device.h"

#include <QGuiApplication>

// On a tablet a vertical swipe changes the ritual anywhere, also over texts too long to fit, which still scroll.
TEST(ViewGoal, ATabletSwipesOverALongDescriptionAndScrollsItOtherwise)
{
    Device device({.window = true});
    Window &window = device.window();
    device.addRitual(u"Run"_s);
    device.addRitual(u"Write"_s);
    // Eighty sentences make the text too long for its place; a text that fits could not show
    // whether a drag scrolls.
    device.editRitual(u"Run"_s,
                      [](GoalVO &goal) { goal.description = u"Run far, and then a little further. "_s.repeated(80); });
    device.send(NavigationEvent{NavigationEvent::GO_MONTH_EVENT, u"Run"_s});
    window.settle();
    const auto texts = [&] { return window.find(u"idRitualTexts"_s); };

    for (const auto pointer : {Window::Pointer::Mouse, Window::Pointer::Finger}) {
        window.pointer = pointer;
        const QPointF over = window.bounds(u"idRitualTexts"_s).center();
        window.drag(over, over - QPointF(0, 120));
        EXPECT_EQ(window.text(u"idGoalName"_s), u"Write"_s);
        window.drag(over - QPointF(0, 120), over);
        EXPECT_EQ(window.text(u"idGoalName"_s), u"Run"_s);
        // The swipes must not have moved the text as well, not even by a little.
        EXPECT_EQ(texts()->property("contentY").toDouble(), 0);
    }

    const QPointF middle = window.bounds(u"idRitualTexts"_s).center();
    // An angle of -240 is two notches of a common wheel, towards the end of the text.
    QWheelEvent wheel(middle, window.quick()->mapToGlobal(middle), {}, {0, -240}, Qt::NoButton, {}, Qt::NoScrollPhase,
                      false);
    QGuiApplication::sendEvent(window.quick(), &wheel);
    window.settle();
    const double wheeled = texts()->property("contentY").toDouble();
    EXPECT_GT(wheeled, 0);

    const QRectF bar = window.bounds(u"idRitualTexts/idScrollBar"_s);
    // This drag is vertical like the swipes, but it starts on the bar and so must scroll.
    window.drag(bar.center() - QPointF(0, bar.height() / 3), bar.center());
    EXPECT_GT(texts()->property("contentY").toDouble(), wheeled + 50);
    EXPECT_EQ(window.text(u"idGoalName"_s), u"Run"_s);
}
