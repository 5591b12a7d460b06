/*
 * Drives the week screen by key presses alone and checks where the keyboard stands, how the pearls
 * change and which screen opens. The fixture sets up two rituals and a settled window, and each
 * test then walks from item to item, so every key press depends on where the one before it left
 * the keyboard. Pearls are compared as strings with one character a day from Sunday: G for gold, B
 * for blue, a dot for none.
 */
#include "support/Device.h"

namespace {

/// Run on Mondays and Wednesdays, and Read firmly on Thursdays, in the week of Wednesday 1 July.
struct Keyboard : Device {
    explicit Keyboard(const DeviceFacts &facts) : Device({.facts = facts, .window = true})
    {
        // Weekdays are bits that start with 1 for Sunday, so 2 + 8 is Monday and Wednesday, and
        // the 16 in the next mask is Thursday.
        addRitual(u"Run"_s, 2 + 8);
        addRitual(u"Read"_s, 128 + 16, u"Fun"_s);
        clock->advance(1s);
        window().settle();
    }

    /// The items that the Tab key visits, from the one that has the keyboard on, until it comes round.
    [[nodiscard]] QStringList tabStops() const
    {
        QStringList stops{window().focused()};
        // Twenty steps bound the walk in case no stop comes up twice. On a repeat the keyboard is
        // left on the repeated item, and the tests carry on from there.
        for (int step = 0; step < 20; ++step) {
            window().press(Qt::Key_Tab);
            if (stops.contains(window().focused()))
                break;
            stops.append(window().focused());
        }
        return stops;
    }
    void press(const QList<Qt::Key> &keys) const
    {
        for (const Qt::Key key : keys)
            window().press(key);
    }
};

} // namespace

TEST(WeekKeys, ATabletMarksFillsUpAndOpensAMonthWithKeysAlone)
{
    Keyboard week(DeviceFacts::tablet());
    Window &window = week.window();
    EXPECT_EQ(week.tabStops(), (QStringList{u"idSettingsButton"_s, u"backArrow"_s, u"nextArrow"_s, u"idSyncButton"_s,
                                            u"idCommitmentMode"_s, u"idLaunchBrowser"_s, u"idPearl:Run, Wednesday"_s}));
    // Tab has come round to the settings; back to the grid, where the keyboard last stood.
    window.press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(window.focused(), u"idPearl:Run, Wednesday"_s);

    window.press(Qt::Key_Space);
    week.clock->advance(500ms);
    // Left goes to Run on Tuesday and Down to Read on Tuesday, where two presses step from empty
    // through gold to blue.
    week.press({Qt::Key_Left, Qt::Key_Down, Qt::Key_Return, Qt::Key_Return});
    EXPECT_EQ(window.focused(), u"idPearl:Read, Tuesday"_s);
    week.clock->advance(500ms);
    EXPECT_EQ(week.pearls(u"Run"_s, SUNDAY) + week.pearls(u"Read"_s, SUNDAY), u"...G.....B...."_s);

    // Up passes Run and reaches Tuesday's letter, the third, so Right lands on Wednesday's.
    week.press({Qt::Key_Up, Qt::Key_Up, Qt::Key_Right});
    EXPECT_EQ(window.focused(), u"idDayLetter4"_s);
    window.press(Qt::Key_Return);
    // The fill-up turns empty days blue up to and including Wednesday, and leaves Run's gold
    // Wednesday as it was.
    EXPECT_EQ(week.pearls(u"Run"_s, SUNDAY) + week.pearls(u"Read"_s, SUNDAY), u"BBBG...BBBB..."_s);

    week.press({Qt::Key_Down, Qt::Key_End, Qt::Key_Home});
    EXPECT_EQ(window.focused(), u"idRitual:Run"_s);
    window.press(Qt::Key_Up);
    EXPECT_EQ(window.focused(), u"idAwesomeButton"_s);
    window.press(Qt::Key_Down);
    window.press(Qt::Key_Return);
    EXPECT_EQ(week.screen().id(), ScreenId::ViewGoal);
    EXPECT_EQ(window.text(u"idGoalName"_s), u"Run"_s);
}

TEST(WeekKeys, APhoneMarksFillsUpAndOpensAMonthWithKeysAlone)
{
    Keyboard week(DeviceFacts::phone());
    Window &window = week.window();
    EXPECT_EQ(week.tabStops(),
              (QStringList{u"idSettingsButton"_s, u"idDatePearlDay"_s, u"idSyncButton"_s, u"idCommitmentMode"_s,
                           u"idLaunchBrowser"_s, u"backArrow"_s, u"nextArrow"_s, u"idPearl:Run, Wednesday"_s}));

    window.press(Qt::Key_Tab, Qt::ShiftModifier);
    week.press({Qt::Key_Space, Qt::Key_Down, Qt::Key_Enter});
    week.clock->advance(500ms);
    EXPECT_EQ(week.pearls(u"Run"_s, SUNDAY) + week.pearls(u"Read"_s, SUNDAY), u"...G......G..."_s);

    // From the grid, Tab wraps to the settings and then reaches the day's label, which fills up
    // here as a day letter does on the tablet.
    week.press({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return});
    EXPECT_EQ(week.pearls(u"Run"_s, SUNDAY) + week.pearls(u"Read"_s, SUNDAY), u"BBBG...BBBG..."_s);

    // Paged by the keyboard, the grid keeps its place on the new day.
    for (int stop = 0; stop < 5; ++stop)
        window.press(Qt::Key_Tab);
    EXPECT_EQ(window.focused(), u"nextArrow"_s);
    week.press({Qt::Key_Return, Qt::Key_Tab});
    EXPECT_EQ(window.focused(), u"idPearl:Read, Thursday"_s);
    // An upright phone shows a single day, so Left leaves the pearl for the ritual's name, Up
    // moves to Run's name, and Space opens it.
    week.press({Qt::Key_Left, Qt::Key_Up, Qt::Key_Space});
    EXPECT_EQ(week.screen().id(), ScreenId::ViewGoal);
    EXPECT_EQ(window.text(u"idGoalName"_s), u"Run"_s);
}

TEST(WeekKeys, TheKeyboardStaysOnWhatIsShown)
{
    Keyboard week(DeviceFacts::tablet());
    Window &window = week.window();
    window.press(Qt::Key_Tab, Qt::ShiftModifier);
    window.press(Qt::Key_Down);
    EXPECT_EQ(window.focused(), u"idPearl:Read, Wednesday"_s);

    // Daily Focus Mode hides Read on Wednesday.
    window.press(Qt::Key_Tab, Qt::ShiftModifier);
    window.press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(window.focused(), u"idCommitmentMode"_s);
    window.press(Qt::Key_Return);
    // The limit of six keeps a grid that Tab cannot reach from looping for ever; the check below
    // then fails instead.
    for (int stop = 0; stop < 6 && !window.focused().startsWith(u"idPearl"_s); ++stop)
        window.press(Qt::Key_Tab);
    EXPECT_EQ(window.focused(), u"idPearl:Run, Wednesday"_s);

    week.deleteRitual(u"Run"_s);
    EXPECT_EQ(window.focused(), u"idAwesomeButton"_s) << "No ritual is due on Wednesday now";
}
