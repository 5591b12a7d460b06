/*
 * Plays one history in which a ritual is added while another is deactivated, and checks that both
 * devices list all of them in the order they were added.
 */
#include "database/sync/TwoDevices.h"

using standin::ListOrder;

// Numbers shared by two rituals would leave their order to the server's listing.
TEST_F(Sync, ANewRitualNeverTakesTheNumberOfADeactivatedOne)
{
    server.setListOrder(ListOrder::NewestFirst);
    a.addRitual(u"Ann"_s);
    a.addRitual(u"Bob"_s);
    a.signUp();
    b.signIn();
    a.editRitual(u"Bob"_s, [](GoalVO &goal) { goal.deactive = 1; });
    // Were only active rituals counted, Cid would get the number that Bob still holds.
    a.addRitual(u"Cid"_s);
    a.editRitual(u"Bob"_s, [](GoalVO &goal) { goal.deactive = 0; });
    const QStringList shown{u"[General]"_s, u"Ann"_s, u"Bob"_s, u"Cid"_s};
    EXPECT_EQ(a.rows(), shown);
    expectAgreement();
    EXPECT_EQ(a.rows(), shown);
    EXPECT_EQ(b.rows(), shown);
    EXPECT_EQ(a.sql(u"SELECT COUNT(DISTINCT myorder) FROM goals"_s), QStringList{u"3"_s});
}
