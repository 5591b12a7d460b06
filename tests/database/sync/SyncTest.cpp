#include "database/sync/SyncLog.h"
#include "database/sync/TwoDevices.h"
#include "events/GoalEvent.h"

TEST_F(Sync, TwoDevicesWithHistoriesOfTheirOwnEndUpAlike)
{
    a.addRitual(RUN, 62, u"Health"_s);
    a.editRitual(RUN, [](GoalVO &goal) { goal.description = u"a+b %41 <x> <y> &\né"_s; });
    a.mark(RUN, DAY.addDays(-63), u"GB"_s);
    a.mark(RUN, DAY.addDays(70), u"B"_s);
    b.addRitual(RUN, 0, u"Fun"_s);
    b.addRitual(u"Read"_s);
    b.mark(RUN, DAY, u".G"_s);
    a.signUp();
    b.signIn();
    // Both devices had a "Run" before they shared an account. B now shows A's "GB" from nine weeks
    // before DAY and A's "B" from ten weeks after it.
    EXPECT_EQ(b.pearls(RUN, DAY.addDays(-63), 2) + b.pearls(RUN, DAY.addDays(70), 1), u"GBB"_s);
    EXPECT_EQ(b.ritual(RUN).description, u"a+b %41 <x> <y> &\né"_s);
    expectAgreement();

    a.renameRitual(RUN, u"Jog"_s);
    b.mark(u"Read"_s, DAY, u"G"_s);
    a.addCategory(u"Art"_s);
    a.settle();
    b.settle();
    EXPECT_EQ(b.sql(u"SELECT dbkey FROM goallogs WHERE onserver <> 0"_s), QStringList()) << "A tap goes up at once";
    expectAgreement();
    // "Run" was in Health on A and in Fun on B; the joined ritual stands where A, which signed up
    // first, had it.
    EXPECT_EQ(b.rows(), (QStringList{u"[General]"_s, u"Read"_s, u"[Health]"_s, u"Jog"_s}));
    EXPECT_EQ(b.categories().size(), 9);

    Device c(options());
    c.signIn();
    EXPECT_EQ(contents(c), contents(a));
    // The ".G" was marked on B before it signed in, so the one ritual has kept the pearls of both
    // devices through the rename.
    EXPECT_EQ(c.pearls(u"Jog"_s, DAY.addDays(-63), 2) + c.pearls(u"Jog"_s, DAY, 2), u"GB.G"_s);
}

TEST_F(Sync, AFirstSyncAsksForWindowsOfWeeksNewestFirst)
{
    QStringList windows;
    for (const auto &event : downloadList(ServerStatus::LogsOnly, {}, 100))
        windows.append(u"%1-%2"_s.arg(event.weeknum).arg(event.weeknumend));
    // Two series, the first in narrow windows and the second in wider ones. Each runs down from
    // 5319 to 1 with neither gap nor overlap: 88-101 is followed by 75-87, and 49-101 by 23-48.
    EXPECT_EQ(windows.join(u' '),
              u"102-5319 88-101 75-87 62-74 49-61 36-48 23-35 10-22 1-9 102-5319 49-101 23-48 1-22"_s);
}

TEST_F(Sync, TheStatusAndTheTwoWaySettingChooseTheDownloads)
{
    connect();
    // Each row holds the server's status, the two-way setting and the number of GETs expected.
    // Status 1 brings four with two-way sync on and none with it off; the run succeeds either way,
    // but posts sync/finish only if it downloaded something.
    const std::tuple<int, bool, int> cases[] = {{1, true, 4}, {2, true, 3}, {3, true, 2}, {0, true, 0}, {1, false, 0}};
    for (const auto &[status, twoWay, downloads] : cases) {
        server.setServerStatus(status);
        server.clearRequests();
        a->instances.database.sync.run().setTwoWay(twoWay);
        EXPECT_TRUE(a.sync());
        EXPECT_EQ(sent(u"GET"_s).size(), downloads);
        EXPECT_EQ(sent().contains(u"POST sync/finish"), downloads > 0);
    }
}

TEST_F(Sync, APearlTappedDuringARunIsKept)
{
    connect();
    int day = 1;
    for (const QString &moment : {u"PUT goallogs"_s, u"GET goals"_s, u"GET goallogs"_s, u"POST sync/finish"_s}) {
        // The run needs a changed log to upload, so DAY changes colour on each pass: blue, gold,
        // blue, gold. With the four days tapped in the handler, that gives the "GGGGG.." at the
        // end.
        offline(a, [&] { a.mark(RUN, DAY, day % 2 ? Pearl::Blue : Pearl::Gold); });
        when(moment, [&] {
            a.mark(RUN, DAY.addDays(day++), Pearl::Gold);
            return Fault::None;
        });
        EXPECT_TRUE(a.sync());
        // The handler has already moved `day` on, so the pearl it tapped is on the day before.
        EXPECT_EQ(a.pearls(RUN, DAY.addDays(day - 1), 1), u"G"_s) << moment;
    }
    expectAgreement();
    EXPECT_EQ(b.pearls(RUN, DAY), u"GGGGG.."_s);
}

