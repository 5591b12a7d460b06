#include "database/sync/TwoDevices.h"

// What the user typed into a ritual or a category is what every device shows, after any number of saves and syncs.
TEST_F(Sync, FreeTextsComeBackAsTheyWereTyped)
{
    const struct {
        QString typed;
        QString onServer; ///< As earlier versions have always sent it; empty where there was no such form.
    } texts[] = {
        {u"use &lt;b&gt; for bold"_s, {}}, {u"&amp;&gt;"_s, {}},
        {u"&amp;lt; x &lt;<"_s, {}},       {u"a<b>c<d> & e"_s, u"a&lt;b&gt;c<d> & e"_s},
        {u"x > y"_s, u"x &gt; y"_s},
    };
    connect();
    for (const auto &text : texts) {
        const QString &typed = text.typed;
        SCOPED_TRACE(typed.toStdString());
        a.editRitual(RUN, [&](GoalVO &goal) { std::tie(goal.description, goal.reason) = std::pair(typed, typed); });
        a.editCategory(u"Fun"_s, [&](CategoryVO &category) { category.description = typed; });
        for (Device *device : {&a, &b}) {
            ASSERT_TRUE(device->sync());
            EXPECT_EQ(device->ritual(RUN).description, typed);
            EXPECT_EQ(device->ritual(RUN).reason, typed);
            EXPECT_EQ(device->category(u"Fun"_s).description, typed);
            // The next save of the other fields keeps the texts as they are.
            device->editRitual(RUN, [](GoalVO &goal) { ++goal.numperweek; });
            device->editCategory(u"Fun"_s, [](CategoryVO &category) { category.name = u"Fun"_s; });
        }
        ASSERT_TRUE(a.sync());
        EXPECT_EQ(a.ritual(RUN).description + a.category(u"Fun"_s).description, typed + typed);
        if (!text.onServer.isEmpty()) {
            EXPECT_EQ(server.rituals(Device::USER).first().reason, text.onServer);
        }
    }
    expectAgreement();
}

// The answers are XML 1.0, which cannot carry most control characters. A text that holds one is stored as the server
// can give it back, so that no device and no server differ after a sync, whichever device the text was made on.
TEST_F(Sync, ATextWithControlCharactersIsTheSameOnEveryDeviceAndTheServer)
{
    const QString typed = u"a\0b\x01\x08\x0B\x0C\x1F[\t\r\n]"_s + QChar(0xFFFE) + QChar(0xFFFF) + QChar(0xD800) +
                          u"z\U0001F305"_s + QChar(0xDC00);
    connect();
    a.addRitual(u"Ru\0n\x07"_s);
    a.editRitual(RUN, [&](GoalVO &goal) { goal.description = typed; });
    b.addCategory(u"Art\x1B"_s);
    b.editCategory(u"Fun"_s, [&](CategoryVO &category) { category.description = typed; });
    expectAgreement();
    expectAgreement();

    const QString kept = b.ritual(RUN).description;
    EXPECT_EQ(a.ritual(RUN).description, kept);
    EXPECT_EQ(a.category(u"Fun"_s).description, kept);
    EXPECT_TRUE(kept.contains(u"[\t\r\n]"_s)) << "What XML carries is kept";
    EXPECT_TRUE(kept.contains(u"z\U0001F305"_s));
    EXPECT_EQ(b.rows().size(), 3);
    EXPECT_EQ(a.categories(), b.categories());
}
