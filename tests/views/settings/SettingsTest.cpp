/*
 * Walks through the settings pages and checks what each choice does elsewhere: on the week screen,
 * in the sounds played, in the links opened and in what is stored. The fixture holds one windowed
 * device, which records links and sounds instead of passing them on. Restarting it separates a
 * setting that was kept from one that only the running app remembers.
 */
#include "support/Device.h"
#include "support/Topics.h"

#include <QUrlQuery>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Settings : public testing::Test {
protected:
    [[nodiscard]] Window &window() const { return device.window(); }

    QString statusOf(const QString &topic)
    {
        // The message is read from the topic list, so the list is opened first and stays on show
        // for the caller.
        openSettings(device);
        return window().property(topic, "message").toString();
    }

    /// The file that Sunday's cell of the ritual shows on the week screen.
    QString sundaysPicture()
    {
        device->showHome();
        window().settle();
        return window().property(u"idPearl:Run, Sunday"_s, "picture").toUrl().fileName();
    }

    /// A field of the mail that the feedback button opens, as a mail program reads it.
    QString feedback(const QString &field)
    {
        window().tap(u"idGiveFeedback"_s);
        // Strict parsing makes a badly encoded link invalid, and a missing one gives an empty URL.
        // Either fails the address check below.
        const QUrl link = QUrl::fromEncoded(device.links->opened.value(0).toEncoded(), QUrl::StrictMode);
        // Emptied so that the next call reads its own mail and not this one again.
        device.links->opened.clear();
        EXPECT_EQ(link.adjusted(QUrl::RemoveQuery), QUrl(u"mailto:"_s + device->platform.deployment.FEEDBACK_ADDRESS));
        // A field that the mail does not have comes back as an empty string, which is how the
        // tests check for an empty body.
        return QUrlQuery(link).queryItemValue(field, QUrl::FullyDecoded);
    }

    Device device{{.window = true}};
};

} // namespace

TEST_F(Settings, ThePagerWrapsAndPassesOverTheSurveys)
{
    openSettings(device, u"version"_s);
    // The walk starts on About, so ten steps go through the nine pages and wrap round to Ritual
    // Icon. The surveys never come up.
    for (const QString &title :
         u"Ritual Icon|Start Day|Notifications|Online Status|Daily Emails|Account|Feedback|Sounds|About|Ritual Icon"_s
             .split(u'|')) {
        window().tap(u"nextArrow"_s);
        EXPECT_EQ(window().text(u"idTitle"_s), title);
    }
    window().tap(u"backArrow"_s);
    EXPECT_TRUE(window().shows(u"idversion"_s));
    EXPECT_FALSE(window().shows(u"idicon"_s));

    window().tap(u"idGroupQL"_s);
    EXPECT_EQ(device.screen().id(), ScreenId::ViewQuillonSurveys);
}

TEST_F(Settings, BackFromTheSurveysShowsThePageThatWasOnShow)
{
    openSettings(device, u"feedback"_s);
    window().tap(u"nextArrow"_s);
    window().tap(u"nextArrow"_s);
    window().tap(u"idGroupQL"_s);
    window().tap(u"idBack"_s);
    // Two steps on from Feedback lead over Sounds to About. The surveys were opened from there, so
    // Back returns to it and not to the page first opened.
    EXPECT_EQ(window().text(u"idTitle"_s), u"About"_s);
    window().tap(u"nextArrow"_s);
    EXPECT_EQ(window().text(u"idTitle"_s), u"Ritual Icon"_s) << "The pager goes on from there";
}

TEST_F(Settings, ThePearlStyleShowsOnTheWeekScreenAndIsKept)
{
    device.addRitual(u"Run"_s);
    device.mark(u"Run"_s, SUNDAY, Pearl::Gold);
    openSettings(device, u"icon"_s);
    EXPECT_EQ(window().property(u"idPearlSelect"_s, "shownIndex"), 1);
    // The default style is shown but not stored.
    EXPECT_EQ(device->platform.settings->text(u"pearltype"_s), std::nullopt);

    // Entries count from zero and stored styles from one, so this entry is style 4.
    window().tap(u"idEntry3"_s);
    window().tap(u"idBack"_s);
    EXPECT_EQ(window().property(u"icon"_s, "iconSource").toUrl().fileName(), u"GoldEx.png"_s);
    EXPECT_EQ(sundaysPicture(), u"GoldEx.png"_s);

    // How far the wheel spins depends on the speed of the finger.
    openSettings(device, u"icon"_s);
    window().pointer = Window::Pointer::Finger;
    const QPointF middle = window().bounds(u"idPearlSelect"_s).center();
    // Dragging up by 100 turns the wheel onwards from style 4. The test therefore reads where it
    // came to rest and adds one to get the style's number.
    window().drag(middle + QPointF(0, 100), middle);
    const int turnedTo = window().property(u"idPearlSelect"_s, "shownIndex").toInt() + 1;
    EXPECT_GT(turnedTo, 4);
    device.restart();
    EXPECT_EQ(device->app.pearlType(), turnedTo);
}

TEST_F(Settings, AStoredStyleOutOfRangeSelectsTheFirst)
{
    device->platform.settings->saveValue(u"pearltype"_s, 12);
    device.restart();
    openSettings(device, u"icon"_s);
    // Index 0 is the first style, not the default at index 1.
    EXPECT_EQ(window().property(u"idPearlSelect"_s, "shownIndex"), 0);
}

