/*
 * Feeds XML to the reader of server answers and checks what comes out as entities and typed
 * fields. One test covers tolerance towards unknown content, the other the range of week numbers,
 * where a single bad value costs the whole answer.
 */
#include "server/ServerAnswer.h"
#include "support/Device.h"

TEST(ServerAnswer, ReadsFieldsAsTheyStandAndSkipsWhatItDoesNotKnow)
{
    // The note element and the extra field are passed over. The first name keeps its leading space
    // and joins an entity with a CDATA section; a 2 counts as true, and an absent week reads as 0.
    const auto answer =
        ServerAnswer::read("<?xml version='1.0'?><!-- hello --><entities type='other'><note><a>1</a></note>"
                           "<entity><name> 007 &amp; <![CDATA[<b>]]></name><on>2</on></entity>"
                           "<entity><on>false</on><extra><deep>x</deep></extra><week>12</week></entity>"
                           "</entities>");
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->entities.size(), 2);
    const Entity &first = answer->entities[0];
    const Entity &second = answer->entities[1];
    EXPECT_EQ(std::tuple(first.text(u"name"), first.flag(u"on"), first.integer(u"week")),
              std::tuple(u" 007 & <b>"_s, true, 0));
    EXPECT_EQ(std::tuple(second.text(u"name"), second.flag(u"on"), second.integer(u"week")),
              std::tuple(QString(), false, 12));
}

TEST(ServerAnswer, AWeekOutsideTheWeeksThatCanBeShownMakesTheAnswerUnreadable)
{
    // Week 1 opens on 3 January 2010, which puts 31 December 9999 in week 416898, the highest
    // accepted. An empty week is readable, while 2147483648 no longer fits a 32-bit int.
    const struct {
        const char *week;
        bool readable;
    } cases[] = {
        {"", true},           {"0", true},           {"416898", true},      {"-1", false},          {"416899", false},
        {"400000000", false}, {"2147483647", false}, {"2147483648", false}, {"-2147483648", false}, {"12x", false}};
    for (const auto &[week, readable] : cases) {
        const QByteArray xml =
            QByteArray("<entities><entity><key>k</key><week>") + week + "</week></entity></entities>";
        EXPECT_EQ(ServerAnswer::read(xml).has_value(), readable) << week;
    }
}
