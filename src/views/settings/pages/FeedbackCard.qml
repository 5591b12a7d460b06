import QtQuick
import QtQuick.Layouts
import Solvane

TopicCard {
    id: card

    required property FeedbackPages page

    component KindChoice: RadioChoice {
        required property FeedbackPages page
        required property int kind

        Layout.fillWidth: true
        checked: page.kind === kind
        onClicked: page.kind = kind
    }

    Caption {
        text: "What would you like to tell us?"
    }

    GridLayout {
        objectName: "idFback"
        columns: card.width < 500 ? 1 : 3
        rowSpacing: 0
        Accessible.role: Accessible.Grouping
        Accessible.name: "Kind of feedback"

        KindChoice {
            objectName: "idProblems"
            page: card.page
            kind: FeedbackPages.Problem
            text: "A problem"
        }

        KindChoice {
            objectName: "idSuggestions"
            page: card.page
            kind: FeedbackPages.Suggestion
            text: "A suggestion"
        }

        KindChoice {
            objectName: "idOther"
            page: card.page
            kind: FeedbackPages.Comment
            text: "Something else"
        }
    }

    TickBox {
        objectName: "idIncludeErrorLogs"
        visible: card.page.kind === FeedbackPages.Problem
        Layout.fillWidth: true
        text: "Include the error log"
        checked: card.page.includeErrorLogs
        onClicked: card.page.includeErrorLogs = !checked
    }

    PushButton {
        objectName: "idGiveFeedback"
        Layout.fillWidth: true
        kind: PushButton.Primary
        text: "Write an email"
        onClicked: card.page.giveFeedback()
    }

    PushButton {
        objectName: "idRateApp"
        Layout.fillWidth: true
        text: "Rate Solvane"
        onClicked: card.page.rateApp()
    }
}
