/*
 * Builds the list of settings topics and decides where a chosen row leads. Each row joins a key
 * from SettingsTopic to a title and a line of text, which for several topics tells the present
 * state as read from the mobile data model or the app. A change of the online status refreshes the
 * list, so that those lines keep up with it.
 */
#include "views/settings/EditSettings.h"

#include "components/Viewport.h"
#include "enum/Constants.h"
#include "records/WeekValue.h"
#include "views/settings/SettingsTopic.h"

using namespace Qt::StringLiterals;

EditSettings::EditSettings(const ScreenSetup &setup) : TopicList(setup)
{
    // Later, because a sign-in tells of its success before it takes the account's first day.
    connect(&mobile(), &MobileAppDataModel::onlineStatusChanged, this, &EditSettings::refresh, Qt::QueuedConnection);
}

QList<TopicRow> EditSettings::topics() const
{
    using namespace SettingsTopic;
    const MobileAppDataModel &state = mobile();
    // The texts are a snapshot, worked out anew on each call. For email only a status of 1 counts
    // as on, so any other value reads as off.
    return {
        {ICON, u"Icon"_s, u"Change the ritual icon"_s, assetUrl(app().getPearl(static_cast<int>(Pearl::Gold), false)),
         u"Ritual Icon"_s},
        {WEEK, u"First day of Week"_s, state.bStartWeekMonday() ? u"Monday"_s : u"Sunday"_s, icon("83-calendar@2x"),
         u"Start Day"_s},
        {NOTIFICATIONS, u"Notifications"_s,
         state.bNotifications ? u"Daily Notification at "_s + state.strNotifyTime : u"Notifications Disabled"_s,
         icon("64-Alarm-_-Bell-2"), u"Notifications"_s},
        {ONLINE, u"Online Status"_s, state.onlineStatus(), icon("56-cloud@2x"), u"Online Status"_s},
        {EMAIL, u"Email Notifications"_s,
         state.nLatestEmailNotificationStatus == 1 ? u"Daily Emails are On"_s : u"Daiily Emails are Off"_s,
         icon("64-Mail"), u"Daily Emails"_s},
        {ACCOUNT, u"Account Information"_s, state.getAccountStatus(), icon("111-user@2x"), u"Account"_s},
        {FEEDBACK, u"Feedback"_s, u"Report issues or make suggestions..."_s, icon("145-persondot@2x"), u"Feedback"_s},
        {SOUND, u"Sounds"_s, app().bMuteSounds ? u"Sounds are turned off."_s : u"Sounds are on."_s,
         icon("194-note-2@2x"), u"Sounds"_s},
        {VERSION, u"About"_s, AppConstants::versionText(), icon("59-info@2x"), u"About"_s},
        {SURVEYS, u"Quillon Surveys"_s, u"It's good to question."_s, assetUrl(u"assets/images/logobwglow64.png"_s)},
    };
}

Destination EditSettings::destinationOf(const TopicData &topic) const
{
    // The chosen key is the entry of selitems at selindex, which must lie within the list. With
    // "week" chosen, the details screen receives the whole topic, not the key alone.
    if (topic.selitems.at(topic.selindex) == SettingsTopic::SURVEYS)
        return {ScreenId::ViewQuillonSurveys};
    return {ScreenId::EditSettingsDetails, topic};
}
