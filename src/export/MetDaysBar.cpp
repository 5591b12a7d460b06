/*
 * Turns a month's statistics into markup for a bar with a caption below it. The percentage is
 * worked out first, then the width from it, then the colours from the width. A month without a
 * percentage gets a full bar and a caption without one.
 */
#include "export/MetDaysBar.h"

#include "records/GoalVO.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr int FULL = 100;
constexpr int NARROWEST = 10;

struct Colours {
    int fromWidth;
    QLatin1StringView background;
    QLatin1StringView text;
};

// Searched from the top for the first `fromWidth` that the width reaches, so the rows must run
// downwards. The last row starts at 0, so the search always finds one.
constexpr Colours COLOURS[] = {
    {90, "9D1309"_L1, "FFFFFF"_L1},
    {81, "3EA055"_L1, "000000"_L1},
    {26, "008000"_L1, "FFFFFF"_L1},
    {0, "8B0000"_L1, "FFFFFF"_L1},
};

/// Halves round upwards.
int percentOf(int part, int whole)
{
    // Adding `whole` to the doubled fraction rounds in integers: 1 of 8 gives (200 + 8) / 16 = 13
    // for 12.5. More days than the whole still give 100.
    return whole <= 0 ? FULL : std::min(FULL, (2 * FULL * part + whole) / (2 * whole));
}

std::optional<int> shownPercentage(const MonthStats &stats)
{
    // The awesome row is recognised by its name and measured against the days of the month, not
    // against targets.
    if (stats.goalName == GoalVO::awesomeness().name)
        return percentOf(stats.yellowDays, stats.daysInMonth);
    return stats.targets > 0 ? std::optional(percentOf(stats.yellowDays, stats.targets)) : std::nullopt;
}

} // namespace

QString metDaysBar(const MonthStats &stats)
{
    const std::optional<int> shown = shownPercentage(stats);
    // The bar is never narrower than 10, but the caption keeps the real figure: 1 of 31 days shows
    // 3% on a bar 10% wide.
    const int width = std::max(shown.value_or(FULL), NARROWEST);
    const Colours &colours =
        *std::ranges::find_if(COLOURS, [width](const Colours &each) { return width >= each.fromWidth; });
    return u"<div style='width:300px; background: #333; padding: 3px; position:relative; "
           "-webkit-border-radius: 15px; -moz-border-radius: 15px; border-radius: 15px'>"
           "<div style='background: #%1; width: %2%;"
           "color: #%3;font-size: 24px; padding: 5px 0px 15px 0px; vertical-align: middle; text-align:center; "
           "height: 20px;  -webkit-border-radius: 13px; -moz-border-radius: 13px; border-radius: 13px;'>"
           "<span>%4 </span></div>"
           "</div>"
           "<div style='width:300px; text-align:center; font-size: 24px; color: #000;'>Met Days%5</div>"_s.arg(
               colours.background, QString::number(width), colours.text, QString::number(stats.yellowDays),
               shown ? u" (%1&#37;)"_s.arg(*shown) : QString());
}
