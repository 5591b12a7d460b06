import QtQuick
import Solvane

TopicPagerForm {
    id: form

    required property EditSettingsDetails screen

    pager: screen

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
