/*
 * Tests the month screen through its window: paging by arrows, swipes and keys, the return from
 * the edit dialog, syncing, snapshots, long texts and what screen readers hear. Most tests add the
 * same three rituals, open one by name and compare a short line with the ritual, the month and its
 * first four pearls. Because each ritual has its own pattern, that line shows at once when the
 * pearls of another ritual or month appear. Two tests at the start check the commitment text and
 * the day numbers' colours without a window.
 */
#include "views/month/ViewGoal.h"
#include "standins/StandIn.h"
#include "support/Device.h"
#include "views/month/CommitmentLine.h"

#include <QAccessible>

using testing::HasSubstr;

namespace {

const QDate JULY_1(2026, 7, 1);

/// Three rituals in two categories, each with pearls of its own in July.
void addRituals(const Device &device)
{
    // Bit 0 of the mask is Sunday, so bit 3 makes Wednesday the target day.
    device.addRitual(u"Run"_s, 0b0001000, u"Health"_s);
    // Bears its category's name, to catch a lookup by name that finds the category.
    device.addRitual(u"Health"_s, 0, u"Health"_s);
    device.addRitual(u"Write"_s, 0, u"Work"_s);
    // Starts on June 30, so July shows "GB.G" and the first gold pearl belongs to June.
    device.mark(u"Run"_s, JULY_1.addDays(-1), u"GGB.G"_s);
    device.mark(u"Health"_s, JULY_1, u"B.G"_s);
    device.mark(u"Write"_s, JULY_1, u"G..B"_s);
    device.show(JULY_1);
}

// The cast to a reference throws if another screen has opened, which fails the test at once.
ViewGoal &open(const Device &device, const QString &name)
{
    device.send(NavigationEvent{NavigationEvent::GO_MONTH_EVENT, name});
    device.window().settle();
    return dynamic_cast<ViewGoal &>(device.screen());
}

/// The ritual, the month and the pearls of its first four days.
QString shown(const Window &window)
{
    QString pearls;
    // A month without a cell for its first day gives no letters at all, as distinct from "....", a
    // month without pearls.
    for (int day = 1; day <= 4 && window.shows(u"idDay1"_s); ++day) {
        const QString picture = window.property(u"idDay%1"_s.arg(day), "picture").toString();
        pearls += picture.contains(u"Gold") ? u'G' : picture.contains(u"Blue") ? u'B' : u'.';
    }
    return u"%1, %2: %3"_s.arg(window.text(u"idGoalName"_s), window.text(u"idMonthText"_s), pearls);
}

QImage snapshot(const Device &device)
{
    // Images in different formats can differ though they look alike, so both sides of a comparison
    // are brought to the same one.
    return QImage(device.path(u"tmp/tempimage.png"_s)).convertToFormat(QImage::Format_RGB32);
}

/// The calendar's part of a picture whose top left corner lies at `corner` in the window.
QImage calendarIn(const QImage &picture, QPointF corner, const Window &window)
{
    // A window grab has its corner at the origin; a snapshot begins at the month side's corner,
    // which has to be taken off the calendar's position.
    return picture.copy(window.bounds(u"idMonthCal"_s).translated(-corner).toRect())
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(CommitmentLine, NamesTheDaysInTheOrderOfTheWeek)
{
    // Bit 0 is Sunday whichever day the week starts with; the first day only changes the order, so
    // Sunday moves to the end for a week from Monday. Bit 7 stands apart from the days: 0b10101010
    // has the same M W F as 0b0101010 but replaces the number of times by "Commitment for these
    // days". Set alone, it gives empty brackets.
    const std::tuple<int, int, FirstDay, const char *> lines[] = {
        {3, 0b0101010, FirstDay::Sunday, "3 times per week. ( M W F )"},
        {3, 0b10101010, FirstDay::Sunday, "Commitment for these days:  ( M W F )"},
        {7, 0b11111111, FirstDay::Sunday, "Do this every day! ( S M T W T F S )"},
        {7, 0b1111111, FirstDay::Monday, "Do this every day! ( M T W T F S S)"},
        {2, 0b1000001, FirstDay::Monday, "2 times per week. ( S S)"},
        {1, 0b1000000, FirstDay::Monday, "1 times per week. ( S )"},
        {4, 0, FirstDay::Sunday, "4 times per week."},
        {0, 0, FirstDay::Monday, "No specific weekly commitment."},
        {0, 128, FirstDay::Sunday, "No specific weekly commitment. ( )"},
    };
    for (const auto &[times, mask, firstDay, line] : lines)
        EXPECT_EQ(commitmentLine({.numperweek = times, .dowtarget = TargetDays(mask)}, firstDay).toStdString(), line);
}

TEST(MonthCalendar, DayNumbersCanBeReadOnEveryPearlAndOnNone)
{
    // For a blank day, a gold and a blue pearl: black or white.
    for (const auto &[style, wanted] : {std::pair{1, "bbw"}, {2, "bbb"}, {5, "bbw"}, {9, "bww"}, {12, "bbb"}}) {
        std::string colours;
        // The order must match the letters in `wanted`: "bww" for style 9 means black on a blank
        // day and white on both pearls.
        for (const Pearl pearl : {Pearl::None, Pearl::Gold, Pearl::Blue})
            colours += MonthItemRendererMobile::numberColour(style, pearl) == Qt::white ? 'w' : 'b';
        EXPECT_EQ(colours, wanted) << "style " << style;
    }
}

TEST(ViewGoal, PagesMonthsEverywhereAndRitualsWhereTheLayoutAllows)
{
    for (const bool tablet : {false, true}) {
        Device device({.facts = tablet ? DeviceFacts::tablet() : DeviceFacts::phone(), .window = true});
        Window &window = device.window();
        addRituals(device);
        for (const auto pointer : {Window::Pointer::Mouse, Window::Pointer::Finger}) {
            window.pointer = pointer;
            // The window is turned after each pass, so the mouse meets one orientation and the
            // finger the other; the state is read anew to know which swipes apply.
            const LayoutState state = open(device, u"Run"_s).currentState();
            SCOPED_TRACE(QMetaEnum::fromType<LayoutState>().valueToKey(int(state)));
            const auto swipe = [&window](const QString &over, QPointF by) {
                const QPointF middle = window.bounds(over).center();
                // Half the way lies on each side of the item's middle: for -120 the drag runs from
                // 60 right of it to 60 left of it.
                window.drag(middle - by / 2, middle + by / 2);
                return shown(window);
            };

            window.tap(u"backArrow"_s);
            EXPECT_EQ(shown(window), u"Run, June 2026: ...."_s);
            EXPECT_EQ(swipe(u"idMonthCal"_s, {-120, 0}), u"Run, July 2026: GB.G"_s);
            window.tap(u"nextArrow"_s);
            EXPECT_EQ(shown(window), u"Run, August 2026: ...."_s);
            EXPECT_EQ(swipe(u"idRitualTexts"_s, {120, 0}), u"Run, July 2026: GB.G"_s);

            const bool overCalendar = state != LayoutState::PortraitPhone;
            // On an upright phone a vertical swipe over the calendar changes nothing; in the other
            // layouts it leads from Run to Health.
            EXPECT_EQ(swipe(u"idMonthCal"_s, {0, -100}),
                      overCalendar ? u"Health, July 2026: B.G."_s : u"Run, July 2026: GB.G"_s);
            // Over the texts, just the tablet turns back to Run. A phone on its side stays on
            // Health, and an upright one had never left Run.
            EXPECT_EQ(swipe(u"idRitualTexts"_s, {0, 100}),
                      overCalendar && !tablet ? u"Health, July 2026: B.G."_s : u"Run, July 2026: GB.G"_s);

            window.tap(u"idHome"_s);
            EXPECT_EQ(device.screen().id(), ScreenId::UpdateGoals);
            window.rotate();
        }
    }
}

TEST(ViewGoal, RitualsFormARingWithAwesomeness)
{
    Device device({.window = true});
    Window &window = device.window();
    addRituals(device);
    open(device, Keys::AWESOME_NAME);
    EXPECT_EQ(window.text(u"idCommitment"_s), u"Do this every day!"_s);
    // Awesomeness is no stored ritual, so there is nothing to edit.
    EXPECT_FALSE(window.shows(u"idEditRitual"_s));

    QStringList names;
    // Four swipes up go once round the ring and four down go back the same way, so both directions
    // cross the seam between Write and Awesomeness.
    for (const int way : {-1, -1, -1, -1, 1, 1, 1, 1}) {
        window.swipe({0, way * 100.0});
        names.append(window.text(u"idGoalName"_s));
    }
    EXPECT_EQ(names.join(u' '), u"Run Health Write Awesomeness Write Health Run Awesomeness"_s);
}

TEST(ViewGoal, ComesBackFromTheDialogOnItsFirstRitualInTheMonthLastShown)
{
    Device device({.window = true});
    Window &window = device.window();
    addRituals(device);
    open(device, u"Health"_s);
    EXPECT_EQ(shown(window), u"Health, July 2026: B.G."_s) << "The category of that name is no ritual";
    // Moves on to Write and then to August, so that the ritual and the month both differ from
    // those opened first.
    window.swipe({0, -100});
    window.tap(u"nextArrow"_s);

    window.tap(u"idEditRitual"_s);
    EXPECT_EQ(device.screen().id(), ScreenId::EditGoalDialog);
    window.press(Qt::Key_Escape);
    // The dialog was opened from Write, but the screen returns to Health, with which it was
    // opened; the month stays at August.
    EXPECT_EQ(shown(window), u"Health, August 2026: ...."_s);

    window.tap(u"idEditRitual"_s);
    window.type(u"idName"_s, u"Walk"_s);
    window.tap(u"idSave"_s);
    // The screen must find its first ritual again even under a new name.
    EXPECT_EQ(shown(window), u"Walk, August 2026: ...."_s);
}

TEST(ViewGoal, TellsScreenReadersEachDayAndItsMarkAsItPages)
{
    Device device({.window = true});
    Window &window = device.window();
    addRituals(device);
    open(device, u"Run"_s);
    const auto said = [&window](const QString &cells) {
        QStringList names;
        for (const QString &cell : cells.split(u' ')) {
            // A cell that is not there has no interface, which is reported in words instead of
            // being read through a null pointer.
            const QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(window.find(cell));
            names.append(reader ? reader->text(QAccessible::Name) : u"(not shown)"_s);
        }
        return names.join(u" | "_s);
    };
    // Run's target day is Wednesday, the first of July.
    EXPECT_EQ(said(u"idDay1 idDay2 idDay3 idDay8 idDay31"_s),
              u"Run, Wednesday July 1, gold pearl, target day | Run, Thursday July 2, blue pearl | "
              u"Run, Friday July 3, no pearl | Run, Wednesday July 8, no pearl, target day | "
              u"Run, Friday July 31, no pearl"_s);
    window.tap(u"backArrow"_s);
    // June has no 31st, so July's last cell must be gone. June 30 is a Tuesday and carries the
    // pearl but no target day.
    EXPECT_EQ(said(u"idDay1 idDay30 idDay31"_s),
              u"Run, Monday June 1, no pearl | Run, Tuesday June 30, gold pearl | (not shown)"_s);
    window.tap(u"nextArrow"_s);
    window.tap(u"nextArrow"_s);
    EXPECT_EQ(said(u"idDay5 idDay31"_s),
              u"Run, Wednesday August 5, no pearl, target day | Run, Monday August 31, no pearl"_s);
}

TEST(ViewGoal, TheFirstMonthIsTheEndAndBorrowsNoPearls)
{
    Device device({.window = true});
    Window &window = device.window();
    device.setFirstDay(FirstDay::Monday);
    device.addRitual(u"Run"_s);
    // February 2010 begins on a Monday and has 28 days, so with weeks from Monday it fills exactly
    // four rows, and its first and last cells touch the calendar's edges.
    device.mark(u"Run"_s, QDate(2010, 2, 1), u"GBGB"_s);
    open(device, u"Run"_s);
    EXPECT_EQ(shown(window), u"Run, February 2010: GBGB"_s);
    EXPECT_EQ(window.bounds(u"idDay1"_s).left(), window.bounds(u"idMonthCal"_s).left());
    EXPECT_EQ(window.bounds(u"idDay28"_s).bottomRight(), window.bounds(u"idMonthCal"_s).bottomRight());

    window.tap(u"backArrow"_s);
    // The second tap must have no effect, as January 2010 is the first month; it shows no pearls,
    // not even those of February that were there before.
    window.tap(u"backArrow"_s);
    EXPECT_EQ(shown(window), u"Run, January 2010: "_s);
}

TEST(ViewGoal, StaysOnItsRitualThroughASync)
{
    // The order of these declarations matters: objects are destroyed in reverse, so the device
    // goes before its server and the server before its folder.
    const QTemporaryDir folder;
    const standin::StandIn server(folder.path());
    Device device({.window = true, .baseUrl = server.baseUrl()});
    addRituals(device);
    open(device, u"Write"_s);
    // Every key is replaced.
    device.signUp();
    EXPECT_EQ(shown(device.window()), u"Write, July 2026: G..B"_s);

    Device other({.baseUrl = server.baseUrl()});
    other.signIn();
    const auto syncBoth = [&] {
        // The other device must go first, to put its changes on the server before this one fetches
        // them.
        EXPECT_TRUE(other.sync());
        EXPECT_TRUE(device.sync());
        return shown(device.window());
    };
    other.mark(u"Write"_s, JULY_1.addDays(1), Pearl::Gold);
    // Write had "G..B"; the gold pearl for July 2 makes it "GG.B".
    EXPECT_EQ(syncBoth(), u"Write, July 2026: GG.B"_s);
    // Removes a ritual that stands before Write and renames Write itself, so neither its place nor
    // its name is enough to keep the screen on it.
    other.deleteRitual(u"Run"_s);
    other.renameRitual(u"Write"_s, u"Draw"_s);
    EXPECT_EQ(syncBoth(), u"Draw, July 2026: GG.B"_s);
    other.deleteRitual(u"Draw"_s);
    // Once the ritual shown is gone, the screen falls back to Awesomeness.
    EXPECT_TRUE(syncBoth().startsWith(u"Awesomeness"));
}

TEST(ViewGoal, SnapshotsShowTheirOwnPearlsBeforeAnyFrameAndUnderAPopUp)
{
    Device device({.window = true});
    Window &window = device.window();
    addRituals(device);
    ViewGoal &screen = open(device, u"Run"_s);
    const QRectF side = window.bounds(u"idMonthSide"_s);
    // The pictures to compare with are taken from the window before the pop-up covers it.
    const QImage run = calendarIn(window.grab(), {}, window);
    window.swipe({0, -100});
    const QImage health = calendarIn(window.grab(), {}, window);
    // If the two looked the same, the comparisons below would prove nothing.
    ASSERT_NE(run, health);

    device->mobile.notificationDialog();
    window.settle();
    // The call also writes the picture file that is read next. If it gives nothing, the empty
    // GoalVO makes the comparison fail without an exception.
    EXPECT_EQ(screen.getRitualSnapshot().value_or(GoalVO()).name, u"Health"_s);
    EXPECT_EQ(snapshot(device).size(), side.size().toSize());
    EXPECT_EQ(calendarIn(snapshot(device), side.topLeft(), window), health);

    // No settling follows, so the snapshot is asked for before the window has had time to draw
    // Run; it must still not show Health.
    screen.swipeVertically(false, true);
    EXPECT_EQ(screen.getRitualSnapshot().value_or(GoalVO()).name, u"Run"_s);
    EXPECT_EQ(calendarIn(snapshot(device), side.topLeft(), window), run);

    screen.gotoNextRitual();
    EXPECT_EQ(screen.getRitualSnapshot(), std::nullopt);
}

TEST(ViewGoal, ASnapshotThatCannotBeWrittenIsLogged)
{
    Device device({.window = true});
    ViewGoal &screen = open(device, Keys::AWESOME_NAME);
    // A folder at the picture's own path keeps the file from being written.
    ASSERT_TRUE(QDir().mkpath(device.path(u"tmp/tempimage.png"_s)));
    // The ritual is returned even though its picture failed; only the log tells.
    EXPECT_TRUE(screen.getRitualSnapshot());
    EXPECT_THAT(device.errorLog().toStdString(), HasSubstr("could not be written"));
}

TEST(ViewGoal, LongAndRightToLeftTextsStayInTheirPlaces)
{
    Device device({.facts = DeviceFacts::phone(), .window = true});
    Window &window = device.window();
    // Right-to-left letters, a character that takes two UTF-16 units and something that looks like
    // a tag.
    const QString name = u"\u05E8\u05D9\u05E6\u05D4 \U0001F3C3 <b>"_s.repeated(12);
    // Without a single space there is no gap between words at which a line could break.
    const QString description = u"x"_s.repeated(10000);
    device.addRitual(name);
    device.editRitual(name, [&](GoalVO &goal) {
        goal.description = description;
        goal.reason = name;
    });
    open(device, name);
    window.pointer = Window::Pointer::Finger;

    // The window turns after each pass, so both orientations are checked.
    for (int turn = 0; turn < 2; ++turn, window.rotate()) {
        const QRectF whole({}, window.quick()->size());
        for (const QString &control : {u"idGoalName"_s, u"idEditRitual"_s, u"idMonthSide"_s, u"idRitualTexts"_s})
            EXPECT_TRUE(whole.contains(window.bounds(control))) << control;
        EXPECT_EQ(window.text(u"idDescription"_s), description);
        // Text wider than its place would run out at the side, where a vertical scroll cannot
        // reach it.
        EXPECT_LE(window.property(u"idDescription"_s, "contentWidth").toDouble(),
                  window.bounds(u"idRitualTexts"_s).width());

        const QPointF middle = window.bounds(u"idRitualTexts"_s).center();
        const double top = window.bounds(u"idDescription"_s).top();
        window.drag(middle, middle - QPointF(0, 100));
        // The finger's drag must scroll the text by more than 50 of its 100 and, on the phone,
        // leave the ritual as it is.
        EXPECT_LT(window.bounds(u"idDescription"_s).top(), top - 50);
        EXPECT_EQ(window.text(u"idGoalName"_s), name);
    }
}

TEST(ViewGoal, TheKeysMoveAlongTheDaysAndTurnToAnotherRitualInEveryLayout)
{
    for (const DeviceFacts &facts : {DeviceFacts::phone(), DeviceFacts::tablet()}) {
        Device device({.facts = facts, .window = true});
        Window &window = device.window();
        addRituals(device);
        open(device, u"Run"_s);
        SCOPED_TRACE(facts.size.width());
        // Ten presses at most, so that a calendar the Tab key cannot reach fails the test instead
        // of hanging it.
        for (int stop = 0; stop < 10 && !window.focused().startsWith(u"idDay"_s); ++stop)
            window.press(Qt::Key_Tab);
        ASSERT_EQ(window.focused(), u"idDay1"_s);

        // July 2026 begins on a Wednesday, in the first row of a calendar whose weeks begin on Sunday; Left and Right
        // go on from row to row, as the days do.
        const struct {
            Qt::Key key;
            QString day;
        } steps[]{{Qt::Key_Right, u"idDay2"_s}, {Qt::Key_Down, u"idDay9"_s},  {Qt::Key_End, u"idDay11"_s},
                  {Qt::Key_Home, u"idDay5"_s},  {Qt::Key_Up, u"idDay5"_s},    {Qt::Key_Left, u"idDay4"_s},
                  {Qt::Key_Down, u"idDay11"_s}, {Qt::Key_Right, u"idDay12"_s}};
        // From day 1, Right gives 2 and Down 2 + 7 = 9. End and Home go to that week's Saturday,
        // 11, and Sunday, 5. Up from 5 would leave the month, so the focus stays; Left then
        // crosses to 4 in the row above. Down gives 11 again, and Right crosses to 12 in the next
        // row.
        for (const auto &[key, day] : steps) {
            window.press(key);
            EXPECT_EQ(window.focused(), day) << QKeySequence(key).toString().toStdString();
        }
        EXPECT_EQ(window.reader(u"idDay12"_s)->text(QAccessible::Name), u"Run, Sunday July 12, no pearl"_s);

        // Unlike the vertical swipe, these keys change the ritual on the upright phone too, and
        // the focus stays on its day.
        window.press(Qt::Key_PageDown);
        EXPECT_EQ(shown(window), u"Health, July 2026: B.G."_s);
        EXPECT_EQ(window.focused(), u"idDay12"_s);
        window.press(Qt::Key_PageUp);
        EXPECT_EQ(shown(window), u"Run, July 2026: GB.G"_s);

        // Paging keeps the day that has the keyboard.
        window.tap(u"backArrow"_s);
        EXPECT_EQ(window.focused(), u"idDay12"_s);
        EXPECT_EQ(window.reader(u"idDay12"_s)->text(QAccessible::Name), u"Run, Friday June 12, no pearl"_s);
    }
}
