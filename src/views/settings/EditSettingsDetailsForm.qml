import QtQuick
import Solvane

TopicPagerForm {
    id: form

    required property EditSettingsDetails screen
    readonly property var titles: ({
            icon: "Ritual Icon",
            week: "Start Day",
            sound: "Sounds",
            notifications: "Notifications",
            email: "Daily Emails",
            account: "Account",
            online: "Online Status",
            feedback: "Feedback",
            version: "About"
        })

    pager: screen
    title: titles[topic] ?? ""

    pages: [
        PearlStyleCard {
            key: "icon"
            shownTopic: form.topic
            page: form.screen.display
        },
        StartDayCard {
            key: "week"
            shownTopic: form.topic
            page: form.screen.display
        },
        SoundsCard {
            key: "sound"
            shownTopic: form.topic
            page: form.screen.display
        },
        ReminderCard {
            key: "notifications"
            shownTopic: form.topic
            page: form.screen.reminder
            owner: form
        },
        EmailCard {
            key: "email"
            shownTopic: form.topic
            page: form.screen.email
        },
        AccountCard {
            key: "account"
            shownTopic: form.topic
            page: form.screen.account
        },
        OnlineStatusCard {
            key: "online"
            shownTopic: form.topic
            page: form.screen.account
        },
        FeedbackCard {
            key: "feedback"
            shownTopic: form.topic
            page: form.screen.feedback
        },
        AboutCard {
            key: "version"
            shownTopic: form.topic
            page: form.screen.feedback
            onSurveysWanted: form.screen.showSurveys()
        }
    ]
}
