#include "standins/StandIn.h"
#include "views/editing/DialogScreen.h"
#include "views/editing/Editing.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Dialogs = Editing;

struct NameCheck {
    QString typed;
    QString message; ///< Empty for a name that is accepted.
    // The name as it stands after saving, in the list or still in the field. It follows typed
    // unless a row says otherwise, so typed must stay declared before it.
    QString kept = typed;
};

QString used(const QString &what)
{
    return what + u" has\nalready been used.\n\nPlease choose a unique name."_s;
}

class NameChecks : public Editing {
protected:
    // Runs all rows through one window. A refusal leaves the dialog open and the next row types
    // over the name; after an accepted name the add button is on show again and opens a new
    // dialog.
    void check(const QString &addButton, const QList<NameCheck> &table)
    {
        for (const NameCheck &row : table) {
            SCOPED_TRACE(row.typed.toStdString());
            if (window.shows(addButton))
                window.tap(addButton);
            // Emptied for each row, so that the count below belongs to this row alone.
            sent.clear();
            window.type(u"idName"_s, row.typed);
            // A failed ASSERT leaves only this helper; the test that called it goes on.
            ASSERT_EQ(save(), row.message);
            EXPECT_EQ(sent.size(), row.message.isEmpty() ? 1 : 0);
            EXPECT_EQ(row.message.isEmpty() ? listed().last() : window.text(u"idName"_s), row.kept);
        }
    }
};

struct Server {
    QTemporaryDir folder;
    standin::StandIn server{folder.path()};
};

// Server has to be the first base: it is built before Editing, whose options need its address, and
// destroyed after it.
class SyncedDialogs : protected Server, public Editing {
protected:
    SyncedDialogs() : Editing({.window = true, .baseUrl = server.baseUrl()}) {}
};

} // namespace

TEST_F(NameChecks, OfRituals)
{
    device.addRitual(u"Run"_s);
    device.addRitual(u"Resting"_s);
    // A deactivated ritual still occupies its name, as the row for "Resting" shows.
    device.editRitual(u"Resting"_s, [](GoalVO &goal) { goal.deactive = 1; });
    openRituals();
    const QString tooShort = u"Ritual Name must be at least\n3 characters in length."_s;
    const QString brackets = u"Ritual Name cannot contain\nthe > or < symbol."_s;
    // Length is checked after trimming and before the symbols: "  ab " counts two characters, and
    // "a<" is called too short although it holds a bracket.
    check(u"addGoal"_s, {{u""_s, tooShort},
                         {u"  ab "_s, tooShort, u"ab"_s},
                         {u"a<"_s, tooShort},
                         {QString(21, u'x'), u"Ritual Name has exceeded\nthe maximum 20 character length."_s},
                         {u"a<b"_s, brackets},
                         {u"ab>"_s, brackets},
                         {u"Run"_s, used(u"Ritual Name Run"_s)},
                         {u" Run"_s, used(u"Ritual Name Run"_s), u"Run"_s},
                         {u"Resting"_s, used(u"Ritual Name Resting"_s)},
                         {u"__AWESOME__"_s, used(u"Ritual Name __AWESOME__"_s)}});
    device.deleteRitual(u"Resting"_s);
    // Names differ by case, so "run" may stand beside "Run". Twenty characters are the longest
    // accepted, as 21 were refused above.
    check(u"addGoal"_s, {{u"run"_s, {}},
                         {u" a b "_s, {}, u"a b"_s},
                         {QString(20, u'x'), {}},
                         {u"General"_s, {}},
                         {u"Awesomeness"_s, {}}});

    // Renaming "run" to "Run" meets the other ritual, whereas saving it under its own name must
    // not count as a duplicate of itself.
    window.tap(u"idRow:run"_s);
    window.type(u"idName"_s, u"Run"_s);
    EXPECT_EQ(save(), used(u"Ritual Name Run"_s));
    window.type(u"idName"_s, u"run"_s);
    EXPECT_EQ(save(), u"");
}

