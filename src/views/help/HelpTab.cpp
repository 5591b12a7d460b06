/*
 * Builds the rows of the help topic list and says where a chosen one leads. The rows are made
 * afresh at each call, with pictures from the icon set, except for the blue pearl, whose address
 * comes from the application model. A chosen topic goes along in its destination, so one details
 * screen serves the whole list.
 */
#include "views/help/HelpTab.h"

#include "components/Viewport.h"
#include "records/WeekValue.h"

using namespace Qt::StringLiterals;

QList<TopicRow> HelpTab::topics() const
{
    const QUrl bluePearl = assetUrl(app().getPearl(static_cast<int>(Pearl::Blue), false));
    QList<TopicRow> rows{
        {u"started"_s, u"Getting Started"_s, u"Getting Started"_s, icon("64-Power")},
        {u"iconcolour"_s, u"Blue and Yellow Icons?"_s, u"Blue and Yellow Icons?"_s, bluePearl},
        {u"autofill"_s, u"Auto-fill"_s, u"Auto-fill"_s, icon("64-Paperclip")},
        {u"monthview"_s, u"Month View"_s, u"Month View"_s, icon("83-calendar@2x")},
        {u"weekview"_s, u"Day and Week Views"_s, u"Day and Week Views"_s, icon("64-Day-Calendar")},
        {u"devices"_s, u"Multiple Devices"_s, u"Using multiple phones/tablets"_s, icon("32-iphone@2x")},
        {u"focusmode"_s, u"Focus Mode"_s, u"Only show rituals with commitments"_s, icon("32-Unfavorite")},
        {u"customize"_s, u"Custom icons and sounds"_s, u"Custom icons and sounds"_s, icon("194-note-2@2x")},
        {u"account"_s, u"Account"_s, u"Account"_s, icon("111-user@2x")},
        {u"evernote"_s, u"Evernote"_s, u"Evernote"_s, icon("64-Cloud-Upload")},
        {u"email"_s, u"Daily Emails"_s, u"Daily Email Summaries"_s, icon("64-Mail")},
        {u"notifications"_s, u"Pop-up Notifications"_s, u"Reminder Notifications"_s, icon("64-Alarm-_-Bell-2")},
        {u"reorder"_s, u"Reordering Rituals"_s, u"Reordering Rituals"_s, icon("reorder_64")},
    };
    // Every row gets the same title, whatever its entry above put there; a title written in the
    // table does not outlive this loop.
    for (TopicRow &row : rows)
        row.title = u"Help"_s;
    return rows;
}

Destination HelpTab::destinationOf(const TopicData &topic) const
{
    return {ScreenId::HelpSettingsDetails, topic};
}
