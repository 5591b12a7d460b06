/*
 * Each setter writes its choice to the state object and to the settings store and then emits
 * `changed`; the getters read the state object back, so the page holds no copy of its own. A new
 * first day of the week also goes out as events, since stored weeks depend on it.
 */
#include "views/settings/pages/DisplayPages.h"

#include "components/Viewport.h"
#include "enum/Setting.h"
#include "events/GoalLogEvent.h"
#include "events/NotificationEvent.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {
// An entry's place is its style number less one. More names than STYLE_COUNT do not compile, while
// fewer leave empty names at the end.
constexpr std::array<QLatin1StringView, PearlImages::STYLE_COUNT> STYLE_NAMES{
    "Pearls of Wisdom"_L1,
    "Don't break the chain!"_L1,
    "Check it's Done!"_L1,
    "X marks the spot"_L1,
    "Solvanes"_L1,
    "Thumbs Up!"_L1,
    "Make beautiful music"_L1,
    "Bells are ringing"_L1,
    "Tatoo me"_L1,
    "Garden of Delight"_L1,
    "Sunny Days"_L1,
};
} // namespace

DisplayPages::DisplayPages(const Context &context) : SettingsPage(context)
{
    // A sign-in may bring another first day, which it takes after it has told of its success.
    connect(&mobile(), &MobileAppDataModel::onlineStatusChanged, this, &DisplayPages::changed, Qt::QueuedConnection);
}

QVariantList DisplayPages::selectPearlList() const
{
    QVariantList entries;
    for (int style = 1; style <= PearlImages::STYLE_COUNT; ++style) {
        const QUrl picture = assetUrl(app().getPearl(static_cast<int>(Pearl::Gold), false, style));
        entries.append(
            QVariantMap{{u"name"_s, STYLE_NAMES.at(style - 1)}, {u"ntype"_s, style}, {u"picture"_s, picture}});
    }
    return entries;
}

int DisplayPages::selectedPearl() const
{
    const int style = app().pearlType();
    // Style 3 is index 2. A number outside 1 to STYLE_COUNT selects the first entry.
    return style >= 1 && style <= PearlImages::STYLE_COUNT ? style - 1 : 0;
}

void DisplayPages::selectPearl(int index)
{
    // An index of -1, for no selection, becomes style 1, and index 4 becomes style 5.
    const int style = std::max(index, 0) + 1;
    app().setPearlType(style);
    settings().saveValue(Setting::PEARL_TYPE, style);
    emit changed();
}

void DisplayPages::setMondayStart(bool monday)
{
    if (monday == mondayStart())
        return;

    // The new first day is in place before the events go out. `mondayStart()` is read afresh for
    // the last event, because `monday` no longer holds if the conversion put the day back.
    app().setStartWeekMonday(monday);
    settings().setValue(Setting::START_WEEK_MONDAY, monday ? u"true"_s : u"false"_s);
    settings().saveValue(Setting::START_WEEK_DUBIOUS, u"true"_s);
    context().send(GoalLogEvent{.type = GoalLogEvent::FLUSHCACHE});
    context().send(GoalLogEvent{.type = GoalLogEvent::CHANGESTARTWEEK});
    // A conversion that could not be stored has put the first day back.
    context().send(
        NotificationEvent{.type = NotificationEvent::SETCALENDARTYPE, .calendartype = mondayStart() ? 1 : 0});
    emit changed();
}

void DisplayPages::setMuted(bool muted)
{
    settings().saveValue(Setting::NO_SOUNDS, muted);
    app().bMuteSounds = muted;
    emit changed();
}