TEST_F(NameChecks, OfCategories)
{
    openCategories();
    const QString tooShort = u"Category Name myst be at least\n2 characters in length"_s;
    // Refusals for length or symbols leave the outer spaces in the field here, so " a " and " a>b
    // " need no kept value. A name in use comes back trimmed.
    check(u"addCategory"_s, {{u" a "_s, tooShort},
                             {u"  "_s, tooShort},
                             {u" a>b "_s, u"Category Name cannot contain\nthe > or < symbol."_s},
                             {u" Work "_s, used(u"Category Work"_s), u"Work"_s},
                             {u"work"_s, {}},
                             {u" ab "_s, {}, u"ab"_s}});

    window.tap(u"idRow:ab"_s);
    window.type(u"idName"_s, u" Work"_s);
    EXPECT_EQ(save(), used(u"Category Work"_s));
    window.type(u"idName"_s, u"ab"_s);
    EXPECT_EQ(save(), u"");
}

TEST_F(Dialogs, EveryFieldIsStoredAsTypedAndShownAgain)
{
    const QString name = u"🏃 ריצה"_s;
    // Markup, entities and right-to-left letters must come back as plain characters. One round is
    // 24 UTF-16 units, so the cut at 10,000 falls 16 units into a round and does not split the
    // emoji.
    const QString description = u"<b>ركض</b> &lt;i&gt; 🌅\n"_s.repeated(1000).left(10'000);
    window.pointer = Window::Pointer::Finger;
    openRituals();
    window.tap(u"addGoal"_s);
    EXPECT_FALSE(window.shows(u"idDeleteButton"_s));
    window.type(u"idName"_s, name);
    // Monday is tapped twice and ends up unticked.
    for (const QString &box : {u"idSunday"_s, u"idMonday"_s, u"idSaturday"_s, u"idMonday"_s, u"idTarget"_s})
        window.tap(box);
    window.type(u"idDescription"_s, description);
    window.type(u"idReason"_s, u" Why not? "_s);
    EXPECT_FALSE(window.shows(u"idDone1"_s));
    window.tap(u"idDone2"_s);
    EXPECT_FALSE(window.shows(u"idDone2"_s));
    EXPECT_EQ(save(), u"");

    const GoalVO stored = device.ritual(name);
    EXPECT_EQ(stored.description, description);
    EXPECT_EQ(stored.reason, u" Why not? ");
    // Sunday is 1, Saturday 64 and the target box 128. The target is no day, so numperweek stays
    // at 2.
    EXPECT_EQ(stored.dowtarget.mask(), 1 + 64 + 128);
    EXPECT_EQ(stored.numperweek, 2);

    window.tap(u"idRow:"_s + name);
    EXPECT_EQ(window.text(u"idDescription"_s), description);
    EXPECT_EQ(window.text(u"idTarget"_s), u"Commitments");
    EXPECT_EQ(window.property(u"idSaturday"_s, "checked"), true);
    EXPECT_EQ(save(), u"");
    // Friday is changed and then cancelled; comparing the whole record shows that nothing of it
    // was stored.
    window.tap(u"idRow:"_s + name);
    window.tap(u"idFriday"_s);
    window.tap(u"cancelButton"_s);
    EXPECT_EQ(device.ritual(name), stored);
}

TEST_F(Dialogs, CategoriesAreChosenByKeyAndAChoicePutsTheRitualLast)
{
    device.addRitual(u"First"_s);
    device.addRitual(u"Second"_s);
    // Taken before the rename, after which the name no longer tells this category from the other
    // "General".
    const QString health = device.category(u"Health"_s).key;
    // As another device's sync may bring it.
    device.editCategory(u"Health"_s, [](CategoryVO &category) { category.name = u"General"_s; });
    openCategories();

    window.tap(u"idTabRituals"_s);
    window.tap(u"idRow:First"_s);
    window.tap(u"idCategory/idEntry1"_s);
    // Up moves the choice on from entry 1; saving must still put the ritual behind "Second".
    window.press(Qt::Key_Up);
    save();
    EXPECT_THAT(listed(), ElementsAre(u"Second", u"First"));

    window.tap(u"idRow:Second"_s);
    window.tap(u"idCategory/idEntry1"_s);
    save();
    // Only the key can prove the choice, as both categories now have the same name.
    EXPECT_EQ(device.ritual(u"Second"_s).categorykey, health);

    window.tap(u"idRow:Second"_s);
    EXPECT_EQ(window.property(u"idCategory"_s, "selectedIndex"), 1);
    const QPointF wheel = window.bounds(u"idCategory"_s).center();
    // Dragging upwards turns the wheel to later entries, hence an index above 1.
    window.drag(wheel, wheel - QPointF(0, 60));
    save();
    EXPECT_GT(device.categories().indexOf(device.ritual(u"Second"_s).categoryname), 1);
}

TEST_F(Dialogs, WithoutACategoryARitualIsRefused)
{
    for (const QString &name : device.categories())
        device.deleteCategory(name);
    openRituals();
    window.tap(u"addGoal"_s);
    window.type(u"idName"_s, u"Run"_s);
    EXPECT_TRUE(save().contains(u"category"));
    EXPECT_THAT(sent, IsEmpty());
}

TEST_F(SyncedDialogs, AnOpenDialogOutlastsASyncThatChangesKeysAndOrder)
{
    // Puts its own "Run" and a reordered "Health" on the server, so the sync will change both the
    // key of the ritual being edited and the place of the category chosen in the open dialog.
    Device other({.baseUrl = server.baseUrl()});
    other.addRitual(u"Run"_s);
    other.editCategory(u"Health"_s, [](CategoryVO &category) { category.myorder = 20; });
    other.signUp();

    device.addRitual(u"Run"_s);
    openRituals();
    window.tap(u"idRow:Run"_s);
    window.tap(u"idCategory/idEntry1"_s);
    window.tap(u"idMonday"_s);
    device.signIn();
    ASSERT_EQ(device.categories().last(), u"Health");
    // "Health" is now the last entry, so the wheel has to turn until idEntry7 lies over its
    // middle; otherwise the open dialog would show another category than the one chosen.
    EXPECT_TRUE(waitUntil([&] {
        return window.shows(u"idEntry7"_s) &&
               window.bounds(u"idEntry7"_s).contains(window.bounds(u"idCategory"_s).center());
    }));

    EXPECT_EQ(save(), u"");
    EXPECT_THAT(device.rows(), ElementsAre(u"[Health]", u"Run"));
    EXPECT_EQ(device.ritual(u"Run"_s).key, other.ritual(u"Run"_s).key);
    // The Monday ticked before the sync has survived it.
    EXPECT_EQ(device.ritual(u"Run"_s).numperweek, 1);
}

TEST_F(Dialogs, ADeleteCanBeConfirmedUntilItsButtonHasFaded)
{
    openCategories();
    window.tap(u"idRow:Fun"_s);
    // Remembered before the tap, so that the second tap lands on the same spot even though another
    // button has taken over. A double tap must not delete.
    const QRectF first = window.bounds(u"idDeleteButton"_s);
    window.tapAt(first.center());
    window.tapAt(first.center());
    EXPECT_THAT(sent, IsEmpty());

    const QQuickItem *confirm = window.find(u"idConfirmDeleteButton"_s);
    ASSERT_TRUE(confirm);
    // The fade is applied to the parent, so the button's own opacity would not show it.
    const auto opacity = [confirm] { return confirm->parentItem()->opacity(); };
    // At 2999 ms the button is still opaque, the next millisecond starts the fade, and at 4000 ms
    // it is hidden.
    device.clock->advance(2999ms);
    window.settle();
    EXPECT_EQ(opacity(), 1);
    device.clock->advance(1ms);
    EXPECT_TRUE(waitUntil([&] { return opacity() < 0.9; }));
    device.clock->advance(1000ms);
    EXPECT_FALSE(confirm->isVisible());

    window.tap(u"idDeleteButton"_s);
    EXPECT_EQ(opacity(), 1);
    // One millisecond before the button goes: half faded or not, it must still take the tap.
    device.clock->advance(3999ms);
    // The shared pointer keeps the dialog alive after the delete has closed it, so that a late
    // confirm and save can be tried; sent must stay at the one entry of the delete.
    const auto dialog = std::dynamic_pointer_cast<DialogScreen>(device->navigator.activeView());
    window.tap(u"idConfirmDeleteButton"_s);
    EXPECT_FALSE(listed().contains(u"Fun"));

    dialog->deletion()->confirm();
    dialog->save();
    EXPECT_EQ(sent.size(), 1);
}

TEST_F(Dialogs, CalloutsStandAtTheirButtonsAndCloseAtATap)
{
    openRituals();
    window.tap(u"addGoal"_s);
    for (const auto &[button, callout] :
         {std::pair(u"idInfo2"_s, u"InfoCommit2"_s), {u"idInfo3"_s, u"infoRitual1"_s}}) {
        window.tap(button);
        EXPECT_FALSE(window.bounds(callout).intersects(window.bounds(button)));
        // Growing the callout by 20 above and below must make it touch its button, so it stands
        // close by without covering it.
        EXPECT_TRUE(window.bounds(callout).adjusted(0, -20, 0, 20).intersects(window.bounds(button)));
        window.tap(callout);
        EXPECT_FALSE(window.shows(callout));
    }
}

TEST_F(Dialogs, TheKeyboardMovesOnFromANoteAndSavesWithReturn)
{
    openRituals();
    window.tap(u"addGoal"_s);
    window.type(u"idName"_s, u"Swim"_s);
    window.type(u"idDescription"_s, u"Laps"_s);
    // Tab has to leave the note instead of being typed into it; the stored text at the end is
    // exactly "Laps".
    window.press(Qt::Key_Tab);
    EXPECT_FALSE(window.find(u"idDescription"_s)->hasActiveFocus());
    window.press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(window.find(u"idDescription"_s)->hasActiveFocus());

    // The limit of 30 ends the loop if Tab never reaches the button, and the ASSERT then reports
    // it.
    for (int stop = 0; stop < 30 && window.focused() != u"idSave"_s; ++stop)
        window.press(Qt::Key_Tab);
    ASSERT_EQ(window.focused(), u"idSave"_s);
    window.press(Qt::Key_Return);
    EXPECT_EQ(device.ritual(u"Swim"_s).description, u"Laps"_s);
}

TEST_F(Dialogs, TheKeyboardBringsEveryControlOfTheDialogIntoSight)
{
    device.addRitual(u"Swim"_s);
    for (const QSize size : {QSize(320, 480), QSize(960, 640)}) {
        SCOPED_TRACE(size.width());
        window.quick()->resize(size);
        // Leaves the dialog that the pass before left open.
        device->showHome();
        openRituals();
        window.tap(u"idRow:Swim"_s);
        ASSERT_EQ(device.screen().id(), ScreenId::EditGoalDialog);
        const QRectF sight(QPointF(0, 0), window.quick()->size());
        QList<const QQuickItem *> visited;
        QStringList names;
        // Follows Tab until an item has the focus a second time, which also ends the loop if the
        // focus is stuck or lost.
        for (const QQuickItem *focused = window.quick()->activeFocusItem(); focused && !visited.contains(focused);
             focused = window.quick()->activeFocusItem()) {
            visited.append(focused);
            names.append(window.focused());
            const QRectF placed = focused->mapRectToScene(focused->boundingRect());
            // Checked while the item has the focus, since moving on may scroll it out of sight
            // again.
            EXPECT_TRUE(sight.contains(placed))
                << window.focused() << " stands at " << placed.top() << " to " << placed.bottom();
            window.press(Qt::Key_Tab);
        }
        // Without this, a round that ended after a few controls would pass unnoticed.
        EXPECT_TRUE(names.contains(u"idDeleteButton"_s)) << names.join(u", "_s);
    }
}
