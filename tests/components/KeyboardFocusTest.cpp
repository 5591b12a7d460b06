/*
 * Drives the window by keys and taps and checks by name which control holds the keyboard. Pop-ups
 * must keep Tab inside and pass the keyboard on when Escape closes them, and a new screen must
 * give it to its first control. tabStops walks the Tab order and is called while a pop-up is open,
 * where a list of one name proves that Tab can't leave.
 */
#include "support/Device.h"

namespace {

/// The names of what Tab visits from where the keyboard stands, until it comes round.
QStringList tabStops(Window &window)
{
    // The starting control is counted before any Tab, so a pop-up with one control gives a list of
    // one. The walk ends at the first name seen before, or after 30 presses if none repeats.
    QStringList stops{window.focused()};
    for (int step = 0; step < 30; ++step) {
        window.press(Qt::Key_Tab);
        if (stops.contains(window.focused()))
            break;
        stops.append(window.focused());
    }
    return stops;
}

} // namespace

TEST(KeyboardFocus, TheWelcomeAfterSkipHoldsTheKeyboardUntilEscapeGivesItToTheWeek)
{
    Device device({.window = true, .settings = {}});
    Window &window = device.window();
    ASSERT_EQ(device.screen().id(), ScreenId::SignUp);
    EXPECT_EQ(window.focused(), u"idSkip"_s);

    window.press(Qt::Key_Return);
    ASSERT_TRUE(window.shows(u"idGettingStarted"_s));
    EXPECT_EQ(tabStops(window), QStringList{u"idOK"_s});
    const QAccessibleInterface *popUp = window.reader(u"idGettingStarted"_s);
    ASSERT_TRUE(popUp);
    EXPECT_EQ(popUp->role(), QAccessible::Dialog);
    EXPECT_EQ(popUp->text(QAccessible::Name), u"Welcome to Solvane"_s);

    window.press(Qt::Key_Escape);
    EXPECT_FALSE(window.shows(u"idGettingStarted"_s));
    EXPECT_EQ(window.focused(), u"idSettingsButton"_s);
}

TEST(KeyboardFocus, AMessageKeepsTabWithinItAndGivesTheKeyboardBackWhereItCameFrom)
{
    Device device({.window = true});
    device.addRitual(u"Run"_s);
    Window &window = device.window();
    window.settle();
    // The button is reached by Tab and not by a tap, so that the keyboard really stands on it when
    // the message opens.
    for (int step = 0; step < 10 && window.focused() != u"idSyncButton"_s; ++step)
        window.press(Qt::Key_Tab);
    ASSERT_EQ(window.focused(), u"idSyncButton"_s);

    window.press(Qt::Key_Space);
    ASSERT_TRUE(window.shows(u"idAlertCloseButton"_s));
    EXPECT_EQ(tabStops(window), QStringList{u"idAlertCloseButton"_s});
    EXPECT_EQ(window.reader(u"alert"_s)->text(QAccessible::Name), u"Sync"_s);
    window.press(Qt::Key_Escape);
    EXPECT_FALSE(window.shows(u"idAlertCloseButton"_s));
    EXPECT_EQ(window.focused(), u"idSyncButton"_s);
    // Qt Quick sets visualFocus just for focus that came by key, so the focus given back must
    // still count as such.
    EXPECT_TRUE(window.find(u"idSyncButton"_s)->property("visualFocus").toBool());
}

TEST(KeyboardFocus, EachNewScreenGivesTheKeyboardToItsFirstControl)
{
    Device device({.window = true});
    device.addRitual(u"Run"_s);
    Window &window = device.window();
    window.settle();
    EXPECT_EQ(window.focused(), u"idSettingsButton"_s);

    struct Step {
        QString tapped;
        QString focused;
    };
    // The steps form a chain: each tap acts on the screen that the one before it opened, so they
    // can't be reordered or dropped singly.
    const QList<Step> steps{
        {u"idSettingsButton"_s, u"idHome"_s}, {u"addGoal"_s, u"idHelp"_s},      {u"cancelButton"_s, u"idHome"_s},
        {u"idHome"_s, u"idSettingsButton"_s}, {u"idRitual:Run"_s, u"idHome"_s}, {u"idHome"_s, u"idSettingsButton"_s},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.tapped.toStdString());
        window.tap(step.tapped);
        EXPECT_EQ(window.focused(), step.focused);
    }
}
