/*
 * Two devices of one account, `a` and `b`, change the first day of the week while pearls are set
 * on either, online or not. Pearls are compared by date, so a Sunday must read the same whether it
 * opens a week or closes one. A device takes the other's first day at a sign-in, which `restart()`
 * brings about, and not at a plain sync.
 */
#include "database/sync/TwoDevices.h"

using enum FirstDay;

TEST_F(Sync, AFirstDayChangedElsewhereIsTakenAtSignInAndUploadsNothing)
{
    connect();
    // `b` starts on Sunday, so Monday comes first to make both rounds a real change.
    for (const FirstDay firstDay : {Monday, Sunday}) {
        a.setFirstDay(firstDay);
        a.settle();
        // Drops what `a` sent, so that the PUTs counted below can only be from the restart of `b`.
        server.clearRequests();
        b.restart();
        EXPECT_EQ(b->app.firstDay(), firstDay);
        EXPECT_EQ(b.pearls(RUN, DAY.addDays(-7), 8), u"GB.....G"_s);
        EXPECT_EQ(sent(u"PUT"_s), QStringList());
        expectAgreement();
    }
}

TEST_F(Sync, DevicesWithDifferentFirstDaysShowTheSamePearlOnEveryDate)
{
    connect();
    a.setFirstDay(Monday);
    expectAgreement();
    // The syncs above must leave `b` on Sunday, or the edits below would not cross two layouts.
    ASSERT_EQ(b->app.firstDay(), Sunday);

    QRandomGenerator random(3);
    QString expected = u"GB.....G............."_s;
    for (int edit = 0; edit < 16; ++edit) {
        // Half of the edits hit day 0, 7 or 14, the Sundays that the two layouts put in different
        // weeks. Edits 0 and 1 of each four do, one from each device.
        const int day = edit % 4 < 2 ? 7 * random.bounded(3) : random.bounded(21);
        const int pearl = random.bounded(3);
        Device &editor = edit % 2 ? a : b;
        Device &other = edit % 2 ? b : a;
        editor.mark(RUN, DAY.addDays(day - 7), static_cast<Pearl>(pearl));
        expected[day] = u".GB"[pearl];
        editor.settle();
        // A date set back within a minute of the other device's change could be an upload that overlapped it.
        editor.clock->advance(ServerCopy::LONGEST_OVERLAP + 1s);
        editor.sync();
        other.clock->advance(ServerCopy::LONGEST_OVERLAP + 1s);
        other.sync();
        ASSERT_EQ(other.pearls(RUN, DAY.addDays(-7), 21), expected) << "edit " << edit;
    }
    expectAgreement();
}

TEST_F(Sync, ASundayTappedBeforeTheSwitchWasHeardOfIsKeptEverywhere)
{
    connect();
    a.mark(RUN, DAY.addDays(14), u"G"_s);
    expectAgreement();
    a.setFirstDay(Monday);
    a.settle();
    b.mark(RUN, DAY.addDays(7), u"B"_s);
    // Its upload ends before A's run begins: two uploads of one Sunday at once are a race that no merge can close.
    b.settle();
    expectAgreement();
    EXPECT_EQ(b.pearls(RUN, DAY, 15), u"G......B......G"_s);

    Device c(options());
    c.signIn();
    EXPECT_EQ(contents(c), contents(a));
}

TEST_F(Sync, AnUnsentSundayJoinsTheServersWeekAfterTheFirstDayChangedElsewhere)
{
    connect();
    a.mark(RUN, DAY, u"...B"_s);
    a.setFirstDay(Monday);
    a.settle();
    offline(b, [&] {
        b.mark(RUN, DAY.addDays(7), u"G"_s);
        b.mark(RUN, DAY.addDays(28), u"B"_s);
    });
    // Even when the app ends between the conversion and a good run.
    when(u"POST sync/finish"_s, [] { return Fault::Refused; });
    b.restart();
    b.restart();
    expectAgreement();
    // The dots in `"...B"` left the gold pearl on `DAY` alone. The first eight dates give
    // `G..B...G`, and the last `B` is day 28.
    EXPECT_EQ(a.pearls(RUN, DAY, 8) + a.pearls(RUN, DAY.addDays(28), 1), u"G..B...GB"_s);
}

TEST_F(Sync, AnUnconfirmedFirstDayIsKeptAndSentAgainAfterTheNextSignIn)
{
    connect();
    when(u"POST settings/calendartype"_s, [] { return Fault::Error; });
    a.setFirstDay(Monday);
    a.settle();
    EXPECT_EQ(server.settings(Device::USER)->calendartype, 0);

    a.restart();
    // The server still says 0 at this sign-in, which must not undo the Monday that waits to be
    // sent.
    EXPECT_EQ(a->app.firstDay(), Monday);
    EXPECT_EQ(server.settings(Device::USER)->calendartype, 1);
    EXPECT_FALSE(a->platform.settings->isOn(u"startweekmondaydubious"_s));
}
