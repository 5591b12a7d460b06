/*
 * Walks through the help topics with the arrows on a phone and a tablet, checking that one topic
 * shows at a time and that its picture, if it has one, suits the device. A second test checks that
 * taps outside the rows are ignored.
 */
#include "support/Device.h"
#include "support/Topics.h"

TEST(Help, PagesRoundThroughEveryTopicWithItsPicture)
{
    // Must be in the order of the pages, since each tap on the arrow is expected to show the next
    // name.
    const QStringList topics = u"reorder started iconcolour autofill monthview weekview devices focusmode customize "
                               "account evernote email notifications"_s.split(u' ');
    const QStringList pictured = u"started iconcolour monthview focusmode customize"_s.split(u' ');

    for (const auto &[facts, ending] : {std::pair(DeviceFacts::phone(), u"-small-320.jpg"_s),
                                        std::pair(DeviceFacts::tablet(), u"-large-240.jpg"_s)}) {
        Device device({.facts = facts, .window = true});
        Window &window = device.window();
        openHelp(device, topics.first());

        for (const QString &topic : topics) {
            SCOPED_TRACE(topic.toStdString());
            for (const QString &other : topics)
                EXPECT_EQ(window.shows(u"id"_s + other), other == topic);
            const QString picture = u"idimage"_s + topic;
            ASSERT_EQ(window.shows(picture), pictured.contains(topic));
            if (pictured.contains(topic)) {
                const QUrl source = window.property(picture, "source").toUrl();
                // Pictures are numbered by their place among the pictured topics: monthview is
                // third, so a phone shows svoverview3-small-320.jpg.
                EXPECT_EQ(source.fileName(), u"svoverview%1"_s.arg(pictured.indexOf(topic) + 1) + ending);
                EXPECT_TRUE(QFile::exists(u':' + source.path()));
            }
            window.tap(u"nextArrow"_s);
        }

        // The loop's last tap has led round to the first topic; one step on and one back must end
        // there again.
        window.tap(u"nextArrow"_s);
        window.tap(u"backArrow"_s);
        EXPECT_TRUE(window.shows(u"idreorder"_s));
        window.tap(u"idBack"_s);
        window.tap(u"idHome"_s);
        EXPECT_EQ(device.screen().id(), ScreenId::UpdateGoals);
    }
}

TEST(Help, ATapBesideTheRowsOpensNothing)
{
    Device device({.window = true});
    openHelp(device);
    const QRectF row = device.window().bounds(u"autofill"_s);
    device.window().tapAt({row.left() - 10, row.center().y()});
    EXPECT_EQ(device.screen().id(), ScreenId::HelpTab);
}
