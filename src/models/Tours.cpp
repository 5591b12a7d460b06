/*
 * Builds the help tours from fixed English pages. The pages are compile-time constants; withId()
 * picks those that belong to an id and hands them to tourOf(), which turns them into two parallel
 * lists of strings. Several tours share pages, so a changed text shows in each tour that lists it.
 * An id without a case gives a tour with no pages, which TourTips::toggle() takes as nothing to
 * open.
 */
#include "models/Tours.h"

namespace {

// Holds bare pointers, which suits string literals, since they live as long as the program. Text
// built at run time would have to outlive the call of tourOf().
struct Page {
    const char *title;
    const char *text;
};

// Ends the week, welcome, month, list and email tours; the two dialog tours go without it. Its
// text also serves the settings tour under another title.
constexpr Page MORE_HELP{
    "More Help", "Want a video overview, a quick tour of features, or more details?\n\nMore help available online."};

constexpr Page WELCOME_PAGE{"Welcome", "Welcome to Solvane! Click on the gears to start adding your first ritual."};

// Shared by the week and the welcome tour. The icon colours named here come up again in the next
// two pages, so the three texts have to agree.
constexpr Page WEEK_PAGE{
    "Overview", "Click under a day of the week to indicate you did the ritual! Click again to change the color.\n\n"
                "Click ON the ritual name and you bring up a month view.\n\n"
                "Icon color indicates status:\n"
                "Yellow = Ritual DONE (Awesome!)\n"
                "Blue   = Ritual NOT DONE (But that's OK! You didn't commit to doing it this day.)\n"
                "blank  = Ritual NOT DONE (Oooops! You don't want blank!)\n"
                "\nConcentric Circles indicates level of commitment:\n"
                "RED concentric circles = COMMITTED to doing ritual this day.\n"
                "ORANGE concentric circles = TARGETING doing ritual this day."};

constexpr Page BLUE_PAGE{
    "Blue?", "If you have met all your commitments you should see the entire day's rituals filled in with icons.\n\n"
             "BLANK means you missed your commitment!\n"
             "A BLUE colored icon means you didn't actually do the ritual - but you also didn't NEED to based on what "
             "you committed to!\n"
             "A GOLD/YELLOW colored icon means you did the ritual that day."};

constexpr Page WORKFLOW_PAGE{
    "Workflow", "Recommended Workflow:\n\n"
                "1) Change status to DONE for all rituals you did today (yellow icon).\n"
                "2) Click on the header day (eg. 'W' for Wednesday) and it will automatically fill in all possible "
                "Rituals with a Blue Icon.\n\n"
                "Icon for 'Awesomeness' will appear if you were AWESOME that day (means all rituals have either a blue "
                "or gold icon - no blanks)!"};

constexpr Page MONTH_PAGE{
    "Overview", "Swipe Left and Right to change the month. Swipe Up and Down to change the ritual.\n\n"
                "This screen is only for viewing. If you want to edit the ritual, scroll to the bottom of this screen "
                "and choose 'edit ritual'."};

constexpr Page RITUAL_LIST_PAGE{
    "Overview", "Click on the '+' symbol to add a new ritual.\n\n"
                "Click on the black triangle to edit an existing ritual.\n\n"
                "Clicking on the reorder icon (right of the '+') puts you into a mode where you can re-arrange the "
                "order of rituals. Click again to exit the re-order mode."};

// The 3 free days are what 4 target days leave of a week of 7, so the two numbers change together.
constexpr Page RITUAL_DIALOG_PAGE{
    "Overview", "Note that the 'Number Per Week' refers to how many days a week you intend to do this ritual. You can "
                "also choose specific target days that you intend to do the ritual.\n\n"
                "For example, if you target 4 days, you can then NOT do the ritual on up to 3 days a week and that's "
                "OK (blue icon)!"};

// Differs from the ritual list's page just in the word for what is listed, so a change to the
// reorder mode concerns both texts.
constexpr Page CATEGORY_LIST_PAGE{
    "Overview", "Click on the '+' symbol to add a new category.\n\n"
                "Click on the black triangle to edit an existing category.\n\n"
                "Clicking on the reorder icon (right of the '+') puts you into a mode where you can re-arrange the "
                "order of categories. Click again to exit the re-order mode."};

constexpr Page EMAIL_PAGE{
    "Overview", "If your email has been verified, you can turn off and on the sending of daily reminder emails.\n"
                "Click on 'Send Email' if your email address has not been verified."};

constexpr Page CATEGORY_DIALOG_PAGE{
    "Overview", "Each category name must be unique.\n\n You will be unable to successfully delete an existing category "
                "if it is still being used by one or more rituals."};

Tour tourOf(std::initializer_list<Page> pages)
{
    Tour tour;
    for (const Page &page : pages) {
        // Title and text go in together, so one index finds both; the week tour yields 4 of each.
        tour.titles.append(QString::fromUtf8(page.title));
        tour.messages.append(QString::fromUtf8(page.text));
    }
    return tour;
}

} // namespace

Tour Tour::withId(int id)
{
    // The id is a plain int, so the compiler does not point out an Id that lacks a case here; it
    // would end up at the default.
    switch (id) {
    case WEEK:
        return tourOf({WEEK_PAGE, BLUE_PAGE, WORKFLOW_PAGE, MORE_HELP});
    case WELCOME:
        // The week tour with a greeting in front, 5 pages in all.
        return tourOf({WELCOME_PAGE, WEEK_PAGE, BLUE_PAGE, WORKFLOW_PAGE, MORE_HELP});
    case MONTH:
        return tourOf({MONTH_PAGE, MORE_HELP});
    case RITUAL_LIST:
        return tourOf({RITUAL_LIST_PAGE, MORE_HELP});
    case RITUAL_DIALOG:
        return tourOf({RITUAL_DIALOG_PAGE});
    case CATEGORY_LIST:
        return tourOf({CATEGORY_LIST_PAGE, MORE_HELP});
    case SETTINGS:
        // Built in place to give the shared text its own title.
        return tourOf({{"Help Online", MORE_HELP.text}});
    case EMAIL:
        return tourOf({EMAIL_PAGE, MORE_HELP});
    case CATEGORY_DIALOG:
        return tourOf({CATEGORY_DIALOG_PAGE});
    default:
        return {};
    }
}
