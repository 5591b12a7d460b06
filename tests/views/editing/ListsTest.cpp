/*
 * Checks what dropping a row does to the order numbers, the requests sent, the list and the week
 * screen. A table of drops covers rituals within and across categories; the other tests cover
 * scrolling at the edges, categories, changes that arrive during a drag, deactivated rituals and a
 * sign-in in progress. The tests prepare their records on the device and then work through the
 * window, in reorder mode where rows are dragged.
 */
#include "views/editing/Editing.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// One drop: `row` is dragged to where `place` stands, then `sent` lists the requests in their
// order and `week` the rows of the week screen. `name` becomes part of the test's name, so it must
// be unique and made of letters and digits.
struct Drop {
    const char *name;
    const char *row;
    const char *place;
    const char *sent;
    const char *week;
    // Must be in the order in which the list shows them, since they are compared as they stand.
    QStringList deactivated{u"Off"_s};
};

class RitualDrop : public Editing, public testing::WithParamInterface<Drop> {};

class LongList : public Editing, public testing::WithParamInterface<Window::Pointer> {
protected:
    LongList() : Editing({.facts = DeviceFacts::phone(), .window = true}) {}
};

using Lists = Editing;

void deactivate(GoalVO &goal)
{
    goal.deactive = 1;
}

} // namespace

// Each case starts from A, B, C in General and X, Y, Off in Health. The records are set up before
// the list is opened, because opening it clears the requests that the setup caused.
TEST_P(RitualDrop, RenumbersTheRitualAndThoseThatMakeRoom)
{
    for (const QString &name : {u"A"_s, u"B"_s, u"C"_s})
        device.addRitual(name);
    for (const QString &name : {u"X"_s, u"Y"_s, u"Off"_s})
        device.addRitual(name, 0, u"Health"_s);
    for (const QString &name : GetParam().deactivated)
        device.editRitual(name, deactivate);
    openRituals();
    window.tap(u"idReorder"_s);

    dragRow(QString::fromUtf8(GetParam().row), QString::fromUtf8(GetParam().place));
    EXPECT_EQ(sent.join(u' ').toStdString(), GetParam().sent);
    EXPECT_EQ(device.rows().join(u' ').toStdString(), GetParam().week);

    // The list shows what was dropped, with the deactivated rituals after the active ones.
    window.tap(u"idReorder"_s);
    QStringList active = device.rows();
    // The list has no category headings, unlike the week screen.
    active.removeIf([](const QString &row) { return row.startsWith(u'['); });
    EXPECT_EQ(listed(), active + GetParam().deactivated);
}

// The numbers follow from a start at 1001 to 1003 for A, B, C and 2001 to 2003 for X, Y, Off. A
// dropped on B gets 1002 + 1 = 1003, and C below it moves from 1003 to 1004. B dropped on itself
// still pushes C to 1004. A deactivated Y stands below Off although its number is lower, so a drop
// of X below it first needs Y=2004, after Off's 2003, and then X=2005. A ritual keeps its category
// wherever it lands, which can split another category in two.
INSTANTIATE_TEST_SUITE_P(
    Table, RitualDrop,
    testing::Values(Drop{"ToTheTop", "C", "A", "C=1001 A=1002 B=1003", "[General] C A B [Health] X Y"},
                    Drop{"OneDown", "A", "B", "A=1003 C=1004", "[General] B A C [Health] X Y"},
                    Drop{"BackInPlace", "B", "B", "B=1002 C=1004", "[General] A B C [Health] X Y"},
                    Drop{"FirstOfItsCategory", "Y", "X", "Y=2001 X=2002 Off=2004", "[General] A B C [Health] Y X"},
                    Drop{"AboveAnotherCategory", "X", "A", "X=1001 A=1002 B=1003 C=1004",
                         "[Health] X [General] A B C [Health] Y"},
                    Drop{"IntoAnotherCategory", "A", "X", "A=2002 Y=2003 Off=2004",
                         "[General] B C [Health] X [General] A [Health] Y"},
                    Drop{"ToTheBottom", "X", "Off", "X=2004", "[General] A B C [Health] Y X"},
                    Drop{"BelowADeactivatedOne", "X", "Y", "X=2005 Y=2004", "[General] A B C [Health] Off X", {u"Y"_s}},
                    Drop{"BelowTwoDeactivatedOnes",
                         "C",
                         "Y",
                         "C=2006 X=2004 Y=2005",
                         "[General] A B [Health] Off [General] C",
                         {u"X"_s, u"Y"_s}}),
    [](const auto &info) { return info.param.name; });

// Fifteen rituals are more than the phone's list can show at once, so the first can only reach the
// end if the list scrolls under it.
TEST_P(LongList, ScrollsWhileARowIsHeldAtAnEdge)
{
    for (int number = 10; number < 25; ++number)
        device.addRitual(QString::number(number));
    window.pointer = GetParam();
    openRituals();
    window.tap(u"idReorder"_s);
    const QRectF list = window.bounds(u"idDragDropList"_s);
    // Holds the row until the list has reached the given end; letting go sooner would drop it
    // halfway.
    const auto carry = [&](double toY, const char *end) {
        const QPointF grip = gripOf(u"10"_s);
        window.drag(grip, {grip.x(), toY}, [&] {
            EXPECT_TRUE(waitUntil([&] { return window.property(u"idDragDropList"_s, end).toBool(); }));
        });
    };

    carry(list.bottom() - 5, "atYEnd");
    EXPECT_EQ(device.rows().last(), u"10");
    carry(list.top() + 5, "atYBeginning");
    // Row 0 is the category's heading.
    EXPECT_EQ(device.rows().at(1), u"10");

    // Beside the grip, a finger scrolls and a mouse drags.
    sent.clear();
    // Starts from the middle of the list, away from the grip at the right edge. The finger's drag
    // moves the list off its beginning and sends nothing; the mouse's sends a new order and leaves
    // the list where it was.
    window.drag(list.center(), list.center() - QPointF(0, 120));
    EXPECT_EQ(sent.isEmpty(), GetParam() == Window::Pointer::Finger);
    EXPECT_EQ(window.property(u"idDragDropList"_s, "atYBeginning"), GetParam() == Window::Pointer::Mouse);
}

