/*
 * Signs in halfway through publishing and checks that the chosen ritual and month are still there
 * afterwards. The first tap on idUpload leads to the authorisation page, so it takes a second tap
 * after the sign-in to publish.
 */
#include "support/EvernoteService.h"

// A sign-in in the middle of publishing leaves the month screen, which is made anew when it is over.
TEST(PublishingSignIn, ComesBackToTheRitualAndTheMonthThatWereChosen)
{
    EvernoteService service;
    Device device(service.serving());
    Window &window = device.window();
    device.addRitual(u"Run"_s);
    device.addRitual(u"Write"_s);
    window.tap(u"idRitual:Run"_s);
    // Swiping upwards moves on from Run to Write, so the ritual to come back to is not the one
    // that was tapped.
    window.swipe({0, -150});
    ASSERT_EQ(window.text(u"idGoalName"_s), u"Write"_s);

    window.tap(u"idPublish"_s);
    window.tap(u"idChooseMonth"_s);
    window.tap(u"idMonthWheel/idEntry3"_s);
    window.tap(u"idDone"_s);
    window.tap(u"idUpload"_s);
    EvernoteService::awaitPage(device);
    window.tapAt(window.bounds(u"webView"_s).topLeft() + standin::AuthorizeButton.center());
    ASSERT_TRUE(waitUntil([&] { return window.shows(u"idUpload"_s); }));
    window.settle();

    EXPECT_EQ(window.text(u"idPublishDate"_s), u"April 2026"_s);
    EXPECT_EQ(window.text(u"idGoalName"_s), u"Write"_s);
    EXPECT_EQ(window.property(u"idMonthText"_s, "text"), u"April 2026"_s);
    window.tap(u"idUpload"_s);
    EvernoteService::outcome(device);
    QStringList titles;
    for (const standin::Note &note : service.account().notes())
        titles.append(note.title);
    // Run and Awesomeness are published along with Write, though only Write was on show.
    EXPECT_EQ(titles, (QStringList{u"Write (April 2026)"_s, u"Awesomeness (April 2026)"_s, u"Run (April 2026)"_s}));
}
