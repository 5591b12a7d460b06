import QtQuick
import Solvane

TopicPagerForm {
    id: form

    required property HelpSettingsDetails screen

    pager: screen

    pages: [
        HelpBlock {
            key: "started"
            shownTopic: form.topic
            heading: "Getting started"
            picture: "svoverview1"
            paragraphs: [
                "A ritual is a habit that you want to keep. To add one, tap the gear on the week screen and then the plus. Give it a name, and choose the days on which you mean to do it.",
                "Back on the week screen, tap a day beside the ritual when you have done it. That is your first pearl!"
            ]
        },
        HelpBlock {
            key: "iconcolour"
            shownTopic: form.topic
            heading: "Gold, blue or blank?"
            picture: "svoverview2"
            paragraphs: [
                "Tap a day once for gold: you did it. Tap again for blue: a rest day, on which you did not need to. A third tap leaves the day blank.",
                "Orange rings mark the days you aim for, red rings the days you have committed to. A day on which every ritual has a pearl, gold or blue, is an awesome day."
            ]
        },
        HelpBlock {
            key: "autofill"
            shownTopic: form.topic
            heading: "Fill in your rest days"
            paragraphs: [
                "Mark what you did in gold, then tap the day's letter above the grid. Where only one day is shown, tap the date at the top.",
                "The blank days of the week up to that day turn blue, as far as each ritual has rest days left. A ritual that you do four times a week has three. A day you have committed to is never filled in."
            ]
        },
        HelpBlock {
            key: "monthview"
            shownTopic: form.topic
            heading: "Look back on a month"
            picture: "svoverview3"
            paragraphs: [
                "Tap a ritual's name on the week screen to see its whole month. Tap the name of the top row to see your awesome days.",
                "Swipe left or right for another month. Swipe up or down for another ritual: anywhere on a tablet, and over the calendar on a phone turned on its side. On a phone held upright, turn it first, or go back and tap another name."
            ]
        },
        HelpBlock {
            key: "weekview"
            shownTopic: form.topic
            heading: "A day or a week"
            paragraphs: [
                "A phone held upright shows one day. Turn it on its side to see the whole week. A tablet shows the week either way.",
                "Tap the arrows or swipe sideways to go back and catch up on days you forgot to mark. Whether the week begins on Sunday or on Monday is up to you, under Settings."
            ]
        },
        HelpBlock {
            key: "devices"
            shownTopic: form.topic
            heading: "On all your devices"
            paragraphs: [
                "Sign up on one device, then sign in to the same account on the others. Keep two-way sync on, under Settings, Account Information.",
                "Solvane syncs when it starts and when you tap the sync button. What you mark offline goes out with the next sync.",
                "If you mark the same day of a ritual differently on two devices, the mark that reaches the server last wins."
            ]
        },
        HelpBlock {
            key: "focusmode"
            shownTopic: form.topic
            heading: "One day at a time"
            picture: "svoverview4"
            paragraphs: [
                "Tap the target at the top of the week screen for Daily Focus Mode. It shows a single day, with only the rituals that you have aimed for or committed to on that day.",
                "Tap the target again to see everything. You choose a ritual's days when you add or edit it."
            ]
        },
        HelpBlock {
            key: "customize"
            shownTopic: form.topic
            heading: "Make it yours"
            picture: "svoverview5"
            paragraphs: [
                "Pearls, chains, flowers or dragons? Under Settings, Icon there are eleven styles to choose from, each in gold and in blue.",
                "Solvane plays a sound as you mark a ritual, and another for an awesome day. For peace and quiet, go to Settings, Sounds."
            ]
        },
        HelpBlock {
            key: "account"
            shownTopic: form.topic
            heading: "Your account"
            paragraphs: [
                "Solvane works without an account, and keeps everything on this device. With one, you can sync your devices and get daily emails.",
                "To sign up or in, tap the button at the top right of the Settings tab. Your email address is your username. The rituals that you made before signing up come along.",
                "Forgot your password? Enter your address on the sign-in form and tap the link below it."
            ]
        },
        HelpBlock {
            key: "evernote"
            shownTopic: form.topic
            heading: "Publish a month to Evernote"
            paragraphs: [
                "Tap a ritual's name to open its month, then tap the cloud and choose the month to publish. The first time, Evernote asks you to sign in and allow it.",
                "Each ritual gets a note with its calendar and its totals, and so do your awesome days. You will find them in the notebook named Solvane."
            ]
        },
        HelpBlock {
            key: "email"
            shownTopic: form.topic
            heading: "A daily summary by email"
            paragraphs: [
                "Once you have an account, the server can email you a report on your rituals each day.",
                "Go to Settings, Email Notifications, send yourself the verification email and open the link in it. Then tick the box. You can change the address or stop the emails on the same page."
            ]
        },
        HelpBlock {
            key: "notifications"
            shownTopic: form.topic
            heading: "A daily reminder"
            paragraphs: [
                "Under Settings, Notifications, tick the box and choose a time. Each day at that time, a notification reminds you to mark your rituals.",
                "The reminder needs no account and no network. Where the desktop has a user service manager, it also comes while Solvane is closed; elsewhere only while Solvane is running. The Notifications page tells which holds."
            ]
        },
        HelpBlock {
            key: "reorder"
            shownTopic: form.topic
            heading: "Put your rituals in order"
            paragraphs: [
                "On the Rituals tab, tap the two arrows beside the plus, and drag each ritual to its place. Tap the arrows again when you are done.",
                "A ritual keeps its category wherever you drop it. To move a whole group, reorder the Categories tab in the same way."
            ]
        }
    ]
}
