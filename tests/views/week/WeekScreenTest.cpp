/*
 * Plays through the week screen as a user would, with taps, drags, swipes and rotation, and
 * compares what is shown with what the database holds. The tests run on a clock that moves only
 * when they advance it, so the half second a tap waits before it is stored can be checked to the
 * millisecond. Most start from a shared fixture with two rituals in a known week; the greeting
 * test builds a bare device instead, because it needs a user with none. Several steps build on the
 * marks, page or mode left by earlier ones, so their order matters.
 */
#include "events/GoalEvent.h"
#include "support/Device.h"

#include <QGuiApplication>

namespace {

const QString RUN = u"Run"_s;
const QString RUN_WEDNESDAY = u"idPearl:Run, Wednesday"_s;

/// A window on the week of Wednesday 1 July, with "Run" on Mondays and Wednesdays and "Read" on Thursdays.
struct Week : Device {
    explicit Week(const DeviceFacts &facts = DeviceFacts::tablet()) : Device({.facts = facts, .window = true})
    {
        addRitual(RUN, 2 + 8);
        addRitual(u"Read"_s, 128 + 16, u"Fun"_s);
        clock->advance(1s);
        window().settle();
    }

    /// "GoldChain.png", or nothing.
    [[nodiscard]] QString picture(const QString &cell) const
    {
        return window().property(cell, "picture").toUrl().fileName();
    }
    [[nodiscard]] QStringList stored() const
    {
        // Each row reads "week|value", where 861 is the week of 1 July and 862 the next. The value
        // has two bits a day from Sunday, gold and then blue: Sunday is 1 and 2, Wednesday 64 and
        // 128.
        return sql(u"SELECT week, value FROM goallogs WHERE goalname = 'Run'"_s);
    }
};

} // namespace

TEST(WeekScreen, TapsCycleAndAreStoredWhenTheyRest)
{
    for (const auto pointer : {Window::Pointer::Mouse, Window::Pointer::Finger}) {
        Week week;
        week.window().pointer = pointer;
        week.window().tap(RUN_WEDNESDAY);
        EXPECT_EQ(week.picture(RUN_WEDNESDAY), u"GoldChain.png"_s);
        week.clock->advance(400ms);
        week.window().tap(u"idPearl:Run, Sunday"_s);
        // This is 499 ms after the first tap on Wednesday, so the second tap comes just before the
        // first would be stored and starts the wait again.
        week.clock->advance(99ms);
        week.window().tap(RUN_WEDNESDAY);
        week.window().tap(u"idPearl:General, Monday"_s);
        EXPECT_EQ(week.picture(RUN_WEDNESDAY), u"BlueChain.png"_s);
        // Two sounds for four taps: the two that turned a pearl gold. Turning Wednesday blue and
        // tapping the General heading's cell are silent.
        EXPECT_EQ(week.sounds->played, (QList{Sound::Ritual, Sound::Ritual}));

        week.clock->advance(499ms);
        // At 998 ms Sunday's tap from 400 ms has been stored as 1, while Wednesday's from 499 ms
        // has 1 ms left to wait.
        EXPECT_EQ(week.stored(), QStringList{u"861|1"_s}) << "Each cell waits by itself";
        week.clock->advance(1ms);
        // Sunday's gold 1 and Wednesday's blue 128 share one row. The 64 of the first tap was
        // replaced and never added.
        EXPECT_EQ(week.stored(), QStringList{u"861|129"_s});

        week.restart();
        EXPECT_EQ(week.picture(RUN_WEDNESDAY), u"BlueChain.png"_s);
        week.window().tap(RUN_WEDNESDAY);
        EXPECT_EQ(week.picture(RUN_WEDNESDAY), QString());
    }
}

