/*
 * Checks the geometry of the week screen in each way of holding a phone or a tablet. A table of
 * holds is turned into device options by one helper, and each test builds a new device per hold,
 * so nothing carries over from one layout to the next. One test pages through a whole year looking
 * for texts that do not fit; the other compares positions in the bar and the size of the message
 * panel.
 */
#include "support/Device.h"

namespace {

struct Held {
    LayoutState state;
    bool tablet;
    bool portrait;
    /// As the device stands by default; none for its usual size.
    QSize size{};
};

constexpr Held HOLDS[] = {
    {LayoutState::PortraitPhone, false, true},
    {LayoutState::LandscapePhone, false, false},
    {LayoutState::PortraitTablet, true, true},
    {LayoutState::LandscapeTablet, true, false},
};

/// The smallest phone that the layouts are made for, besides the ordinary one.
constexpr Held SMALL_PHONE[] = {
    {LayoutState::PortraitPhone, false, true, {320, 480}},
    {LayoutState::LandscapePhone, false, false, {320, 480}},
};

const QDate NEW_YEAR(2026, 1, 1);

// Builds the options for a device held as asked, at noon on the given day, by default the
// Wednesday of the test week.
DeviceOptions heldAs(const Held &held, QDate today = SUNDAY.addDays(3))
{
    DeviceFacts facts = held.tablet ? DeviceFacts::tablet() : DeviceFacts::phone();
    if (!held.size.isEmpty())
        facts.size = held.size;
    // Phones start upright and tablets lying down, so the sides are swapped just when the two
    // flags agree. A phone lying down has false and false, and 320 by 480 becomes 480 by 320; an
    // upright tablet has true and true.
    if (held.portrait == held.tablet)
        facts.size.transpose();
    return {.facts = facts, .window = true, .now = QDateTime(today, QTime(12, 0))};
}

} // namespace

// The labels that name the day and the week are the longest texts of the week screen, and every date has its own.
TEST(WeekScreen, EveryDayAndWeekOfAYearFitsInEveryLayout)
{
    QList<Held> holds(std::begin(HOLDS), std::end(HOLDS));
    holds.append(QList<Held>(std::begin(SMALL_PHONE), std::end(SMALL_PHONE)));
    for (const Held &held : holds) {
        for (const FirstDay firstDay : {FirstDay::Sunday, FirstDay::Monday}) {
            SCOPED_TRACE(std::string(QMetaEnum::fromType<LayoutState>().valueToKey(int(held.state))) +
                         (held.size.isEmpty() ? "" : " small") +
                         (firstDay == FirstDay::Monday ? ", from Monday" : ", from Sunday"));
            Device device(heldAs(held, NEW_YEAR));
            device.setFirstDay(firstDay);
            device.addRitual(u"Run"_s);
            device.clock->advance(1s);
            Window &window = device.window();
            window.settle();
            // The label and the page count below are chosen from the expected state, so a wrong
            // layout must end the test here.
            ASSERT_EQ(device.screen().currentState(), held.state);

            const bool byDay = held.state == LayoutState::PortraitPhone;
            const QString label = byDay ? u"idDatePearlDay"_s : u"idDatePearlWeek"_s;
            // Paging by day takes 365 steps from 1 January 2026 into 2027. By week, 365 / 7 gives
            // 52, and 52 weeks are only 364 days, which would still end in 2026; the added page
            // carries the date over.
            const int pages = byDay ? NEW_YEAR.daysInYear() : NEW_YEAR.daysInYear() / DAYS_PER_WEEK + 1;
            for (int page = 0; page < pages; ++page) {
                // The page is checked before the tap that leaves it, so 1 January is included and
                // the page reached by the last tap is not.
                EXPECT_EQ(window.misfits(), QStringList()) << window.text(label);
                window.tap(u"nextArrow"_s);
            }
            EXPECT_EQ(device->app.dateDealings().currentDate().year(), NEW_YEAR.year() + 1);
        }
    }
}

TEST(WeekScreen, TheBarKeepsItsPlacesAndTheMessageItsSize)
{
    for (const Held &held : HOLDS) {
        SCOPED_TRACE(QMetaEnum::fromType<LayoutState>().valueToKey(int(held.state)));
        Device device(heldAs(held));
        device.addRitual(u"Run"_s);
        device.clock->advance(1s);
        Window &window = device.window();
        const QString title = held.state == LayoutState::PortraitPhone ? u"idDatePearlDay"_s : u"idDatePearlWeek"_s;
        const auto places = [&] { return QList{window.bounds(title), window.bounds(u"backArrow"_s)}; };

        window.settle();
        // Taken while the sync button is still there, so that the comparison shows whether hiding
        // it shifts its neighbours.
        const QList<QRectF> before = places();
        device->mobile.setNetworkAllowed(false);
        window.settle();
        EXPECT_FALSE(window.shows(u"idSyncButton"_s));
        EXPECT_EQ(places(), before);

        device->mobile.setNetworkAllowed(true);
        window.tap(u"idSyncButton"_s);
        const QSizeF screen = window.quick()->size();
        const QRectF panel = window.bounds(u"alert/idPanel"_s);
        // The panel is 350 by 400 unless the screen is narrower than 360 or lower than 430. On a
        // screen 360 high, for instance, its height is 360 - 30 = 330.
        EXPECT_EQ(panel.size(), QSizeF(std::min(350.0, screen.width() - 10), std::min(400.0, screen.height() - 30)));
        EXPECT_EQ(panel.center(), QPointF(screen.width() / 2, screen.height() / 2));
    }
}