INSTANTIATE_TEST_SUITE_P(Pointers, LongList, testing::Values(Window::Pointer::Mouse, Window::Pointer::Finger));

TEST_F(Lists, ADraggedCategoryTakesItsRitualsAlong)
{
    device.addRitual(u"Tidy"_s);
    device.addRitual(u"Call"_s, 0, u"Relationships"_s);
    openCategories();
    window.tap(u"idReorder"_s);
    window.tap(u"idRow:Health"_s);
    // In reorder mode a mere tap on a row must not renumber anything.
    EXPECT_THAT(sent, IsEmpty());

    dragRow(u"Relationships"_s, u"General"_s);
    // All eight categories are sent with their new numbers, and the rituals' renumbering follows
    // once at the end.
    EXPECT_EQ(sent.join(u' '), u"Relationships=1 General=2 Health=3 Home=4 Work=5 Fun=6 Money=7 Growth=8 reorder");
    // The new order must have been stored, not just shown.
    device.restart();
    EXPECT_THAT(device.rows(), ElementsAre(u"[Relationships]", u"Call", u"[General]", u"Tidy"));
}

TEST_F(Lists, RowsStandStillUnderTheFingerAndADropSendsThePresentRecords)
{
    for (const QString &name : {u"A"_s, u"B"_s, u"C"_s})
        device.addRitual(name);
    openRituals();
    window.tap(u"idReorder"_s);

    // The three changes arrive while C is held over A's place. Until the drop the list keeps the
    // old names and the deleted row; after it, the rename, the deletion and the new ritual all
    // show.
    dragRow(u"C"_s, u"A"_s, [&] {
        device.renameRitual(u"A"_s, u"Renamed"_s);
        device.deleteRitual(u"B"_s);
        device.addRitual(u"New"_s);
        EXPECT_THAT(listed(), ElementsAre(u"C", u"A", u"B"));
    });
    EXPECT_THAT(listed(), ElementsAre(u"C", u"Renamed", u"New"));
    EXPECT_THAT(device.rows(), ElementsAre(u"[General]", u"C", u"Renamed", u"New"));

    dragRow(u"New"_s, u"C"_s, [&] {
        device.deleteRitual(u"New"_s);
        // Cleared after the deletion, so that anything recorded later could only come from the
        // drop. A ritual that vanished while held must not be sent again.
        sent.clear();
    });
    EXPECT_THAT(sent, IsEmpty());
    EXPECT_THAT(listed(), ElementsAre(u"C", u"Renamed"));
}

TEST_F(Lists, DeactivatedRitualsComeLastAndOutlastTheActiveOnes)
{
    device.addRitual(u"Off"_s);
    device.addRitual(u"On"_s);
    device.editRitual(u"Off"_s, deactivate);
    openRituals();
    window.tap(u"idReorder"_s);
    // In reorder mode a deactivated ritual may stand above an active one; the ordinary list puts
    // it last whatever its number.
    dragRow(u"Off"_s, u"On"_s);
    EXPECT_THAT(listed(), ElementsAre(u"Off", u"On"));
    window.tap(u"idReorder"_s);
    EXPECT_THAT(listed(), ElementsAre(u"On", u"Off"));

    window.tap(u"idRow:On"_s);
    deleteRecord();
    EXPECT_TRUE(window.shows(u"idRow:Off"_s));
    // A deactivated ritual is enough to keep the hint for an empty list away.
    EXPECT_FALSE(window.shows(u"idNoRituals"_s));

    sent.clear();
    window.tap(u"idReorder"_s);
    // The only row dropped on itself has nothing below it to move, so no request goes out.
    dragRow(u"Off"_s, u"Off"_s);
    EXPECT_THAT(sent, IsEmpty());
    device.deleteRitual(u"Off"_s);
    EXPECT_TRUE(window.shows(u"idNoRituals"_s));
}

TEST_F(Lists, NothingIsAddedDuringASignIn)
{
    openRituals();
    // Stays set to the end, so the attempt to add a category meets it as well.
    device->mobile.signInUpInProgress = true;
    window.tap(u"addGoal"_s);
    EXPECT_EQ(window.text(u"idPanel/titleDisplay"_s), u"Signing In to Server in Progress...");
    // The panel has the alert's size, however short its text, and keeps it in step with the window.
    for (const QSize size : {QSize(960, 640), QSize(480, 320), QSize(280, 600)}) {
        window.quick()->resize(size);
        window.settle();
        const QRectF panel = window.bounds(u"alert/idPanel"_s);
        // At 960x640 the limits of 300 and 400 hold; at 480x320 the height is 320 - 30 = 290, and
        // at 280x600 the width is 280 - 20 = 260.
        EXPECT_EQ(panel.size(), QSizeF(std::min(300, size.width() - 20), std::min(400, size.height() - 30)))
            << size.width();
        EXPECT_EQ(panel.center(), QPointF(size.width() / 2.0, size.height() / 2.0)) << size.width();
    }
    window.tap(u"idAlertCloseButton"_s);

    window.tap(u"idTabCategories"_s);
    window.tap(u"addCategory"_s);
    // For a category no dialog opens either, but here without an alert.
    EXPECT_EQ(device.screen().id(), ScreenId::EditCategories);
    EXPECT_FALSE(window.shows(u"alert"_s));
}
