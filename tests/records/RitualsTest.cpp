/*
 * Checks how a log finds its row: by key first, then by name, where a name counts only if the
 * log's or the ritual's key is a local one. Rows are positions in the first list, headers
 * included, and neither a header nor an entry of the second list is ever the row found.
 */
#include "records/Rituals.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Rituals, FindTheRowOfARitualAndOfItsLogs)
{
    const Rituals rituals({{.key = Keys::HEADER, .name = u"Health"_s},
                           {.key = u"run"_s, .name = u"Run"_s},
                           {.key = u"run2"_s, .name = u"Run"_s},
                           {.key = Keys::local(u"Walk"_s), .name = u"Walk"_s},
                           {.key = Keys::HEADER, .name = u"Read"_s}},
                          {{.key = u"old"_s, .name = u"Read"_s}});
    const struct {
        GoalLogVO log;
        int row;
    } cases[] = {
        {{.goalkey = u"run2"_s, .goalname = u"Run"_s}, 2},
        {{.goalkey = u"lost"_s, .goalname = u"Run"_s}, Rituals::NO_ROW}, // Two server keys are two rituals.
        {{.goalkey = Keys::local(u"Run"_s), .goalname = u"Run"_s}, 1},
        {{.goalkey = u"lost"_s, .goalname = u"Walk"_s}, 3},
        {{.goalkey = u"old"_s, .goalname = u"Read"_s}, Rituals::NO_ROW},
        {{.goalkey = u"lost"_s, .goalname = u"Read"_s}, Rituals::NO_ROW},
        {{.goalkey = u"run"_s, .goalname = u"Run"_s, .onserver = SyncState::Deleted}, Rituals::NO_ROW},
    };
    for (const auto &[log, row] : cases)
        EXPECT_EQ(rituals.rowOf(log), row) << log.goalkey.toStdString() << " " << log.goalname.toStdString();
    EXPECT_EQ(rituals.rowOfKey(u"old"_s), Rituals::NO_ROW);
    // Compares addresses, so byKey must point into the grouped list itself and not at a copy.
    EXPECT_EQ(rituals.byKey(u"run2"_s), &rituals.grouped()[2]);
    // Three of the five grouped entries are rituals and two are headers; the one from the second
    // list makes it 4.
    EXPECT_EQ(rituals.all().size(), 4);
    EXPECT_TRUE(rituals.any());
    EXPECT_FALSE(Rituals({{.key = Keys::HEADER}}, {}).any());
}
