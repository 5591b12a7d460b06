/*
 * Supplies the survey screen's text and the widths of its panels and promo picture, which follow
 * the size of the display.
 */
#include "views/settings/ViewQuillonSurveys.h"

using namespace Qt::StringLiterals;

namespace {
constexpr double PANELS = 3;
constexpr int PANEL_MARGIN = 30;
constexpr int PROMO_MARGIN = 20;
constexpr int WIDEST_PROMO = 400;
} // namespace

ViewQuillonSurveys::ViewQuillonSurveys(const ScreenSetup &setup) : Screen(setup)
{
    connect(&app(), &ApplicationDataModel::displayChanged, this, &ViewQuillonSurveys::widthsChanged);
}

QString ViewQuillonSurveys::info() const
{
    return u"Quillon asks you the same questions again over time, so you notice how you are doing.\n\n"
           "Track your fitness routine, your weight, your diet or your moods.\n\n"
           "Visit %1 to browse the surveys, or make your own there."_s.arg(QUrl(deployment().QL_SURVEYS).host());
}

double ViewQuillonSurveys::panelWidth() const
{
    // PANELS is a double, so the division keeps its fraction: a width of 1000 gives 1000 / 3 - 30,
    // about 303.3, and a portrait phone of 320 gives 290.
    return app().screenWidth / (getCurrentViewState() == LayoutState::PortraitPhone ? 1 : PANELS) - PANEL_MARGIN;
}

double ViewQuillonSurveys::promoWidth() const
{
    // A screen 320 wide gives 300, and from 420 on it stays at 400.
    return std::min(app().screenWidth - PROMO_MARGIN, WIDEST_PROMO);
}
