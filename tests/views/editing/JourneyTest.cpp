/*
 * Follows two rituals through marking, renaming, a change of category, reordering, deactivation
 * and deletion, and checks after each step that the pearls are still with the right one. Both
 * screens are read as strings of seven letters, Sunday to Saturday, and must agree. The steps
 * build on one another, so their order matters.
 */
#include "views/editing/Editing.h"

using testing::ElementsAre;

namespace {

/// Opens a week that lies within one month.
const QDate FIRST_DAY(2026, 7, 5);

QString weekCell(const QString &ritual, QDate day)
{
    return u"idPearl:%1, %2"_s.arg(ritual, day.toString(u"dddd"));
}

class Journey : public Editing {
protected:
    // The clock stands at noon on Saturday, July 11, the last day of the week that starts on
    // Sunday, July 5.
    Journey() : Editing({.window = true, .now = QDateTime(FIRST_DAY.addDays(6), QTime(12, 0))}) {}

    // Needs the list open and leaves it open; Monday becomes the ritual's one target day.
    void add(const QString &name)
    {
        window.tap(u"addGoal"_s);
        window.type(u"idName"_s, name);
        window.tap(u"idMonday"_s);
        EXPECT_EQ(save(), u"");
    }

    // Starts and ends on the week screen, so calls can follow each other directly.
    void edit(const QString &name, const std::function<void()> &change)
    {
        openRituals();
        window.tap(u"idRow:"_s + name);
        change();
        EXPECT_EQ(save(), u"");
        window.tap(u"idHome"_s);
    }

    /// The week screen's rituals from the top, each with its pearls, which its month must show too.
    QStringList shown()
    {
        QStringList lines;
        for (const QString &name : device.rows()) {
            // Category headings have no pearls and no month to open.
            if (name.startsWith(u'[')) {
                lines.append(name);
                continue;
            }
            const QString week = pearlsOf([&](QDate day) { return weekCell(name, day); });
            window.tap(u"idRitual:"_s + name);
            EXPECT_EQ(pearlsOf([](QDate day) { return u"idDay%1"_s.arg(day.day()); }), week) << name;
            window.tap(u"idHome"_s);
            lines.append(name + u' ' + week);
        }
        return lines;
    }

private:
    [[nodiscard]] QString pearlsOf(const std::function<QString(QDate)> &cellOf) const
    {
        QString letters;
        for (int day = 0; day < DAYS_PER_WEEK; ++day) {
            const QString picture = window.property(cellOf(FIRST_DAY.addDays(day)), "picture").toString();
            letters += picture.contains(u"Gold") ? u'G' : picture.contains(u"Blue") ? u'B' : u'.';
        }
        return letters;
    }
};

} // namespace

TEST_F(Journey, PearlsStayWithTheirRitualThroughEveryEdit)
{
    openRituals();
    EXPECT_TRUE(window.shows(u"idNoRituals"_s));
    add(u"Run"_s);
    add(u"Read"_s);
    EXPECT_EQ(window.property(u"idGoalListEdit/idRow:Run"_s, "message"), u"1 times a week"_s);
    window.tap(u"idHome"_s);
    // One tap gives gold and a second one blue: Monday is tapped once and Wednesday twice, hence
    // ".G.B...".
    for (const int day : {1, 3, 3})
        window.tap(weekCell(u"Run"_s, FIRST_DAY.addDays(day)));
    window.tap(weekCell(u"Read"_s, FIRST_DAY.addDays(5)));
    EXPECT_THAT(shown(), ElementsAre(u"[General]", u"Run .G.B...", u"Read .....G."));

    edit(u"Run"_s, [&] { window.type(u"idName"_s, u"Jog"_s); });
    EXPECT_THAT(shown(), ElementsAre(u"[General]", u"Jog .G.B...", u"Read .....G."));

    edit(u"Jog"_s, [&] { window.tap(u"idCategory/idEntry1"_s); });
    EXPECT_THAT(shown(), ElementsAre(u"[General]", u"Read .....G.", u"[Health]", u"Jog .G.B..."));

    openRituals();
    window.tap(u"idReorder"_s);
    EXPECT_EQ(window.property(u"idDragDropList/idRow:Jog"_s, "message"), u"Category: Health"_s);
    // Dropping Jog on Read's place puts its category first too.
    dragRow(u"Jog"_s, u"Read"_s);
    window.tap(u"idHome"_s);
    EXPECT_THAT(shown(), ElementsAre(u"[Health]", u"Jog .G.B...", u"[General]", u"Read .....G."));

    edit(u"Jog"_s, [&] { window.tap(u"idDeactive"_s); });
    EXPECT_THAT(shown(), ElementsAre(u"[General]", u"Read .....G."));
    // The same tap switches the ritual on again, with its pearls and its place kept.
    edit(u"Jog"_s, [&] { window.tap(u"idDeactive"_s); });
    EXPECT_THAT(shown(), ElementsAre(u"[Health]", u"Jog .G.B...", u"[General]", u"Read .....G."));

    openRituals();
    window.tap(u"idRow:Jog"_s);
    deleteRecord();
    // A new ritual under a deleted one's name inherits neither its pearls nor its category.
    add(u"Jog"_s);
    window.tap(u"idHome"_s);
    EXPECT_THAT(shown(), ElementsAre(u"[General]", u"Read .....G.", u"Jog ......."));
}
