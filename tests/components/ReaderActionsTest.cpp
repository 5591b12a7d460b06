/*
 * Operates controls through their accessibility interface, as a screen reader would, and checks
 * that the program reacts as it does to a tap. One test walks through the screens with the press
 * action alone. The other flips check boxes with both actions and compares the role and state that
 * a reader gets through heard.
 */
#include "support/Device.h"

#include <QAccessible>

namespace {

const QString PRESS = QAccessibleActionInterface::pressAction();
const QString TOGGLE = QAccessibleActionInterface::toggleAction();

// Role and state are compared as one value, so a single failure message shows both.
struct Heard {
    QAccessible::Role role;
    bool checked;
    bool operator==(const Heard &) const = default;
};

// GoogleTest finds this by argument lookup, which needs it in the same namespace as Heard, and
// uses it to print values that differ.
void PrintTo(const Heard &heard, std::ostream *out)
{
    *out << "role " << heard.role << (heard.checked ? ", checked" : ", not checked");
}

Heard heard(const Window &window, const QString &name)
{
    const QAccessibleInterface *control = window.reader(name);
    // A control without a reader interface gives NoRole, so the comparison fails with a message
    // and no null is followed. The state is a bit field, and comparing it with 0 yields the bool
    // that the braces accept without narrowing.
    return control ? Heard{control->role(), control->state().checked != 0} : Heard{QAccessible::NoRole, false};
}

} // namespace

TEST(ReaderActions, EveryKindOfButtonDoesWhatATapDoes)
{
    Device device({.window = true});
    device.addRitual(u"Run"_s);
    Window &window = device.window();
    window.settle();

    struct Step {
        QString control;
        std::function<bool()> done;
    };
    // Each press starts from where the last one led, so the order matters: idSounds shows only
    // after sound was pressed, and idBack must bring sound back. The conditions capture by
    // reference and are evaluated after their press.
    const QList<Step> steps{
        {u"idSettingsButton"_s, [&] { return device.screen().id() == ScreenId::EditGoals; }},
        {u"idTabSettings"_s, [&] { return device.screen().id() == ScreenId::EditSettings; }},
        {u"sound"_s, [&] { return window.shows(u"idSounds"_s); }},
        {u"idSounds"_s, [&] { return window.property(u"idSounds"_s, "checked").toBool(); }},
        {u"idBack"_s, [&] { return window.shows(u"sound"_s); }},
        {u"idTabRituals"_s, [&] { return device.screen().id() == ScreenId::EditGoals; }},
        {u"idHome"_s, [&] { return device.screen().id() == ScreenId::UpdateGoals; }},
        {u"idAwesomeButton"_s, [&] { return device.screen().id() == ScreenId::ViewGoal; }},
        {u"idHome"_s, [&] { return device.screen().id() == ScreenId::UpdateGoals; }},
        {u"idRitual:Run"_s, [&] { return device.screen().id() == ScreenId::ViewGoal; }},
        {u"idHome"_s, [&] { return device.screen().id() == ScreenId::UpdateGoals; }},
        {u"idSyncButton"_s, [&] { return window.shows(u"idAlertCloseButton"_s); }},
        {u"idAlertCloseButton"_s, [&] { return !window.shows(u"idAlertCloseButton"_s); }},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.control.toStdString());
        // A reader offers each action once.
        QStringList actions = window.reader(step.control)->actionInterface()->actionNames();
        // removeDuplicates returns how many entries it took out, so 0 means that no action was
        // listed twice.
        EXPECT_EQ(actions.removeDuplicates(), 0) << actions.join(u", "_s);
        // A press that fails ends the test, since the later steps would start from the wrong
        // screen.
        ASSERT_TRUE(window.act(step.control, PRESS));
        EXPECT_TRUE(step.done());
    }
}

TEST(ReaderActions, TogglesAreHeardAsCheckBoxesWithTheirStateAndToggle)
{
    Device device({.window = true});
    device.addRitual(u"Run"_s);
    Window &window = device.window();
    window.tap(u"idSettingsButton"_s);
    window.tap(u"addGoal"_s);
    // Each box goes from off to on by Toggle and back to off by Press, so both actions must flip
    // it, and it is left as it was found.
    for (const QString &control : {u"idMonday"_s, u"idTarget"_s, u"idDeactive"_s}) {
        SCOPED_TRACE(control.toStdString());
        EXPECT_EQ(heard(window, control), (Heard{QAccessible::CheckBox, false}));
        ASSERT_TRUE(window.act(control, TOGGLE));
        EXPECT_EQ(heard(window, control), (Heard{QAccessible::CheckBox, true}));
        // The control's own property must agree with what the reader is told.
        EXPECT_TRUE(window.property(control, "checked").toBool());
        ASSERT_TRUE(window.act(control, PRESS));
        EXPECT_EQ(heard(window, control), (Heard{QAccessible::CheckBox, false}));
    }
    // A plain button offers no toggle.
    EXPECT_EQ(heard(window, u"idSave"_s), (Heard{QAccessible::Button, false}));
    // Here act must report failure, since the role of idSave is a button and not a check box.
    EXPECT_FALSE(window.act(u"idSave"_s, TOGGLE));
}
