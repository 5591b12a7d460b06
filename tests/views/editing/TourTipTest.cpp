/*
 * Checks the tour tip that opens over the editing dialogs: where it stands, how it closes and how
 * its pages are chosen. The wide window keeps the dialog usable beside it, and the phone's tip
 * takes the full width.
 */
#include "views/editing/Editing.h"

namespace {

using TourTip = Editing;

class PhoneTourTip : public Editing {
protected:
    PhoneTourTip() : Editing({.facts = DeviceFacts::phone(), .window = true}) {}
};

const QString TIP = u"idTourTip"_s;

} // namespace

TEST_F(TourTip, OpensBesideAUsableDialogAndClosesByEveryRoute)
{
    openCategories();
    window.tap(u"addCategory"_s);
    window.tap(u"idHelp"_s);
    EXPECT_EQ(window.bounds(TIP).topLeft(), QPointF(480, 56));
    EXPECT_EQ(window.bounds(u"idTextArea"_s).size(), QSizeF(480, 540));
    EXPECT_EQ(window.text(u"idButton1"_s), u" Overview ");
    EXPECT_FALSE(window.shows(u"idButton2"_s));
    EXPECT_TRUE(window.text(u"idMessage"_s).startsWith(u"Each category name"));
    // Taps near the field's left end, beside the tip; the focus proves that the tip does not block
    // the dialog.
    window.tapAt(window.bounds(u"idName"_s).topLeft() + QPointF(10, 10));
    EXPECT_EQ(window.property(u"idName"_s, "activeFocus"), true);

    window.rotate();
    EXPECT_EQ(window.bounds(TIP).x(), 640 - 375);

    for (const QString &closer : {u"idHelp"_s, u"idClose"_s, u"idSave"_s}) {
        ASSERT_TRUE(window.shows(TIP));
        window.tap(closer);
        EXPECT_FALSE(window.shows(TIP)) << closer;
        // Saving the unnamed category may raise an alert, which would cover the help button.
        if (window.shows(u"alert"_s))
            window.tap(u"idAlertCloseButton"_s);
        // Opens the tip again for the next closer, and after the last one for Escape.
        window.tap(u"idHelp"_s);
    }
    window.press(Qt::Key_Escape);
    EXPECT_FALSE(window.shows(TIP));
}

TEST_F(PhoneTourTip, ShowsOnePageAtATimeAndStartsAgainAtTheFirst)
{
    window.pointer = Window::Pointer::Finger;
    openRituals();
    window.tap(u"addGoal"_s);
    device->mobile.toggleTourTip(Tour::WEEK);
    // A second tap on the chosen button must not uncheck it.
    for (int taps = 0; taps < 2; ++taps) {
        window.tap(u"idButton3"_s);
        EXPECT_TRUE(window.text(u"idMessage"_s).startsWith(u"Recommended Workflow"));
        EXPECT_EQ(window.property(u"idButton3"_s, "checked"), true);
        EXPECT_EQ(window.property(u"idButton1"_s, "checked"), false);
    }
    EXPECT_EQ(window.bounds(u"idTextArea"_s).size(), QSizeF(360, 640 - 150));

    window.tap(u"idHelp"_s);
    EXPECT_TRUE(window.text(u"idMessage"_s).startsWith(u"Note that the 'Number Per Week'"));
}