TEST_F(Settings, SoundsStayOffUntilTheyAreTurnedOnAgain)
{
    device.addRitual(u"Run"_s);
    const auto soundsOfATap = [this](const QString &day) {
        device->showHome();
        window().tap(u"idPearl:Run, "_s + day);
        // Time has to pass on the device's clock before the sounds of the tap are looked at.
        device.clock->advance(1s);
        // Hands over the sounds and empties the list, so that each call sees only those of its own
        // tap.
        return std::exchange(device.sounds->played, {});
    };

    openSettings(device, u"sound"_s);
    window().tap(u"idSounds"_s);
    EXPECT_THAT(soundsOfATap(u"Sunday"_s), IsEmpty());
    // A fresh start must not bring the sounds back, and the topic list has to say so.
    device.restart();
    EXPECT_EQ(statusOf(u"sound"_s), u"Sounds are turned off."_s);

    window().tap(u"sound"_s);
    window().tap(u"idSounds"_s);
    EXPECT_THAT(soundsOfATap(u"Monday"_s), testing::Contains(Sound::Ritual));
}

// A folder where the file should be fails every save, as a full disk does; the user hears of it once, and the log
// says where.
TEST_F(Settings, ASettingThatCannotBeSavedIsToldOnce)
{
    const QString file = device.path(u"settings.ini"_s);
    // With a folder of that name in place, the file can be neither opened nor replaced.
    ASSERT_TRUE(QFile::remove(file) && QDir().mkdir(file));
    openSettings(device, u"sound"_s);
    window().tap(u"idSounds"_s);
    EXPECT_TRUE(device->mobile.alerts.showing());
    EXPECT_EQ(device->mobile.alerts.title(), u"Settings Not Saved"_s);
    EXPECT_TRUE(device.errorLog().endsWith(u"could not be saved in "_s + file + u'\n')) << device.errorLog();
    window().tap(u"idAlertOK"_s);

    // A second change and the suspend give two more occasions for the failure to be told. Neither
    // an alert nor another log entry may follow.
    window().tap(u"idSounds"_s);
    device->suspend();
    EXPECT_FALSE(device->mobile.alerts.showing());
    EXPECT_EQ(device.errorLog().count(u"could not be saved"_s), 1);
    // The two taps switched the sounds off and on again, so they are not muted in the end.
    EXPECT_FALSE(device->app.bMuteSounds) << "What was chosen holds for the run all the same";
}

TEST_F(Settings, TheFeedbackMailCarriesItsSubjectAndTheLogAsWritten)
{
    const QString subject =
        u" for Solvane v3.1.1 (2013-05-28) GP  [Device info:%1]"_s.arg(device.options.facts.operatingSystem);
    const QString head = u"\r\nPlease Add a Description of your problem ABOVE this line.\r\n"_s + QString(68, u'=') +
                         u"\r\nError Log Contents (May be helpful for tracking down your problem):\r\n"_s;
    openSettings(device, u"feedback"_s);
    EXPECT_EQ(feedback(u"subject"_s), u"Feedback"_s + subject);

    window().tap(u"idProblems"_s);
    EXPECT_EQ(feedback(u"subject"_s), u"Problem"_s + subject);
    // The body stays empty until the user ticks the box for the logs.
    EXPECT_EQ(feedback(u"body"_s), QString());
    window().tap(u"idIncludeErrorLogs"_s);
    EXPECT_EQ(feedback(u"body"_s), head + u"[E433] Venst Problem"_s);
    // These characters have a meaning of their own in a URL or lie outside ASCII. Left unencoded,
    // the & would end the body and the # would cut off the rest.
    device->mobile.utils.errorLogs(u"a+b &cc=eve@example.org 100%41 #1? [größe 🙂]"_s);
    // The log's line ends become CRLF, as a mailto link needs them.
    EXPECT_EQ(feedback(u"body"_s), head + device.errorLog().replace(u'\n', u"\r\n"_s));

    // Only a problem report offers the error log; for the other two kinds the box disappears and
    // the body is empty, although the box was ticked before.
    for (const auto &[choice, word] :
         {std::pair(u"idSuggestions"_s, u"Suggestion"_s), std::pair(u"idOther"_s, u"Comment"_s)}) {
        window().tap(choice);
        EXPECT_FALSE(window().shows(u"idIncludeErrorLogs"_s));
        EXPECT_EQ(feedback(u"subject"_s), word + subject);
        EXPECT_EQ(feedback(u"body"_s), QString());
    }
}

TEST_F(Settings, LinksOpenOutsideTheApp)
{
    openSettings(device, u"feedback"_s);
    window().tap(u"idRateApp"_s);
    openSettings(device, u"quillon"_s);
    window().tap(u"idStoreLink"_s);
    window().tap(u"idSiteLink"_s);

    const Deployment &deployment = device->platform.deployment;
    // The links are compared in the order of the taps: rating, store, site.
    EXPECT_THAT(device.links->opened,
                ElementsAre(QUrl(deployment.APPSTORE_REVIEW), QUrl(deployment.QL_REVIEW), QUrl(deployment.QL_SURVEYS)));
    EXPECT_TRUE(window().text(u"idInfo"_s).contains(QUrl(deployment.QL_SURVEYS).host()));
}

TEST_F(Settings, TheSurveyPanelsFollowATurn)
{
    openSettings(device, u"quillon"_s);
    EXPECT_NEAR(window().bounds(u"idLogoPanel"_s).width(), 290, 1);
    window().rotate();
    // Turning the window narrows the panel from about 290 to about 183, with a tolerance of 1 for
    // rounding.
    EXPECT_NEAR(window().bounds(u"idLogoPanel"_s).width(), 183, 1);
}