TEST_F(Sync, AnEditMadeDuringARunIsNeitherOverwrittenNorDoubled)
{
    a.addRitual(RUN);
    const GoalVO inOpenDialog = a.ritual(RUN);
    a.signUp();
    b.signIn();
    a.editRitual(RUN, [&](GoalVO &goal) {
        // Puts back the whole ritual as it was before the account existed, as a dialog left open
        // through the first sync would. One row afterwards shows that the save found the same
        // ritual and made no second one.
        goal = inOpenDialog;
        goal.reason = u"saved late"_s;
    });
    EXPECT_EQ(a.rows(), (QStringList{u"[General]"_s, RUN}));

    for (const QString &moment : {u"PUT goals"_s, u"GET goals"_s}) {
        // Gives the run a ritual to upload; without a waiting change there might be no PUT during
        // which to edit.
        offline(a, [&] { a.editRitual(RUN, [](GoalVO &goal) { ++goal.myorder; }); });
        when(moment, [&] {
            a.editRitual(RUN, [&](GoalVO &goal) { goal.description = moment; });
            return Fault::None;
        });
        a.sync();
        expectAgreement();
        EXPECT_EQ(b.ritual(RUN).description, moment);
    }
}

TEST_F(Sync, ARunAskedForDuringARunFollowsIt)
{
    connect();
    server.clearRequests();
    when(u"GET goals"_s, [&] {
        a.send(DatabaseSyncEvent{.type = DatabaseSyncEvent::STARTSYNC});
        a.send(DatabaseSyncEvent{.type = DatabaseSyncEvent::STARTSYNC});
        return Fault::None;
    });
    EXPECT_TRUE(a.sync());
    // Two requests during one run make one further run, not two. The lists are equal only if
    // twelve requests went out, the second six repeating the first.
    EXPECT_EQ(sent().mid(0, 6), sent().mid(6));
}

TEST_F(Sync, ANewRitualNeverTakesOverTheOneThatFreedItsName)
{
    connect();
    // What the ritual that gives up its name should show. It is "GB" from connect() on the first
    // pass; on the second, the ritual renamed is the one that the first pass added with ".G".
    QString history = u"GB"_s;
    for (const QString &newName : {u"Jog"_s, u"Walk"_s, QString()}) {
        const QString oldKey = a.ritual(RUN).key;
        offline(a, [&] {
            newName.isEmpty() ? a.deleteRitual(RUN) : a.renameRitual(RUN, newName);
            a.addRitual(RUN);
            a.mark(RUN, DAY.addDays(-7), u".G"_s);
        });
        // Not even when the rename or the delete does not get through at first.
        when(newName.isEmpty() ? u"DELETE goals"_s : u"PUT goals/"_s + oldKey, [] { return Fault::Refused; });
        EXPECT_FALSE(a.sync());
        expectAgreement();
        EXPECT_EQ(b.pearls(RUN, DAY.addDays(-7), 2), u".G"_s);
        EXPECT_NE(b.ritual(RUN).key, oldKey);
        if (!newName.isEmpty()) {
            EXPECT_EQ(b.pearls(newName, DAY.addDays(-7), 2), std::exchange(history, u".G"_s));
        }
    }
}

TEST_F(Sync, NorWhenThatOnesKeyShowsAnEarlierName)
{
    connect();
    a.renameRitual(RUN, u"Jog"_s);
    // offline() settles the device before it cuts the network, so the server already knows the
    // ritual as "Jog". Refusing the rename back to "Run" leaves it under that name when the new
    // "Jog" arrives.
    offline(a, [&] {
        a.renameRitual(u"Jog"_s, RUN);
        a.addRitual(u"Jog"_s);
    });
    when(u"PUT goals/"_s + a.ritual(RUN).key, [] { return Fault::Refused; });
    const SyncLog log;
    a.sync();
    // The server took the new "Jog" for the one that gave up that name, so the run fails and sends it again.
    EXPECT_TRUE(log.says(u"which has given up that name here"_s)) << log.lines.join(u'\n');
    expectAgreement();
    EXPECT_EQ(b.pearls(RUN, DAY, 1) + b.pearls(u"Jog"_s, DAY, 1), u"G."_s);
}

TEST_F(Sync, TwoRitualsGivenOneNameStayTwo)
{
    connect();
    b.addRitual(u"Jog"_s);
    b.mark(u"Jog"_s, DAY, u"B"_s);
    b.settle();
    a.renameRitual(RUN, u"Jog"_s);
    a.settle();
    expectAgreement();
    a.show(DAY);
    ASSERT_EQ(a.rows().count(u"Jog"_s), 2);
    // DAY is the only day marked in this week, gold for one ritual and blue for the other, which
    // gives bits 1 and 2. The sum holds whichever row comes first; row 0 is the category's header.
    EXPECT_EQ(a.presenter().dayGoals[1].value.bits() + a.presenter().dayGoals[2].value.bits(), 1 + 2);
}