TEST(WeekScreen, AWaitingTapLandsWhereItWasMade)
{
    const std::pair<const char *, std::function<void(Week &)>> interruptions[] = {
        {"paging", [](Week &week) { week.window().tap(u"nextArrow"_s); }},
        {"fill-up", [](Week &week) { week.window().tap(u"idDayLetter4"_s); }},
        {"a new order", [](Week &week) { week.editRitual(u"Read"_s, [](GoalVO &goal) { goal.myorder = 1; }); }},
        {"a reload", [](Week &week) { week.send(GoalEvent{.type = GoalEvent::GETDATABASEGOALS}); }},
        {"another first day", [](Week &week) { week.setFirstDay(FirstDay::Monday); }},
        {"leaving", [](Week &week) { week.window().tap(u"idSettingsButton"_s); }},
        {"suspending", [](Week &) { emit qGuiApp->applicationStateChanged(Qt::ApplicationSuspended); }},
        {"closing", [](Week &week) { week.stop(); }},
    };
    for (const auto &[name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        Week week;
        // The clock is not advanced after this tap, so it is still waiting when the interruption
        // comes, and only the interruption can cause it to be stored.
        week.window().tap(RUN_WEDNESDAY);
        interrupt(week);
        // Bit 64 is Wednesday's gold, so the tap must be found once, under its own ritual and
        // week, even if the page or the row order has changed. After the fill-up Read has only
        // blue days, 2 + 8 + 32 + 128 = 170, which lacks that bit.
        EXPECT_EQ(week.sql(u"SELECT goalname, week FROM goallogs WHERE value & 64 AND goalname <> '__AWESOME__'"_s),
                  QStringList{u"Run|861"_s});
    }
}

TEST(WeekScreen, FillUpMakesRestDaysAndAwesomeDays)
{
    Week week;
    week.window().tap(u"idDayLetter5"_s);
    EXPECT_EQ(week.picture(u"idPearl:Run, Thursday"_s), u"BlueChain.png"_s);
    EXPECT_EQ(week.picture(u"idPearl:Read, Thursday"_s), QString()) << "A commitment is no rest day";
    // The two names are joined, so the result can equal a single file name only if one of the days
    // is gold and the other has no picture.
    EXPECT_EQ(week.picture(u"idAwesomeDay4"_s) + week.picture(u"idAwesomeDay5"_s), u"GoldChain.png"_s);

    week->app.bMuteSounds = true;
    week.window().tap(u"idPearl:Read, Thursday"_s);
    week.clock->advance(500ms);
    EXPECT_EQ(week.picture(u"idAwesomeDay5"_s), u"GoldChain.png"_s);
    // The list covers the whole test, so the fill-up and the muted tap together make one sound.
    EXPECT_EQ(week.sounds->played, QList{Sound::Awesome});
}

TEST(WeekScreen, APhonePagesByDayUprightAndByWeekLyingDown)
{
    for (const auto pointer : {Window::Pointer::Mouse, Window::Pointer::Finger}) {
        Week week(DeviceFacts::phone());
        Window &window = week.window();
        window.pointer = pointer;
        EXPECT_FALSE(window.shows(u"idDayView2"_s) || window.shows(u"idDayLetter1"_s));

        // A swipe that begins on a pearl is no tap.
        const QPointF onPearl = window.bounds(RUN_WEDNESDAY).center();
        window.drag(onPearl, onPearl - QPointF(150, 0));
        // A vertical swipe must not page: the label below is one day on from Wednesday, which the
        // drag alone accounts for.
        window.swipe({0, 150});
        EXPECT_EQ(window.text(u"idDatePearlDay"_s), u"Thursday Jul 2"_s);
        for (int day = 0; day < 3; ++day)
            window.tap(u"nextArrow"_s);
        EXPECT_EQ(window.text(u"idDatePearlWeek"_s), u"July 5 - 11 2026"_s);
        // Three taps on from Thursday the phone shows Sunday 5 July, in the next week. Its day
        // label fills up as the day letters do on a tablet.
        window.tap(u"idDatePearlDay"_s);
        // Run's empty Sunday became blue, which is 2. No row for week 861 also shows that the drag
        // begun on Wednesday's pearl marked nothing.
        EXPECT_EQ(week.stored(), QStringList{u"862|2"_s});
        EXPECT_EQ(week.picture(u"idAwesomeDay1"_s), u"GoldChain.png"_s);

        window.rotate();
        EXPECT_EQ(week.screen().currentState(), LayoutState::LandscapePhone);
        EXPECT_EQ(week.picture(u"idPearl:Run, Sunday"_s), u"BlueChain.png"_s);
        // Lying down, a swipe to the right goes back a whole week, where Run's Sunday was never
        // marked.
        window.swipe({200, 0});
        EXPECT_EQ(window.text(u"idDatePearlWeek"_s), u"June 28 - July 4 2026"_s);
        EXPECT_EQ(week.picture(u"idPearl:Run, Sunday"_s), QString());

        week.show({2010, 1, 3});
        // The week of 3 January 2010 is the first one, so the arrow leaves the page where it is.
        window.tap(u"backArrow"_s);
        EXPECT_EQ(window.text(u"idDatePearlWeek"_s), u"January 3 - 9 2010"_s);
        // The day's button, hidden while the phone lay down, names the day that was paged to.
        window.rotate();
        EXPECT_EQ(window.text(u"idDatePearlDay"_s), u"Sunday Jan 3"_s);
    }
}

TEST(WeekScreen, FocusModeShowsOneDayAndItsRituals)
{
    Week week;
    week.window().tap(u"idCommitmentMode"_s);
    EXPECT_TRUE(week.window().shows(u"idRitual:Run"_s));
    for (const QString &hidden : {u"idRitual:Read"_s, u"idHeader:General"_s, u"idDayView2"_s, u"idRotateMessage"_s})
        EXPECT_FALSE(week.window().shows(hidden)) << hidden;

    week.restart();
    // The mode has outlasted the restart: a page on is Thursday, where Run is not due and stays
    // hidden.
    week.window().tap(u"nextArrow"_s);
    EXPECT_FALSE(week.window().shows(u"idRitual:Run"_s));
    week.window().tap(u"idPearl:Read, Thursday"_s);
    week.window().tap(u"idCommitmentMode"_s);
    EXPECT_EQ(week.screen().currentState(), LayoutState::LandscapeTablet);
    EXPECT_FALSE(week.window().property(u"idCommitmentMode"_s, "checked").toBool());
    // The fifth character is Thursday, so a mark made while one day was shown lands on the right
    // day of the full week.
    EXPECT_EQ(week.pearls(u"Read"_s, SUNDAY), u"....G.."_s);
}

TEST(WeekScreen, FromMondayTheLastColumnIsSunday)
{
    Week week;
    week.setFirstDay(FirstDay::Monday);
    QString letters;
    for (int column = 1; column <= 7; ++column)
        letters += week.window().text(u"idDayLetter%1"_s.arg(column));
    EXPECT_EQ(letters, u"MTWTFSS"_s);
    EXPECT_FALSE(week.window().property(u"idDayView1/idPearl:Run, Monday"_s, "rings").toUrl().isEmpty());
    // The part before the slash picks the column, so this fails if Sunday is drawn anywhere but
    // last.
    week.window().tap(u"idDayView7/idPearl:Run, Sunday"_s);
    // The last column is 5 July, the Sunday after Wednesday, not 28 June. Only that one day is
    // read.
    EXPECT_EQ(week.pearls(RUN, {2026, 7, 5}, 1), u"G"_s);

    EXPECT_TRUE(week.window().property(u"idDayLetter3"_s, "today").toBool());
    // Thirteen hours take the clock past midnight into Thursday, the fourth column from Monday.
    // The mark must move without the page being reopened.
    week.clock->advance(13h);
    EXPECT_TRUE(week.window().property(u"idDayLetter4"_s, "today").toBool());
}

TEST(WeekScreen, NamesAndPearlsScrollTogetherAndNamesStayPlain)
{
    Week week(DeviceFacts::phone());
    const QString name = u"<b>WWWWWWWWWWWWW</b>"_s;
    for (int number = 0; number < 20; ++number)
        week.addRitual(u"Ritual %1"_s.arg(number));
    week.addRitual(name, 0, u"Growth"_s);
    Window &window = week.window();
    window.settle();
    const auto picture = [&window](const QString &cell) { return window.grab().copy(window.bounds(cell).toRect()); };
    // An unmarked pearl that is in sight from the start, kept as the reference for one that is
    // scrolled in later.
    const QImage blank = picture(u"idPearl:Ritual 0, Wednesday"_s);
    const QString last = u"idPearl:Ritual 15, Wednesday"_s;
    ASSERT_GT(window.bounds(last).top(), window.quick()->height()) << "Out of sight before the drag";
    // The name holds a "/", which `find` takes for a step into an item.
    const auto nameRow = [&window, &name] {
        // Compares whole object names among the list's direct children, and gives null while the
        // row has no item.
        const QList<QQuickItem *> rows = window.find(u"idGoalView"_s)->childItems();
        const auto found = std::ranges::find(rows, u"idRitual:"_s + name, &QObject::objectName);
        return found == rows.end() ? nullptr : *found;
    };
    EXPECT_FALSE(nameRow()) << "A row far out of sight has an item";
    const double before = window.bounds(u"idPearl:Ritual 9, Wednesday"_s).y();
    // The drag starts on a pearl, so it also tests that scrolling marks nothing; the empty list of
    // sounds below confirms it.
    window.drag(window.bounds(u"idPearl:Ritual 9, Wednesday"_s).center(), {250, 200});
    EXPECT_LT(window.bounds(u"idPearl:Ritual 9, Wednesday"_s).y(), before - 100);
    ASSERT_LT(window.bounds(last).bottom(), window.quick()->height());
    EXPECT_EQ(picture(last), blank) << "A row that comes into sight is drawn as those that were in sight";
    EXPECT_EQ(window.bounds(u"idRitual:Ritual 9"_s).y(), window.bounds(u"idPearl:Ritual 9, Wednesday"_s).y());
    EXPECT_TRUE(week.sounds->played.isEmpty());

    window.drag(window.bounds(last).center(), {250, 100});
    ASSERT_TRUE(nameRow()) << "A row that comes into sight has no item";
    // Relies on the label being the last child of its row. Plain text keeps the tags in the name
    // visible as typed, and the long name is cut off rather than running over the pearls.
    const QQuickItem *label = nameRow()->childItems().last();
    EXPECT_EQ(label->property("text"), name);
    EXPECT_EQ(label->property("textFormat").toInt(), Qt::PlainText);
    EXPECT_TRUE(label->property("truncated").toBool());
}

TEST(WeekScreen, GreetsAUserWithoutRitualsUntilTheGreetingIsRead)
{
    // With empty settings the device opens on the sign-up screen, so the greeting can show only
    // once that has been left.
    Device device({.facts = DeviceFacts::phone(), .window = true, .settings = {}});
    Window &window = device.window();
    ASSERT_EQ(device.screen().id(), ScreenId::SignUp);
    EXPECT_FALSE(window.shows(u"idGettingStarted"_s));

    window.press(Qt::Key_Escape);
    // The size fits a 360 by 640 screen less 10 at each side and 15 above and below. Turned, that
    // gives 640 - 20 = 620 by 360 - 30 = 330.
    EXPECT_EQ(window.bounds(u"idGettingStarted"_s), QRectF(10, 15, 340, 610));
    window.rotate();
    EXPECT_EQ(window.bounds(u"idGettingStarted"_s), QRectF(10, 15, 620, 330));
    window.tap(u"idOK"_s);
    EXPECT_TRUE(window.shows(u"idNoRituals"_s));

    device.send(NavigationEvent{NavigationEvent::GO_SIGNUP_EVENT});
    window.press(Qt::Key_Back);
    // Once it has been confirmed with OK, coming back from sign-up must not bring the greeting up
    // again.
    EXPECT_FALSE(window.shows(u"idGettingStarted"_s));

    window.tap(u"idCommitmentMode"_s);
    EXPECT_EQ(window.text(u"idModelAlert/titleDisplay"_s), u"Daily Focus Mode"_s);
    window.press(Qt::Key_Escape);
    window.tap(u"idCommitmentMode"_s);
    // Escape merely closes the explanation, which the next tap shows again. After this second
    // button it stays away, and with no rituals the mode remains off.
    window.tap(u"idAlertSecond"_s);
    window.tap(u"idCommitmentMode"_s);
    EXPECT_FALSE(window.shows(u"idModelAlert"_s) || device->app.showCommitmentRitualsOnly);

    device.addRitual(RUN);
    EXPECT_EQ(device.screen().currentState(), LayoutState::LandscapePhone);
}

TEST(WeekScreen, TheSyncButtonSaysWhyItCannotSync)
{
    Week week;
    // Closes the alert after reading it, so that the button can be tapped again for the next
    // message.
    const auto message = [&] {
        week.window().tap(u"idSyncButton"_s);
        const QString text = week.window().text(u"idAlertMessage"_s);
        week.window().tap(u"idAlertCloseButton"_s);
        return text;
    };
    EXPECT_EQ(message(), u"You are currently not logged in.\nYou must sign-up first (settings).\n"_s);
    week->app.username = Device::USER;
    EXPECT_EQ(message(), u"You are currently not logged in."_s);
    week->mobile.loggedIn = true;
    // Being logged in is not enough for the third message: the connection must also be reported as
    // down, which may take a moment, so the test waits for it before tapping.
    ASSERT_TRUE(waitUntil([&] { return !week->mobile.bInternet(); }));
    EXPECT_EQ(message(), u"Not currently able to connect to server. Please try again later."_s);

    // With the network switched off there is no button left to explain anything; the status
    // picture changes, and the browser button leads to the help screen inside the program.
    week->mobile.setNetworkAllowed(false);
    EXPECT_FALSE(week.window().shows(u"idSyncButton"_s));
    EXPECT_EQ(week.window().property(u"idUserStatusImage"_s, "picture"), u"redSlashIcon"_s);
    week.window().tap(u"idLaunchBrowser"_s);
    EXPECT_EQ(week.screen().id(), ScreenId::HelpTab);
}