TEST_F(Sync, AConfirmationThatNamesAHeldKeyLeavesOneRitualWithThePearlsOfBoth)
{
    connect();
    offline(b, [&] {
        b.addRitual(u"Swim"_s);
        b.mark(u"Swim"_s, DAY, u".B.....B"_s);
    });
    a.addRitual(u"Swim"_s);
    a.mark(u"Swim"_s, DAY, u"G"_s);
    a.settle();
    // B's run fails with its own "Swim" not yet confirmed, while the server already has A's. The
    // pearls lie on different days, so joining "G" and ".B.....B" must give "GB.....B".
    when(u"PUT goals"_s, [] { return Fault::Refused; });
    EXPECT_FALSE(b.sync());

    expectAgreement();
    EXPECT_EQ(b.rows().count(u"Swim"_s), 1);
    EXPECT_EQ(a.pearls(u"Swim"_s, DAY, 8), u"GB.....B"_s);
}

TEST_F(Sync, ADeletedCategoryGoesOnceItsRitualsHaveLeftAndComesBackWhenOneHasJoined)
{
    connect();
    a.addRitual(u"Paint"_s, 0, u"Fun"_s);
    expectAgreement();
    a.editRitual(u"Paint"_s, [](GoalVO &goal) { goal.deactive = 1; });
    a.deleteCategory(u"Fun"_s);
    a.deleteCategory(u"Work"_s);
    offline(b, [&] { b.addRitual(u"Plan"_s, 0, u"Work"_s); });
    expectAgreement();
    EXPECT_FALSE(b.categories().contains(u"Fun"));
    // "Paint" fell back to General when its category was deleted, while "Plan", added on B before
    // it heard of the deletion, brought Work back. The two names are compared as one string.
    EXPECT_EQ(b.ritual(u"Paint"_s).categoryname + a.ritual(u"Plan"_s).categoryname, u"GeneralWork"_s);
}

TEST_F(Sync, ALocalKeyTravelsAsOnePathSegment)
{
    connect();
    // Unescaped, the slash would split the path and the question mark or hash would end it. The
    // server must see two segments, the second being the whole local key with ".xml".
    const QString name = u"a/b?c#d %2F+é"_s;
    a.send(GoalEvent{.type = GoalEvent::DBPOSTGOAL, .nType = CRUD::CREATE, .goalvo = {.name = name}});
    a.mark(name, DAY, u"G"_s);
    server.clearRequests();
    a.settle();
    const auto requests = server.requests();
    const auto upload =
        std::ranges::find(requests, u"goals"_s, [](const Request &each) { return each.segments.value(0); });
    ASSERT_NE(upload, requests.end());
    EXPECT_EQ(upload->segments, (QStringList{u"goals"_s, Keys::local(name) + u".xml"_s}));
    EXPECT_FALSE(Keys::isLocal(a.ritual(name).key));
    expectAgreement();
    EXPECT_EQ(b.pearls(name, DAY, 1), u"G"_s);
}

TEST_F(Sync, ARitualMadeAgainUnderTheNameOfADeletedOneStartsWithoutItsPearls)
{
    // Every start draws the same numbers, so the new ritual draws the number of the deleted one's key.
    a.options.adjust = [](Platform &platform) { platform.random = QRandomGenerator(7); };
    a.signUp();
    // The seeded generator takes effect at a start, so the device restarts before it makes each of
    // the two rituals, and both draw from the same point.
    a.restart();
    a.addRitual(RUN);
    a.mark(RUN, DAY, u"GB"_s);
    a.settle();
    const QString deletedKey = a.ritual(RUN).key;
    a.deleteRitual(RUN);
    a.settle();

    a.restart();
    a.addRitual(RUN);
    a.settle();
    // With the old key, pearls stored under it could come back; the new key has to differ although
    // the number drawn is the same.
    EXPECT_NE(a.ritual(RUN).key, deletedKey);
    a.sync();
    EXPECT_EQ(a.pearls(RUN, DAY, 2), u".."_s);
    b.signIn();
    EXPECT_EQ(b.pearls(RUN, DAY, 2), u".."_s);
}

TEST_F(Sync, RitualsOfAnyNameComeDownWithTheirPearls)
{
    const QStringList names{u"Say \"hi\""_s, u"back\\slash"_s, u"two\nlines\tand a tab"_s, u"shell 🐚 ü"_s,
                            u"[1, null]"_s};
    const QDate away = DAY.addDays(-28);
    for (const QString &name : names) {
        a.addRitual(name);
        a.mark(name, away, u"GB"_s);
    }
    a.signUp();
    b.signIn();
    // Pearls are looked up by name, so a name that came down altered would show up here as missing
    // pearls.
    for (const QString &name : names)
        EXPECT_EQ(b.pearls(name, away, 2), u"GB"_s) << name;
    expectAgreement();
}
